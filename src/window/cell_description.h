#pragma once

#include <QString>

namespace game {
class Game;
}

namespace window {

// What a screen reader says of a cell, in German, worked out from the game alone.
struct CellDescription {
  QString name;         // "Feld 3, 7: verdeckt"
  QString description;  // what it means for the next move, and the keys for it
};

CellDescription describeCell(const game::Game& game, int column, int row);

// The counter and the clock in words: "restliche Mienen 9, vergangene Zeit 42".
QString describeStatus(const game::Game& game);

}  // namespace window
