#pragma once

#include <array>
#include <optional>

#include "common/color.h"
#include "game/field_grid.h"
#include "game/game_window.h"
#include "game/held_press.h"

namespace game {

// Two grids: FieldState is what the player has made of a cell, FieldContent what lies under it
// (a bomb, or how many bombs its neighbours hold); so -1 is kUncovered in one and kBomb in the
// other.
enum FieldStateValue : int { kCovered = 0, kMarkedBomb = 1, kMarkedUnsure = 2, kUncovered = -1 };
inline constexpr int kBomb = -1;

// Font colours of the counts 1 to 8; index 0 is never used.
inline constexpr std::array<common::TColor, 9> NumberColors = {
    common::colors::black,
    common::TColor::rgb(0, 0, 255),
    common::TColor::rgb(0, 128, 0),
    common::TColor::rgb(255, 0, 0),
    common::TColor::rgb(0, 0, 128),
    common::TColor::rgb(128, 0, 0),
    common::TColor::rgb(0, 128, 128),
    common::TColor::rgb(0, 0, 0),
    common::TColor::rgb(128, 128, 128),
};

inline constexpr const char* kWinMessage =
    "Glückwunsch, Sie haben alle 10 Bomben richtig markiert!";

// The state of the one game of the program and the rules that act on the whole field.
class Game {
 public:
  explicit Game(GameWindow& window) : window_(window) {}

  // A new game: every cell covered, ten bombs dealt, counter and clock back to start. "Neu" runs
  // it, and the window once at start-up.
  void fb_neuClick();
  int CountNeighbourBombs(int i, int j) const;
  // The flood fill from an empty cell: it opens the empty area joined to it and the numbers around.
  void StartReveal(int i, int j);
  void RevealField(int i, int j);
  // After a loss: every bomb flat and red.
  void ShowAllBombs();
  // Ends the game as won when every bomb is marked "!" and every other cell uncovered.
  void CheckWin();

  FieldGrid<int> FieldContent;
  FieldGrid<int> FieldState;
  FieldGrid<bool> FieldVisited;
  bool GameRunning = false;
  bool ClockStarted = false;
  int BombsLeft = 0;
  // The press that holds a cell down in this game, if any; a new game and a win end it.
  std::optional<HeldPress> heldPress;
  bool pressedBy(Presser by) const { return heldPress && heldPress->by == by; }
  bool held(int i, int j) const { return heldPress && heldPress->i == i && heldPress->j == j; }

 private:
  void uncoverInFill(int i, int j);

  GameWindow& window_;
};

}  // namespace game
