#pragma once

#include <QString>

#include "game/field_grid.h"

namespace game {
class Game;
}

namespace window {

// What a move changes beyond the cell it is played on, which a sighted player sees at a glance:
// the cells a fill opened and the counter. Taken before the move, told after it, whatever the move
// came from.
class MoveNews {
 public:
  explicit MoveNews(const game::Game& game);

  // "12 Felder geöffnet und restliche Mienen 10 Zeile 3 Spalten 1 bis 4 leer Spalte 5 zeigt 1";
  // empty when the move changed neither another cell nor the counter.
  QString told() const;

 private:
  const game::Game& game_;
  game::FieldGrid<bool> openBefore_;
  int uncovered_;
  int bombsLeft_;
};

}  // namespace window
