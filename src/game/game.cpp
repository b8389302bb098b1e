#include "game/game.h"

#include <string>
#include <utility>

#include "game/formats.h"

namespace game {

void Game::fb_neuClick() {
  outcome_ = Outcome::Running;
  clockStarted_ = false;
  seconds_ = 0;
  heldPress_.reset();
  window_.setTimerEnabled(false);
  // A fixed text with one blank; the counter format would give two.
  window_.setBombCountCaption(" 10", kBombCount);
  window_.setTimeCaption("000", 0);

  forEachCell([this](int i, int j) {
    content_(i, j) = 0;
    state_(i, j) = kCovered;
    window_.setCellRaised(i, j, true);
    window_.setCellCaption(i, j, "");
    window_.setCellColor(i, j, common::colors::btnFace);
  });

  for (int placed = 0; placed < kBombCount;) {
    const int i = window_.drawBelowNine() + 1;
    const int j = window_.drawBelowNine() + 1;
    if (content_(i, j) == 0) {
      content_(i, j) = kBomb;
      ++placed;
    }
  }

  forEachCell([this](int i, int j) { content_(i, j) = CountNeighbourBombs(i, j); });
}

void Game::timerTimer() {
  ++seconds_;
  window_.setTimeCaption(clockText(seconds_), seconds_);
}

void Game::press(Presser by, int i, int j) {
  if (!GameRunning()) return;
  // One press at a time: the one before can no longer be released.
  const std::optional<HeldPress> before = std::exchange(heldPress_, HeldPress{by, i, j});
  if (before) raiseUnlessHeld(before->i, before->j);
  if (state_(i, j) != kMarkedBomb) window_.setCellRaised(i, j, false);
}

void Game::release(Presser by, bool onCell) {
  if (!pressedBy(by)) return;
  const HeldPress released = *std::exchange(heldPress_, std::nullopt);
  releaseOn(released.i, released.j, onCell);
}

void Game::releaseOn(int i, int j, bool onCell) {
  if (!GameRunning()) return;
  if (state_(i, j) != kMarkedBomb && onCell) {
    uncover(i, j);
  } else {
    raiseUnlessHeld(i, j);
  }
}

void Game::letGo(Presser by) {
  if (pressedBy(by)) letGo();
}

void Game::letGo() {
  if (const std::optional<HeldPress> ended = std::exchange(heldPress_, std::nullopt)) {
    raiseUnlessHeld(ended->i, ended->j);
  }
}

void Game::raiseUnlessHeld(int i, int j) {
  if (stillToPlay(i, j) && !held(i, j)) {
    window_.setCellRaised(i, j, true);
  }
}

void Game::stepMark(int i, int j) {
  if (!GameRunning()) return;
  int& state = state_(i, j);
  if (state == kUncovered) return;
  state = (state + 1) % 3;
  const char* captions[] = {"", "!", "?"};
  window_.setCellCaption(i, j, captions[state]);
  window_.setCellFontColor(i, j, common::colors::black);
  // A held cell stays down through its marks, but for a "!", which never sinks.
  if (held(i, j) && state != kCovered) window_.setCellRaised(i, j, state == kMarkedBomb);
  showCounter();
  if (BombsLeft() == 0) CheckWin();
}

int Game::BombsLeft() const {
  return kBombCount - cellsIn(kMarkedBomb);
}

int Game::uncoveredCells() const {
  return cellsIn(kUncovered);
}

int Game::cellsIn(int state) const {
  int cells = 0;
  forEachCell([&](int i, int j) { cells += state_(i, j) == state ? 1 : 0; });
  return cells;
}

void Game::uncover(int i, int j) {
  if (!clockStarted_) {
    window_.setTimerEnabled(true);
    clockStarted_ = true;
  }
  state_(i, j) = kUncovered;
  const int content = content_(i, j);
  if (content == 0) {
    StartReveal(i, j);
    window_.setCellCaption(i, j, "");
  } else if (content == kBomb) {
    lose(i, j);
  } else {
    showCount(i, j);
  }
  CheckWin();
}

void Game::lose(int i, int j) {
  // The lost game ends every press; a cell held elsewhere comes up before the bombs show.
  letGo();
  // In the window text colour: the colour the cell last had could be the red it now turns.
  window_.setCellFontColor(i, j, common::colors::windowText);
  window_.setCellCaption(i, j, "X");
  ShowAllBombs();
  outcome_ = Outcome::Lost;
  window_.setTimerEnabled(false);
  window_.showBox(kLossMessage);
}

int Game::CountNeighbourBombs(int i, int j) const {
  if (content_(i, j) == kBomb) return kBomb;
  int count = 0;
  for (const auto& [di, dj] : kNeighbourOffsets) {
    if (insideField(i + di, j + dj) && content_(i + di, j + dj) == kBomb) ++count;
  }
  return count;
}

void Game::StartReveal(int i, int j) {
  visited_.fill(false);
  RevealField(i, j);
}

void Game::RevealField(int i, int j) {
  if (visited_(i, j)) return;
  window_.setCellRaised(i, j, false);
  if (content_(i, j) != 0) {
    showCount(i, j);
    uncoverInFill(i, j);
    return;
  }
  window_.setCellCaption(i, j, "");
  uncoverInFill(i, j);
  visited_(i, j) = true;
  if (i > 1) RevealField(i - 1, j);
  if (i < kFieldSize) RevealField(i + 1, j);
  if (j > 1) RevealField(i, j - 1);
  if (j < kFieldSize) RevealField(i, j + 1);
}

void Game::uncoverInFill(int i, int j) {
  // A "!" the fill uncovers marks nothing any more, so its bomb counts as unmarked again; else the
  // counter would fall short and the tenth right mark would not win.
  const bool wasBang = std::exchange(state_(i, j), kUncovered) == kMarkedBomb;
  if (wasBang) showCounter();
}

void Game::showCount(int i, int j) {
  const int count = content_(i, j);
  window_.setCellFontColor(i, j, NumberColors[static_cast<std::size_t>(count)]);
  window_.setCellCaption(i, j, std::to_string(count));
}

void Game::showCounter() {
  window_.setBombCountCaption(counterText(BombsLeft()), BombsLeft());
}

void Game::ShowAllBombs() {
  forEachCell([this](int i, int j) {
    if (content_(i, j) != kBomb) return;
    window_.setCellRaised(i, j, false);
    window_.setCellColor(i, j, common::colors::red);
  });
}

void Game::CheckWin() {
  int markedBombs = 0;
  forEachCell([&](int i, int j) {
    markedBombs += state_(i, j) == kMarkedBomb && content_(i, j) == kBomb ? 1 : 0;
  });
  if (markedBombs != kBombCount || uncoveredCells() != kSafeCellCount) return;
  window_.setTimerEnabled(false);
  outcome_ = Outcome::Won;
  // A won field has no covered cell left to raise.
  heldPress_.reset();
  window_.showBox(kWinMessage);
}

}  // namespace game
