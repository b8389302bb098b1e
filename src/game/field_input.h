#pragma once

#include "common/mouse.h"
#include "game/field_moves.h"
#include "game/game.h"
#include "game/game_window.h"

namespace game {

// The mouse on the cells, as the window delivers its buttons: the left one presses and releases,
// the others step the mark on the way down, and the middle one uncovers on the way up.
class FieldInput {
 public:
  FieldInput(FieldMoves& moves, const Game& game, const GameWindow& window)
      : moves_(moves), game_(game), window_(window) {}

  void FieldMouseDown(int i, int j, common::MouseButton button);
  void FieldMouseUp(int i, int j, common::MouseButton button);

 private:
  FieldMoves& moves_;
  const Game& game_;
  const GameWindow& window_;
};

}  // namespace game
