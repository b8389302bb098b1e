#include "window/field_play.h"

#include "game/game.h"
#include "toolkit/panel.h"
#include "window/cell_description.h"
#include "window/field_accessible.h"
#include "window/move_news.h"
#include "window/notice.h"

namespace window {

using game::Presser;

FieldPlay::FieldPlay(game::Game& game, const FieldCells& cells, Notice& notice)
    : game_(game), cells_(cells), notice_(notice) {
}

void FieldPlay::press(Presser by, int i, int j) {
  game_.press(by, i, j);
}

void FieldPlay::release(Presser by, bool onCell) {
  std::optional<Cell> at;
  if (game_.pressedBy(by)) {
    at = Cell{game_.heldPress()->i, game_.heldPress()->j};
  } else if (by == Presser::Keyboard) {
    // Space's release comes at the cursor, also where its press held nothing.
    at = cells_.cursorAt();
  }
  play(at, {}, [&] { game_.release(by, onCell); });
}

void FieldPlay::releaseOn(int i, int j, bool onCell) {
  play(Cell{i, j}, {}, [&] { game_.releaseOn(i, j, onCell); });
}

void FieldPlay::stepMark(int i, int j) {
  const bool unmarkable = game_.GameRunning() && game_.FieldState(i, j) == game::kUncovered;
  const QString said = unmarkable ? describeCell(game_, i, j).name : QString();
  play(Cell{i, j}, said, [&] { game_.stepMark(i, j); });
}

void FieldPlay::letGo(Presser by) {
  game_.letGo(by);
}

void FieldPlay::letGo() {
  game_.letGo();
}

void FieldPlay::newGame() {
  play(std::nullopt, QStringLiteral("Neues Spiel"), [&] { game_.fb_neuClick(); });
}

template <typename Move>
void FieldPlay::play(std::optional<Cell> at, const QString& news, Move move) {
  const bool wasRunning = game_.GameRunning();
  const bool atCursor = cells_.hasKeyboard() && at == cells_.cursorAt();
  const QString cursorBefore = cursorName();
  const MoveNews changes(game_);
  move();
  // A move that ended the game opened a box, which spoke for itself.
  const bool ended = wasRunning && !game_.GameRunning();
  const bool anew =
      game_.GameRunning() && cells_.hasKeyboard() && (atCursor || cursorName() != cursorBefore);
  if (anew) tellCellAnew(cells_.cursorCell());
  QString told;
  if (!wasRunning && atCursor) {
    // On a field at rest a move does nothing but tell so.
    told = describeOutcome(game_);
  } else if (!news.isEmpty()) {
    // The cursor cell told anew says it already.
    if (!(anew && atCursor)) told = news;
  } else if (!ended) {
    told = changes.told();
  }
  if (!told.isEmpty()) notice_.tell(told);
}

QString FieldPlay::cursorName() const {
  if (!cells_.hasKeyboard()) return {};
  const auto [i, j] = cells_.cursorAt();
  return describeCell(game_, i, j).name;
}

}  // namespace window
