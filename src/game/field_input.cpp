#include "game/field_input.h"

#include <charconv>
#include <cstdint>
#include <string>
#include <utility>

#include "game/formats.h"

namespace game {
namespace {

// Covered, "!", "?", covered again.
int nextMark(int state) {
  return (state + 1) % 3;
}

}  // namespace

using common::MouseButton;

void FieldInput::FieldMouseDown(int i, int j, MouseButton button) {
  if (button == MouseButton::Left) {
    press(Presser::Mouse, i, j);
  } else {
    stepMark(i, j);
  }
}

void FieldInput::FieldMouseUp(int i, int j, MouseButton button) {
  if (!game_.GameRunning || button == MouseButton::Right) return;
  if (button == MouseButton::Left) {
    // The left release comes to the cell its press captured, if that press has not ended.
    if (game_.pressedBy(Presser::Mouse) && game_.held(i, j)) {
      release(Presser::Mouse, window_.pointerOnCell(i, j));
    }
    return;
  }
  // The middle button holds nothing: its release acts on whatever cell it comes to.
  releaseOn(i, j, window_.pointerOnCell(i, j));
}

void FieldInput::press(Presser by, int i, int j) {
  if (!game_.GameRunning) return;
  // One press at a time: the one before can no longer be released.
  const std::optional<HeldPress> before = std::exchange(game_.heldPress, HeldPress{by, i, j});
  if (before) raiseUnlessHeld(before->i, before->j);
  if (game_.FieldState(i, j) != kMarkedBomb) window_.setCellRaised(i, j, false);
}

void FieldInput::release(Presser by, bool onCell) {
  if (!game_.pressedBy(by)) return;
  const HeldPress released = *std::exchange(game_.heldPress, std::nullopt);
  releaseOn(released.i, released.j, onCell);
}

void FieldInput::letGo(Presser by) {
  if (game_.pressedBy(by)) letGo();
}

void FieldInput::letGo() {
  if (const std::optional<HeldPress> ended = std::exchange(game_.heldPress, std::nullopt)) {
    raiseUnlessHeld(ended->i, ended->j);
  }
}

void FieldInput::releaseOn(int i, int j, bool onCell) {
  const int state = game_.FieldState(i, j);
  if (state != kMarkedBomb && onCell) {
    uncover(i, j);
  } else {
    raiseUnlessHeld(i, j);
  }
}

void FieldInput::raiseUnlessHeld(int i, int j) {
  const int state = game_.FieldState(i, j);
  if ((state == kCovered || state == kMarkedUnsure) && !game_.held(i, j)) {
    window_.setCellRaised(i, j, true);
  }
}

void FieldInput::stepMark(int i, int j) {
  if (!game_.GameRunning) return;
  int& state = game_.FieldState(i, j);
  if (state == kUncovered) return;
  state = nextMark(state);
  const char* caption = "";
  if (state == kMarkedBomb) {
    caption = "!";
    --game_.BombsLeft;
  } else if (state == kMarkedUnsure) {
    caption = "?";
    ++game_.BombsLeft;
  }
  window_.setCellCaption(i, j, caption);
  window_.setCellFontColor(i, j, common::colors::black);
  // A held cell stays down through its marks, but for a "!", which never sinks.
  if (game_.held(i, j) && state != kCovered) window_.setCellRaised(i, j, state == kMarkedBomb);
  window_.setBombCountCaption(counterText(game_.BombsLeft));
  if (game_.BombsLeft == 0) game_.CheckWin();
}

void FieldInput::uncover(int i, int j) {
  if (!game_.ClockStarted) {
    window_.setTimerEnabled(true);
    game_.ClockStarted = true;
  }
  game_.FieldState(i, j) = kUncovered;
  const int content = game_.FieldContent(i, j);
  if (content == 0) {
    game_.StartReveal(i, j);
    window_.setCellCaption(i, j, "");
  } else if (content == kBomb) {
    // The lost game ends every press; a cell held elsewhere comes up before the bombs show.
    letGo();
    // In the window text colour: the colour the cell last had could be the red it now turns.
    window_.setCellFontColor(i, j, common::colors::windowText);
    window_.setCellCaption(i, j, "X");
    game_.ShowAllBombs();
    game_.GameRunning = false;
    window_.setTimerEnabled(false);
    window_.showBox(kLossMessage);
  } else {
    window_.setCellFontColor(i, j, NumberColors[static_cast<std::size_t>(content)]);
    window_.setCellCaption(i, j, std::to_string(content));
  }
  game_.CheckWin();
}

void FieldInput::timerTimer() {
  // The seconds live only in the label; 64 bits outlast any real run.
  const std::string shown = window_.timeCaption();
  std::int64_t seconds = 0;
  std::from_chars(shown.data(), shown.data() + shown.size(), seconds);
  window_.setTimeCaption(clockText(seconds + 1));
}

}  // namespace game
