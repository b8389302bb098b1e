#pragma once

#include <QString>

namespace tk {
class TPanel;
}

// What a screen reader says of a cell, in German, from the cell's state in the game and what it
// shows.
struct CellDescription {
  QString name;         // "Feld 3, 7: verdeckt"
  QString description;  // what it means for the next move
};

CellDescription describeCell(int column, int row, int fieldState, const tk::TPanel& cell);
