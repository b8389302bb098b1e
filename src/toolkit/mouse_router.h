#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>

class QWidget;

namespace tk {

// Delivers the mouse buttons inside one window the classic way, whatever Qt does by default:
// a left press captures the mouse for whatever lies under it (a control, or the window itself)
// until the left button comes up, and every other press and release goes to the control under
// the pointer at that moment. The second press of a double click is a press. A modal box ends
// the capture, since the release it swallows never comes. Panels receive their presses and
// releases from here alone; every control, panels included, also gets Qt's own delivery.
class MouseRouter : public QObject {
 public:
  explicit MouseRouter(QWidget* window);

  // The pointer's place at the window's last mouse event, in the window's pixels.
  QPointF lastPosition() const { return lastPosition_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* window_;
  QPointer<QWidget> capture_;
  QPointF lastPosition_;
};

}  // namespace tk
