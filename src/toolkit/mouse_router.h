#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace tk {

// Delivers the mouse buttons inside one window the classic way, whatever Qt does by default:
// a left press captures the mouse for its control until the left button comes up, and every
// other press and release goes to the control under the pointer at that moment. The second press
// of a double click is a press. Panels receive their presses and releases from here alone; other
// controls keep Qt's own handling.
class MouseRouter : public QObject {
 public:
  explicit MouseRouter(QWidget* window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* window_;
  QPointer<QWidget> capture_;
};

}  // namespace tk
