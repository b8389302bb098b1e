#include "window/field_keyboard.h"

#include <QKeyEvent>
#include <QTimer>
#include <optional>
#include <utility>

#include "game/game.h"
#include "platform/x11.h"
#include "toolkit/panel.h"
#include "window/cell_accessible.h"
#include "window/field_actions.h"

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

bool marks(const QKeyEvent& key) {
  return key.key() == Qt::Key_M || key.key() == Qt::Key_Menu;
}

int uncoveredCells(const game::Game& game) {
  int uncovered = 0;
  for (int i = 1; i <= game::kFieldSize; ++i) {
    for (int j = 1; j <= game::kFieldSize; ++j)
      uncovered += game.FieldState(i, j) == game::kUncovered ? 1 : 0;
  }
  return uncovered;
}

}  // namespace

FieldKeyboard::FieldKeyboard(FieldActions& field) : field_(field) {
  // A held key then repeats as presses alone, so every release is the key's real one.
  platform::askForDetectableAutoRepeat();
  field_.field()->installEventFilter(this);
}

bool FieldKeyboard::eventFilter(QObject*, QEvent* event) {
  switch (event->type()) {
    case QEvent::FocusIn:
      showCursor(true);
      // After the field's own focus event, which Qt sends once the field has the keyboard: a
      // screen reader then follows the cell, not the field.
      QTimer::singleShot(0, this, [this] {
        if (field_.keyboardOn(cursor_.column(), cursor_.row())) {
          tellFocus(cursorCell());
        }
      });
      return false;
    case QEvent::FocusOut:
      news_.clear();
      showCursor(false);
      // The keys' releases will not come here: a held cell goes back up.
      spaceDown_ = markKeyDown_ = false;
      field_.letGo(Presser::Keyboard);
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
  if (const std::optional<CursorMove> move = moveFor(key)) {
    // The held cell stays the one that Space's release acts on.
    if (!field_.state().pressedBy(Presser::Keyboard)) {
      const game::FieldCursor before = cursor_;
      showCursor(false);
      cursor_.move(*move);
      showCursor(true);
      if (cursor_.column() != before.column() || cursor_.row() != before.row()) {
        news_.clear();
        tellFocus(cursorCell());
      }
    }
    return true;
  }
  if (key.key() == Qt::Key_Space) {
    if (!std::exchange(spaceDown_, true)) {
      field_.press(Presser::Keyboard, cursor_.column(), cursor_.row());
    }
    return true;
  }
  if (marks(key)) {
    if (!std::exchange(markKeyDown_, true)) {
      field_.stepMark(cursor_.column(), cursor_.row());
      tellOfMove(QStringLiteral("restliche Mienen %1").arg(field_.state().BombsLeft));
    }
    return true;
  }
  if (key.key() == Qt::Key_S) {
    tell(field_.status());
    return true;
  }
  return false;
}

bool FieldKeyboard::keyRelease(const QKeyEvent& key) {
  // Where the window system repeats a held key as releases and presses, it flags them.
  const bool real = !key.isAutoRepeat();
  if (key.key() == Qt::Key_Space) {
    if (real && std::exchange(spaceDown_, false)) {
      const int before = uncoveredCells(field_.state());
      field_.release(Presser::Keyboard, true);
      const int opened = uncoveredCells(field_.state()) - before;
      tellOfMove(opened > 1 ? QStringLiteral("%1 Felder geöffnet").arg(opened) : QString());
    }
    return true;
  }
  if (marks(key)) {
    if (real) markKeyDown_ = false;
    return true;
  }
  return moveFor(key).has_value();
}

tk::TPanel* FieldKeyboard::cursorCell() const {
  return field_.cell(cursor_.column(), cursor_.row());
}

void FieldKeyboard::showCursor(bool shown) {
  cursorCell()->setFocusFrame(shown);
}

void FieldKeyboard::tellOfMove(const QString& news) {
  // A box that ended the game has spoken for itself, and a field at rest takes no moves.
  if (field_.state().GameRunning) tell(news);
}

void FieldKeyboard::tell(const QString& news) {
  news_ = news;
  tellCellAnew(cursorCell());
}
