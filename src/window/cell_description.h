#pragma once

#include <QString>
#include <cstdint>

#include "game/field_grid.h"

namespace game {
class Game;
}

namespace window {

// What a screen reader is told of the game, in German. The texts are words, numbers and blanks
// alone: a screen reader reads punctuation aloud at some of its levels and drops it at others, and
// would drop the marks' "!" and "?" with it.
struct CellDescription {
  QString name;         // "Feld 3 7 verdeckt"
  QString description;  // what it means for the next move, and the keys for it
};

// Worked out from the game alone.
CellDescription describeCell(const game::Game& game, int column, int row);

// What lies around a cell, grouped by what it shows: "oben und rechts verdeckt unten eine 1 links
// leer".
QString describeNeighbours(const game::Game& game, int column, int row);

// Which cells are uncovered now: taken before a move, to tell afterwards what it opened.
game::FieldGrid<bool> openCells(const game::Game& game);

// The cells a move opened, row by row, runs of neighbours that show the same told once: "Zeile 3
// Spalten 2 bis 5 leer Spalte 6 zeigt 1 Zeile 4 Spalte 4 zeigt 2".
QString describeOpened(const game::Game& game, const game::FieldGrid<bool>& openBefore);

// How the game ended, and what now: "Spiel verloren F2 startet ein neues Spiel"; empty while it
// runs.
QString describeOutcome(const game::Game& game);

// A number as a voice should read it: "9", "minus 1".
QString spokenNumber(std::int64_t n);

// The counter in words: "restliche Mienen 9".
QString describeCounter(const game::Game& game);

// The counter and the clock in words: "restliche Mienen 9 und vergangene Zeit 42".
QString describeStatus(const game::Game& game);

// A box's text as a screen reader should get it: the marks named, no quotes, no colons at the end
// of a phrase, no line of dashes, lines broken by LF alone.
QString forTheEar(QString text);

}  // namespace window
