#include "window/field_play.h"

#include <utility>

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

FieldPlay::Noted::Noted(const game::Game& game, bool playedAtCursor, QString cursorThen)
    : running(game.GameRunning()),
      atCursor(playedAtCursor),
      cursorName(std::move(cursorThen)),
      changes(game) {
}

template <typename Move>
void FieldPlay::play(std::optional<Cell> at, const QString& news, Move move) {
  const Noted before(game_, cells_.hasKeyboard() && at == cells_.cursorAt(), cursorName());
  move();
  const bool cursorToldAnew = tellCursorCellAnew(before);
  const QString told = newsAfter(before, news, cursorToldAnew);
  if (!told.isEmpty()) notice_.tell(told);
}

bool FieldPlay::tellCursorCellAnew(const Noted& before) {
  const bool changed = before.atCursor || cursorName() != before.cursorName;
  if (!game_.GameRunning() || !cells_.hasKeyboard() || !changed) return false;
  tellCellAnew(cells_.cursorCell());
  return true;
}

QString FieldPlay::newsAfter(const Noted& before, const QString& news, bool cursorToldAnew) const {
  // On a field at rest a move at the cursor does nothing but tell so.
  if (!before.running && before.atCursor) return describeOutcome(game_);
  // News given for the move, unless the cursor cell told anew says it already.
  if (!news.isEmpty()) return cursorToldAnew && before.atCursor ? QString() : news;
  // A move that ended the game opened a box, which spoke for itself.
  if (before.running && !game_.GameRunning()) return {};
  return before.changes.told();
}

QString FieldPlay::cursorName() const {
  if (!cells_.hasKeyboard()) return {};
  const auto [i, j] = cells_.cursorAt();
  return describeCell(game_, i, j).name;
}

}  // namespace window
