#include "game/game.h"

#include <string>

#include "game/formats.h"

namespace game {

void Game::fb_neuClick() {
  BombsLeft = kBombCount;
  GameRunning = true;
  ClockStarted = false;
  heldPress.reset();
  window_.setTimerEnabled(false);
  // A fixed text with one blank; the counter format would give two.
  window_.setBombCountCaption(" 10");
  window_.setTimeCaption("000");

  for (int i = 1; i <= kFieldSize; ++i) {
    for (int j = 1; j <= kFieldSize; ++j) {
      FieldContent(i, j) = 0;
      FieldState(i, j) = kCovered;
      window_.setCellRaised(i, j, true);
      window_.setCellCaption(i, j, "");
      window_.setCellColor(i, j, common::colors::btnFace);
    }
  }

  for (int placed = 0; placed < kBombCount;) {
    const int i = window_.drawBelowNine() + 1;
    const int j = window_.drawBelowNine() + 1;
    if (FieldContent(i, j) == 0) {
      FieldContent(i, j) = kBomb;
      ++placed;
    }
  }

  for (int i = 1; i <= kFieldSize; ++i) {
    for (int j = 1; j <= kFieldSize; ++j)
      FieldContent(i, j) = CountNeighbourBombs(i, j);
  }
}

int Game::CountNeighbourBombs(int i, int j) const {
  if (FieldContent(i, j) == kBomb) return kBomb;
  static constexpr int kNeighbours[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {1, 0},
                                            {1, 1},   {0, 1},  {-1, 1}, {-1, 0}};
  int count = 0;
  for (const auto& [di, dj] : kNeighbours) {
    if (insideField(i + di, j + dj) && FieldContent(i + di, j + dj) == kBomb) ++count;
  }
  return count;
}

void Game::StartReveal(int i, int j) {
  FieldVisited.fill(false);
  RevealField(i, j);
}

void Game::RevealField(int i, int j) {
  if (FieldVisited(i, j)) return;
  const int count = FieldContent(i, j);
  window_.setCellRaised(i, j, false);
  if (count != 0) {
    window_.setCellFontColor(i, j, NumberColors[count]);
    window_.setCellCaption(i, j, std::to_string(count));
    uncoverInFill(i, j);
    return;
  }
  window_.setCellCaption(i, j, "");
  uncoverInFill(i, j);
  FieldVisited(i, j) = true;
  if (i > 1) RevealField(i - 1, j);
  if (i < kFieldSize) RevealField(i + 1, j);
  if (j > 1) RevealField(i, j - 1);
  if (j < kFieldSize) RevealField(i, j + 1);
}

void Game::uncoverInFill(int i, int j) {
  // A "!" the fill uncovers marks nothing any more, so its bomb counts as unmarked again; else the
  // counter would fall short and the tenth right mark would not win.
  if (FieldState(i, j) == kMarkedBomb) {
    ++BombsLeft;
    window_.setBombCountCaption(counterText(BombsLeft));
  }
  FieldState(i, j) = kUncovered;
}

void Game::ShowAllBombs() {
  for (int i = 1; i <= kFieldSize; ++i) {
    for (int j = 1; j <= kFieldSize; ++j) {
      if (FieldContent(i, j) != kBomb) continue;
      window_.setCellRaised(i, j, false);
      window_.setCellColor(i, j, common::colors::red);
    }
  }
}

void Game::CheckWin() {
  int markedBombs = 0;
  int uncovered = 0;
  for (int i = 1; i <= kFieldSize; ++i) {
    for (int j = 1; j <= kFieldSize; ++j) {
      if (FieldState(i, j) == kMarkedBomb && FieldContent(i, j) == kBomb) ++markedBombs;
      if (FieldState(i, j) == kUncovered) ++uncovered;
    }
  }
  if (markedBombs != kBombCount || uncovered != kSafeCellCount) return;
  window_.setTimerEnabled(false);
  GameRunning = false;
  // A won field has no covered cell left to raise.
  heldPress.reset();
  window_.showBox(kWinMessage);
}

}  // namespace game
