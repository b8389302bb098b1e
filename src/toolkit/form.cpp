#include "toolkit/form.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QWindow>
#include <algorithm>

#include "toolkit/mouse_router.h"
#include "toolkit/palette.h"
#include "toolkit/pointer.h"

namespace tk {

TForm::TForm(const QString& caption, QSize clientSize)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint),
      font_(windowFont()),
      router_(new MouseRouter(this)) {
  setWindowTitle(caption);
  setFixedSize(clientSize);
  setAttribute(Qt::WA_OpaquePaintEvent);
  // The router must see the window's mouse events before Qt hands them to a control.
  create();
  windowHandle()->installEventFilter(router_);
}

QPoint TForm::pointerPos() const {
  return windowPixel(queryPointer(this).value_or(router_->lastPosition()));
}

void TForm::ownComponent(QObject* component) {
  components_.insert(component->objectName(), component);
}

QPoint TForm::centredPosition(const QRect& desktop, const QSize& window) {
  return QPoint(std::max(0, (desktop.width() - window.width()) / 2),
                std::max(0, (desktop.height() - window.height()) / 2));
}

void TForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (placed_) return;
  placed_ = true;
  QRect desktop;
  for (const QScreen* screen : QGuiApplication::screens())
    desktop |= screen->geometry();
  move(centredPosition(desktop, frameGeometry().size()));
}

void TForm::resizeEvent(QResizeEvent*) {
  // Without a window manager any client may resize the window; it takes its own size back.
  if (size() != minimumSize()) resize(minimumSize());
}

void TForm::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), resolve(colors::btnFace));
}

}  // namespace tk
