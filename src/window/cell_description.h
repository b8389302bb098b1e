#pragma once

#include <QString>

namespace game {
class Game;
}

// What a screen reader says of a cell, in German, worked out from the game alone.
struct CellDescription {
  QString name;         // "Feld 3, 7: verdeckt"
  QString description;  // what it means for the next move, and the keys for it
};

CellDescription describeCell(const game::Game& game, int column, int row);
