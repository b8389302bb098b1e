#pragma once

#include <QString>

#include "game/field_grid.h"

namespace game {
class Game;
}

namespace window {

class Notice;

// What a move changes beyond the cell it is played on, which a sighted player sees at a glance:
// the cells a fill opened and the counter. Taken before the move, told after it, whatever the move
// came from.
class MoveNews {
 public:
  explicit MoveNews(const game::Game& game);

  // "12 Felder geöffnet, restliche Mienen 10. Zeile 3: 1 bis 4 leer, 5: 1"; empty when the move
  // changed neither another cell nor the counter.
  QString told() const;
  // Tells it while the game runs: a move that ended the game opened a box, which speaks for itself.
  void tellTo(Notice& notice) const;

 private:
  const game::Game& game_;
  game::FieldGrid<bool> openBefore_;
  int uncovered_;
  int bombsLeft_;
};

}  // namespace window
