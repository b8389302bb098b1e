#include "toolkit/form.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QWindow>
#include <utility>

#include "platform/x11.h"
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
  // The desktop is all screens together, its width and height counted from the origin.
  QRect desktop;
  for (const QScreen* screen : QGuiApplication::screens())
    desktop |= screen->geometry();
  centring_.place(QRect(QPoint(0, 0), desktop.size()));
}

QPoint TForm::pointerPos() const {
  return windowPixel(platform::queryPointer(this).value_or(router_->lastPosition()));
}

void TForm::ownComponent(QObject* component) {
  components_.insert(component->objectName(), component);
}

void TForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The router must see the window's mouse events before Qt hands them to a control; the native
  // window exists from the first showing.
  windowHandle()->installEventFilter(router_);
  // Every key the window gets passes its native window first.
  windowHandle()->installEventFilter(this);
  platform::askForCloseBoxOnly(this);
}

bool TForm::event(QEvent* event) {
  if (event->type() == QEvent::WindowBlocked || event->type() == QEvent::Hide) emit inputLost();
  return QWidget::event(event);
}

bool TForm::eventFilter(QObject*, QEvent* event) {
  if (event->type() == QEvent::KeyPress && !std::exchange(keyboardUsed_, true)) {
    emit keyboardUsed();
  }
  return false;
}

void TForm::moveEvent(QMoveEvent*) {
  centring_.moved();
}

void TForm::resizeEvent(QResizeEvent*) {
  // Without a window manager any client may resize the window; it takes its own size back.
  if (size() != minimumSize()) resize(minimumSize());
}

void TForm::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), resolve(common::colors::btnFace));
}

}  // namespace tk
