#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>

class QWidget;

namespace tk {

// Delivers the mouse buttons inside one window the classic way, whatever Qt does by default:
// a left press captures the mouse for whatever lies under it (a control, or the window itself)
// until the left button comes up, and every other press and release goes to the control under
// the pointer at that moment. The second press of a double click is a press. Panels receive their
// presses and releases from here alone; every control, panels included, also gets Qt's own
// delivery.
class MouseRouter : public QObject {
  Q_OBJECT

 public:
  explicit MouseRouter(QWidget* window);

  // The pointer's place at the window's last mouse event, in the window's pixels.
  QPointF lastPosition() const { return lastPosition_; }

 signals:
  // The capture ended without its left release, which will not come: a modal box took the
  // window's input, the window went out of sight, or the button was seen up or pressed anew.
  void captureLost();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void endCapture();

  QWidget* window_;
  QPointer<QWidget> capture_;
  QPointF lastPosition_;
};

}  // namespace tk
