#include "game/field_input.h"

#include <charconv>
#include <cstdint>
#include <string>

#include "game/formats.h"

namespace game {

using tk::MouseButton;

void FieldInput::FieldMouseDown(int i, int j, MouseButton button) {
  if (!game_.GameRunning) return;
  if (button == MouseButton::Left) {
    if (game_.FieldState(i, j) != kMarkedBomb) window_.setCellRaised(i, j, false);
    return;
  }
  stepMark(i, j);
}

void FieldInput::stepMark(int i, int j) {
  int& state = game_.FieldState(i, j);
  if (state == kUncovered) return;
  state = (state + 1) % 3;
  const char* caption = "";
  if (state == kMarkedBomb) {
    caption = "!";
    --game_.BombsLeft;
  } else if (state == kMarkedUnsure) {
    caption = "?";
    ++game_.BombsLeft;
  }
  window_.setCellCaption(i, j, caption);
  window_.setCellFontColor(i, j, tk::colors::black);
  window_.setBombCountCaption(counterText(game_.BombsLeft));
  if (game_.BombsLeft == 0) game_.CheckWin();
}

void FieldInput::FieldMouseUp(int i, int j, MouseButton button) {
  if (!game_.GameRunning || button == MouseButton::Right) return;
  const int state = game_.FieldState(i, j);
  if (state != kMarkedBomb && window_.pointerOnCell(i, j)) {
    uncover(i, j);
  } else if (state == kCovered || state == kMarkedUnsure) {
    window_.setCellRaised(i, j, true);
  }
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
    // In the window text colour: the colour the cell last had could be the red it now turns.
    window_.setCellFontColor(i, j, tk::colors::windowText);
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
