#pragma once

#include <QString>

#include "game/field_grid.h"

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

// What lies around a cell, grouped by what it shows: "verdeckt: oben, rechts. 1: unten. leer:
// links".
QString describeNeighbours(const game::Game& game, int column, int row);

// Which cells are uncovered now: taken before a move, to tell afterwards what it opened.
game::FieldGrid<bool> openCells(const game::Game& game);

// The cells a move opened, row by row, runs of neighbours that show the same told once: "Zeile 3:
// 2 bis 5 leer, 6: 1. Zeile 4: 4: 2".
QString describeOpened(const game::Game& game, const game::FieldGrid<bool>& openBefore);

// How the game ended, and what now: "Spiel verloren, F2 für ein neues Spiel"; empty while it runs.
QString describeOutcome(const game::Game& game);

// The keys of the field, for a screen reader to speak.
QString describeKeys();

// The counter in words: "restliche Mienen 9".
QString describeCounter(const game::Game& game);

// The counter and the clock in words: "restliche Mienen 9, vergangene Zeit 42".
QString describeStatus(const game::Game& game);

}  // namespace window
