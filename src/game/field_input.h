#pragma once

#include "common/mouse.h"
#include "game/game.h"
#include "game/game_window.h"

namespace game {

inline constexpr const char* kLossMessage =
    "Dieses Feld war vermient! Klicken Sie auf \"Neu\" für ein weiteres Spiel.";

// The player's side of the game: presses and releases on the cells, and the clock's ticks.
class FieldInput {
 public:
  FieldInput(Game& game, GameWindow& window) : game_(game), window_(window) {}

  void FieldMouseDown(int i, int j, tk::MouseButton button);
  void FieldMouseUp(int i, int j, tk::MouseButton button);
  void timerTimer();

 private:
  void stepMark(int i, int j);
  void uncover(int i, int j);

  Game& game_;
  GameWindow& window_;
};

}  // namespace game
