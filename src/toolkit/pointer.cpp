#include "toolkit/pointer.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <cstdlib>
#include <memory>

namespace tk {

std::optional<QPointF> queryPointer(const QWidget* window) {
  // Other platforms (the offscreen one among them) may offer the interface without a connection.
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
  if (connection == nullptr || window->windowHandle() == nullptr) return std::nullopt;
  const std::unique_ptr<xcb_query_pointer_reply_t, decltype(&std::free)> reply(
      xcb_query_pointer_reply(
          connection, xcb_query_pointer(connection, static_cast<xcb_window_t>(window->winId())),
          nullptr),
      &std::free);
  // On another screen the server answers (0, 0), the window's corner, which no control covers.
  if (!reply) return std::nullopt;
  const qreal ratio = window->devicePixelRatioF();
  return QPointF(reply->win_x / ratio, reply->win_y / ratio);
}

}  // namespace tk
