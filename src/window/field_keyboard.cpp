#include "window/field_keyboard.h"

#include <QKeyEvent>
#include <optional>
#include <utility>

#include "toolkit/panel.h"
#include "toolkit/x11.h"
#include "window/cell_accessible.h"
#include "window/main_window.h"

namespace {

using game::CursorMove;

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

// A release that the key's auto-repeat sent, whether or not Qt could tell.
bool repeated(const QKeyEvent& release) {
  return release.isAutoRepeat() || tk::keyStillDown(release);
}

}  // namespace

FieldKeyboard::FieldKeyboard(MainWindow& window) : window_(window) {
  window_.ground->installEventFilter(this);
}

tk::TPanel* FieldKeyboard::cursorCell() const {
  return window_.cell(cursor_.column(), cursor_.row());
}

bool FieldKeyboard::eventFilter(QObject*, QEvent* event) {
  switch (event->type()) {
    case QEvent::FocusIn:
      showCursor(true);
      return false;
    case QEvent::FocusOut:
      showCursor(false);
      // The keys' releases will not come here: a held cell goes back up as after a drag off it.
      markKeyDown_ = false;
      letGo(false);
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
    if (held_ == nullptr) {
      showCursor(false);
      cursor_.move(*move);
      showCursor(true);
    }
    return true;
  }
  if (key.key() == Qt::Key_Space) {
    if (!key.isAutoRepeat() && held_ == nullptr) {
      held_ = cursorCell();
      window_.FieldMouseDown(held_, tk::MouseButton::Left);
    }
    return true;
  }
  if (marks(key)) {
    if (!std::exchange(markKeyDown_, true)) {
      window_.FieldClick(cursorCell(), tk::MouseButton::Right);
    }
    return true;
  }
  return false;
}

bool FieldKeyboard::keyRelease(const QKeyEvent& key) {
  if (key.key() == Qt::Key_Space) {
    if (!repeated(key)) letGo(true);
    return true;
  }
  if (marks(key)) {
    if (!repeated(key)) markKeyDown_ = false;
    return true;
  }
  return moveFor(key).has_value();
}

void FieldKeyboard::showCursor(bool shown) {
  tk::TPanel* cell = cursorCell();
  cell->setFocusFrame(shown);
  if (shown) tellAboutCell(cell, QAccessible::Focus);
}

void FieldKeyboard::letGo(bool onCell) {
  if (held_ == nullptr) return;
  tk::TPanel* cell = held_;
  held_ = nullptr;
  window_.FieldRelease(cell, tk::MouseButton::Left, onCell);
}
