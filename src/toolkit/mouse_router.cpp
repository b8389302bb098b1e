#include "toolkit/mouse_router.h"

#include <QMouseEvent>
#include <QWidget>
#include <QWindow>
#include <optional>

#include "common/mouse.h"
#include "toolkit/panel.h"
#include "toolkit/pointer.h"

namespace tk {
namespace {

std::optional<common::MouseButton> toMouseButton(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton:
      return common::MouseButton::Left;
    case Qt::RightButton:
      return common::MouseButton::Right;
    case Qt::MiddleButton:
      return common::MouseButton::Middle;
    default:
      return std::nullopt;
  }
}

}  // namespace

MouseRouter::MouseRouter(QWidget* window) : QObject(window), window_(window) {
}

void MouseRouter::endCapture() {
  if (capture_.isNull()) return;
  capture_ = nullptr;
  emit captureLost();
}

bool MouseRouter::eventFilter(QObject*, QEvent* event) {
  const bool outOfSight = event->type() == QEvent::Expose && !window_->windowHandle()->isExposed();
  if (event->type() == QEvent::WindowBlocked || outOfSight) {
    endCapture();
    return false;
  }
  // The window reports the second press of a double click both as a press and as a double
  // click; the press alone counts.
  const bool press = event->type() == QEvent::MouseButtonPress;
  if (!press && event->type() != QEvent::MouseButtonRelease && event->type() != QEvent::MouseMove) {
    return false;
  }
  auto* mouse = static_cast<QMouseEvent*>(event);
  lastPosition_ = mouse->position();
  const std::optional<common::MouseButton> button = toMouseButton(mouse->button());
  const bool leftRelease = !press && button == common::MouseButton::Left;
  if (!(mouse->buttons() & Qt::LeftButton) && !leftRelease) endCapture();
  if (!button) return false;

  QWidget* under = window_->childAt(windowPixel(lastPosition_));
  if (under == nullptr) under = window_;
  if (button == common::MouseButton::Left && press) {
    endCapture();
    capture_ = under;
  }
  QWidget* target = capture_ ? capture_.data() : under;
  if (leftRelease) capture_ = nullptr;

  // Qt still delivers the event its own way, so that its view of which buttons are down (and
  // with it the pointer's entering and leaving of controls) stays whole; panels ignore it there.
  if (auto* panel = qobject_cast<TPanel*>(target)) {
    if (press) {
      emit panel->mouseDown(panel, *button);
    } else {
      emit panel->mouseUp(panel, *button);
    }
  }
  return false;
}

}  // namespace tk
