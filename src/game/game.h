#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "common/color.h"
#include "game/field_grid.h"
#include "game/field_moves.h"
#include "game/game_window.h"
#include "game/held_press.h"

namespace game {

// Two grids: FieldState is what the player has made of a cell, FieldContent what lies under it
// (a bomb, or how many bombs its neighbours hold); so -1 is kUncovered in one and kBomb in the
// other.
enum FieldStateValue : int { kCovered = 0, kMarkedBomb = 1, kMarkedUnsure = 2, kUncovered = -1 };
inline constexpr int kBomb = -1;

// Undealt only before the window deals the first game.
enum class Outcome { Undealt, Running, Won, Lost };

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
inline constexpr const char* kLossMessage =
    "Dieses Feld war vermient! Klicken Sie auf \"Neu\" für ein weiteres Spiel.";

// The one game of the program: its field, its counter, its clock and its outcome, and every rule
// that changes them. Whatever it changes it shows through the window at once, in the order the
// rules give.
//
// A press, whoever makes it, holds its cell down until it is released on the cell (which uncovers
// it) or off it, or until it ends without a release: a newer press, a loss, a win, a new game, or
// the window's word that the release can no longer come. A covered or "?" cell lies flat exactly
// while a press holds it; a cell marked "!" never sinks.
class Game : public FieldMoves {
 public:
  explicit Game(GameWindow& window) : window_(window) {}

  // A new game: every cell covered, ten bombs dealt, counter and clock back to start. "Neu" runs
  // it, and the window once at start-up.
  void fb_neuClick();
  // The clock's tick, once a second while it runs.
  void timerTimer();

  void press(Presser by, int i, int j) override;
  // Acts only on a press of by's that still holds its cell.
  void release(Presser by, bool onCell) override;
  void releaseOn(int i, int j, bool onCell) override;
  // Covered, "!", "?", covered again.
  void stepMark(int i, int j) override;
  // Ends by's press, or any press, without a release: its cell comes up again.
  void letGo(Presser by) override;
  void letGo();

  int FieldContent(int i, int j) const { return content_(i, j); }
  int FieldState(int i, int j) const { return state_(i, j); }
  // Covered or marked "?": a cell still to be played, which a press may hold down.
  bool stillToPlay(int i, int j) const {
    return state_(i, j) == kCovered || state_(i, j) == kMarkedUnsure;
  }
  int CountNeighbourBombs(int i, int j) const;
  Outcome outcome() const { return outcome_; }
  bool GameRunning() const { return outcome_ == Outcome::Running; }
  bool ClockStarted() const { return clockStarted_; }
  // 10 less the cells marked "!"; below 0 when more are marked.
  int BombsLeft() const;
  // The clock: seconds since the first uncovering, until the game ends.
  std::int64_t seconds() const { return seconds_; }
  int uncoveredCells() const;
  bool pressedBy(Presser by) const { return heldPress_ && heldPress_->by == by; }
  bool held(int i, int j) const { return heldPress_ && heldPress_->i == i && heldPress_->j == j; }
  const std::optional<HeldPress>& heldPress() const { return heldPress_; }

 private:
  // The flood fill from an empty cell: it opens the empty area joined to it and the numbers around.
  void StartReveal(int i, int j);
  void RevealField(int i, int j);
  // After a loss: every bomb flat and red.
  void ShowAllBombs();
  // Ends the game as won when every bomb is marked "!" and every other cell uncovered.
  void CheckWin();

  void uncover(int i, int j);
  void uncoverInFill(int i, int j);
  void lose(int i, int j);
  void raiseUnlessHeld(int i, int j);
  void showCount(int i, int j);
  void showCounter();
  int cellsIn(int state) const;

  GameWindow& window_;
  FieldGrid<int> content_;
  FieldGrid<int> state_;
  FieldGrid<bool> visited_;
  Outcome outcome_ = Outcome::Undealt;
  bool clockStarted_ = false;
  std::int64_t seconds_ = 0;
  std::optional<HeldPress> heldPress_;
};

}  // namespace game
