/*
 * Works on frame geometry, the window manager's decoration included. Placing records the area and
 * the frame size used; a later Move event places again if the size differs from that record.
 * Screen signals connected in the constructor run a separate check that uses neither.
 */
#include "toolkit/centring.h"

#include <QGuiApplication>
#include <QRegion>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace tk {

namespace {

void keepOnScreens(QWidget* window) {
  const QScreen* screen = window->screen();
  if (screen == nullptr) return;
  QRegion screens;
  for (const QScreen* sibling : screen->virtualSiblings())
    screens += sibling->availableGeometry();
  const QRect frame = window->frameGeometry();
  // Tested against all screens together, so a window lying across two adjoining ones stays put.
  if (QRegion(frame).subtracted(screens).isEmpty()) return;
  window->move(Centring::keptWithin(screen->availableGeometry(), frame));
}

}  // namespace

Centring::Centring(QWidget* window) : window_(window) {
  // The connections go with the window, which outlives nothing they touch.
  const auto follow = [window](const QScreen* screen) {
    QObject::connect(screen, &QScreen::availableGeometryChanged, window,
                     [window] { keepOnScreens(window); });
  };
  for (const QScreen* screen : QGuiApplication::screens())
    follow(screen);
  QObject::connect(qApp, &QGuiApplication::screenAdded, window, follow);
  // Queued: Qt hands the window to another screen only after announcing the removal.
  QObject::connect(
      qApp, &QGuiApplication::screenRemoved, window, [window] { keepOnScreens(window); },
      Qt::QueuedConnection);
}

QPoint Centring::centredPosition(const QRect& area, const QSize& frame) {
  return area.topLeft() + QPoint(std::max(0, (area.width() - frame.width()) / 2),
                                 std::max(0, (area.height() - frame.height()) / 2));
}

QPoint Centring::keptWithin(const QRect& area, const QRect& frame) {
  const auto within = [](int at, int size, int start, int length) {
    // With start 0 and length 1000, size 300 at 900 goes to 700; size 1200 gives at most -200,
    // which is raised to 0.
    return std::max(start, std::min(at, start + length - size));
  };
  return {within(frame.x(), frame.width(), area.x(), area.width()),
          within(frame.y(), frame.height(), area.y(), area.height())};
}

void Centring::place(const QRect& area) {
  area_ = area;
  // Recorded before the move, whose Move event may lead to moved(): the sizes then match and it
  // stops there.
  placedFrame_ = window_->frameGeometry().size();
  window_->move(centredPosition(area_, placedFrame_));
}

void Centring::moved() {
  // Until place() has run, area_ is invalid and Move events change nothing.
  if (area_.isValid() && window_->frameGeometry().size() != placedFrame_) place(area_);
}

}  // namespace tk
