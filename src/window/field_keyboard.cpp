#include "window/field_keyboard.h"

#include <QKeyEvent>
#include <QTimer>
#include <optional>
#include <utility>

#include "game/field_moves.h"
#include "game/game.h"
#include "toolkit/panel.h"
#include "window/cell_description.h"
#include "window/field_accessible.h"
#include "window/field_cells.h"
#include "window/field_keys.h"
#include "window/notice.h"

namespace window {
namespace {

using game::CursorMove;
using game::Presser;

std::optional<CursorMove> moveFor(const QKeyEvent& key) {
  const bool control = key.modifiers().testFlag(Qt::ControlModifier);
  switch (key.key()) {
    case Qt::Key_Left:
      return CursorMove::Left;
    case Qt::Key_Right:
      return CursorMove::Right;
    case Qt::Key_Up:
      return CursorMove::Up;
    case Qt::Key_Down:
      return CursorMove::Down;
    case Qt::Key_Home:
      return control ? CursorMove::FieldStart : CursorMove::RowStart;
    case Qt::Key_End:
      return control ? CursorMove::FieldEnd : CursorMove::RowEnd;
    default:
      return std::nullopt;
  }
}

QString towards(CursorMove move) {
  switch (move) {
    case CursorMove::Left:
      return QStringLiteral("links");
    case CursorMove::Right:
      return QStringLiteral("rechts");
    case CursorMove::Up:
      return QStringLiteral("oben");
    default:
      return QStringLiteral("unten");
  }
}

}  // namespace

FieldKeyboard::FieldKeyboard(FieldCells& cells, const game::Game& game, game::FieldMoves& moves,
                             Notice& notice)
    : cells_(cells), game_(game), moves_(moves), notice_(notice) {
  cells_.field()->installEventFilter(this);
}

bool FieldKeyboard::eventFilter(QObject*, QEvent* event) {
  switch (event->type()) {
    case QEvent::FocusIn:
      showCursor(true);
      // After the field's own focus event, which Qt sends once the field has the keyboard: a
      // screen reader then follows the cell, not the field.
      QTimer::singleShot(0, this, [this] {
        if (!cells_.hasKeyboard()) return;
        tellFocus(cells_.cursorCell());
        // The keys are told the first time the field has the keyboard, and on asking (H).
        if (!std::exchange(keysTold_, true)) notice_.tell(describeKeys());
      });
      return false;
    case QEvent::FocusOut:
      showCursor(false);
      // The keys' releases will not come here: a held cell goes back up.
      downHere_.clear();
      moves_.letGo(Presser::Keyboard);
      return false;
    case QEvent::KeyPress:
      return keyPress(*static_cast<QKeyEvent*>(event));
    case QEvent::KeyRelease:
      return keyRelease(*static_cast<QKeyEvent*>(event));
    default:
      return false;
  }
}

bool FieldKeyboard::keyPress(const QKeyEvent& key) {
  const std::optional<FieldAction> action = fieldActionFor(key);
  // F2 and F1 are the window's.
  if (!action || action == FieldAction::NewGame || action == FieldAction::Rules) return false;
  const auto [i, j] = cells_.cursorAt();
  // A press while down is the key's auto-repeat: only the arrows repeat.
  const bool fresh = !key.isAutoRepeat() && !downHere_.contains(key.key());
  downHere_.insert(key.key());
  if (const std::optional<CursorMove> move = moveFor(key)) {
    // The held cell stays the one that Space's release acts on.
    if (!game_.pressedBy(Presser::Keyboard)) step(*move, action == FieldAction::Jump);
    return true;
  }
  if (!fresh) return true;
  switch (*action) {
    case FieldAction::Uncover:
      moves_.press(Presser::Keyboard, i, j);
      break;
    case FieldAction::Mark:
      moves_.stepMark(i, j);
      break;
    case FieldAction::Status:
      notice_.tell(withOutcome(describeStatus(game_)));
      break;
    case FieldAction::Neighbours:
      notice_.tell(withOutcome(describeNeighbours(game_, i, j)));
      break;
    case FieldAction::Keys:
      notice_.tell(describeKeys());
      break;
    case FieldAction::Step:
    case FieldAction::Jump:
    case FieldAction::RowOrFieldEnd:
    case FieldAction::NewGame:
    case FieldAction::Rules:
      break;
  }
  return true;
}

void FieldKeyboard::step(CursorMove move, bool toUnplayed) {
  showCursor(false);
  game::FieldCursor& cursor = cells_.cursor();
  const bool moved = toUnplayed ? cursor.moveToUnplayed(move, game_) : cursor.move(move);
  showCursor(true);
  if (moved) {
    tellFocus(cells_.cursorCell());
  } else {
    notice_.tell(toUnplayed ? QStringLiteral("kein verdecktes Feld %1").arg(towards(move))
                            : QStringLiteral("Rand"));
  }
}

bool FieldKeyboard::keyRelease(const QKeyEvent& key) {
  // Where the window system repeats a held key as releases and presses, it flags them.
  const bool released = !key.isAutoRepeat() && downHere_.remove(key.key());
  const std::optional<FieldAction> action = fieldActionFor(key);
  if (action == FieldAction::Uncover) {
    if (released) moves_.release(Presser::Keyboard, true);
    return true;
  }
  return action == FieldAction::Mark || moveFor(key).has_value();
}

void FieldKeyboard::showCursor(bool shown) {
  cells_.cursorCell()->setFocusFrame(shown);
}

QString FieldKeyboard::withOutcome(const QString& news) const {
  const QString outcome = describeOutcome(game_);
  return outcome.isEmpty() ? news : news + u' ' + outcome;
}

}  // namespace window
