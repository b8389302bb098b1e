#pragma once

#include "common/mouse.h"
#include "game/game.h"
#include "game/game_window.h"
#include "game/held_press.h"

namespace game {

inline constexpr const char* kLossMessage =
    "Dieses Feld war vermient! Klicken Sie auf \"Neu\" für ein weiteres Spiel.";

// The player's side of the game: presses and releases on the cells, and the clock's ticks.
//
// A press, whoever makes it, holds its cell down until it is released on the cell (which uncovers
// it) or off it, or until it ends without a release: a newer press, a loss, a win, a new game, or
// the window's word that the release can no longer come. A covered or "?" cell lies flat exactly
// while a press holds it; a cell marked "!" never sinks.
class FieldInput {
 public:
  FieldInput(Game& game, GameWindow& window) : game_(game), window_(window) {}

  // The mouse on a cell, as the window delivers its buttons: the left one presses and releases,
  // the others step the mark on the way down, and the middle one uncovers on the way up.
  void FieldMouseDown(int i, int j, common::MouseButton button);
  void FieldMouseUp(int i, int j, common::MouseButton button);
  void timerTimer();

  void press(Presser by, int i, int j);
  // Acts only on a press of by's that still holds its cell.
  void release(Presser by, bool onCell);
  void stepMark(int i, int j);
  // Ends by's press, or any press, without a release: its cell comes up again.
  void letGo(Presser by);
  void letGo();

 private:
  void releaseOn(int i, int j, bool onCell);
  void raiseUnlessHeld(int i, int j);
  void uncover(int i, int j);

  Game& game_;
  GameWindow& window_;
};

}  // namespace game
