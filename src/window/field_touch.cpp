#include "window/field_touch.h"

#include <QTouchEvent>
#include <utility>

#include "toolkit/panel.h"
#include "toolkit/pointer.h"
#include "window/main_window.h"

using Effect = game::CellTouch::Effect;

FieldTouch::FieldTouch(MainWindow& window) : window_(window) {
  window_.ground->setAttribute(Qt::WA_AcceptTouchEvents);
  window_.ground->installEventFilter(this);
  window_.installEventFilter(this);
  longPress_.setSingleShot(true);
  longPress_.setInterval(kLongPress);
  connect(&longPress_, &QTimer::timeout, this, [this] { apply(held_, touch_.heldLong()); });
}

void FieldTouch::dropHeld() {
  longPress_.stop();
  touch_ = {};
  held_ = nullptr;
}

bool FieldTouch::eventFilter(QObject*, QEvent* event) {
  switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
      for (const QEventPoint& point : static_cast<QTouchEvent*>(event)->points())
        follow(point);
      event->accept();
      return true;
    case QEvent::TouchCancel:
      end(touch_.cancelled());
      return true;
    case QEvent::WindowBlocked:
      // A box takes the window's input: the finger's lift will not come here.
      end(touch_.cancelled());
      return false;
    default:
      return false;
  }
}

void FieldTouch::follow(const QEventPoint& point) {
  if (held_ == nullptr) {
    if (point.state() != QEventPoint::Pressed) return;
    held_ = cellAt(point);
    if (held_ == nullptr) return;
    finger_ = point.id();
    longPress_.start();
    apply(held_, touch_.down());
    return;
  }
  if (point.id() != finger_) return;
  if (point.state() == QEventPoint::Released) {
    end(touch_.lifted());
  } else if (cellAt(point) != held_) {
    longPress_.stop();
    apply(held_, touch_.movedOff());
  }
}

void FieldTouch::end(Effect effect) {
  longPress_.stop();
  apply(std::exchange(held_, nullptr), effect);
}

void FieldTouch::apply(tk::TPanel* cell, Effect effect) {
  switch (effect) {
    case Effect::None:
      return;
    case Effect::Press:
      window_.FieldMouseDown(cell, tk::MouseButton::Left);
      return;
    case Effect::Release:
      window_.FieldRelease(cell, tk::MouseButton::Left, true);
      return;
    case Effect::LetGo:
      window_.FieldRelease(cell, tk::MouseButton::Left, false);
      return;
    case Effect::Mark:
      window_.FieldRelease(cell, tk::MouseButton::Left, false);
      window_.FieldClick(cell, tk::MouseButton::Right);
      return;
  }
}

tk::TPanel* FieldTouch::cellAt(const QEventPoint& point) const {
  QWidget* under = window_.ground->childAt(tk::windowPixel(point.position()));
  return under != nullptr && under->parentWidget() == window_.ground
             ? static_cast<tk::TPanel*>(under)
             : nullptr;
}
