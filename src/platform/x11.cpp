#include "platform/x11.h"

#include <xcb/xcb.h>
// A C header with a member named explicit, a word C++ keeps for itself.
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit

#include <QByteArray>
#include <QGuiApplication>
#include <QList>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

namespace platform {
namespace {

template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

// The application's own connection, where it is one to an X server.
xcb_connection_t* applicationConnection() {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  // Other platforms (the offscreen one among them) may offer the interface without a connection.
  return x11 != nullptr ? x11->connection() : nullptr;
}

int xftDpi(xcb_connection_t* connection, xcb_window_t root) {
  const Reply<xcb_get_property_reply_t> resources(
      xcb_get_property_reply(connection,
                             xcb_get_property(connection, 0, root, XCB_ATOM_RESOURCE_MANAGER,
                                              XCB_ATOM_STRING, 0, 16384),
                             nullptr),
      &std::free);
  if (!resources) return 0;
  const QByteArray text(static_cast<const char*>(xcb_get_property_value(resources.get())),
                        xcb_get_property_value_length(resources.get()));
  for (const QByteArray& line : text.split('\n')) {
    if (line.startsWith("Xft.dpi:")) return line.mid(8).trimmed().toInt();
  }
  return 0;
}

}  // namespace

std::optional<X11Screen> probeX11Screen() {
  int number = 0;
  xcb_connection_t* connection = xcb_connect(nullptr, &number);
  const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> closer(connection,
                                                                            &xcb_disconnect);
  if (xcb_connection_has_error(connection) != 0) return std::nullopt;
  xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
  for (; screens.rem > 0 && number > 0; --number)
    xcb_screen_next(&screens);
  if (screens.rem == 0) return std::nullopt;
  const xcb_screen_t* screen = screens.data;
  int dpi = qEnvironmentVariableIntValue("QT_FONT_DPI");
  if (dpi <= 0) dpi = xftDpi(connection, screen->root);
  if (dpi <= 0) dpi = 96;
  return X11Screen{QSize(screen->width_in_pixels, screen->height_in_pixels),
                   std::max(1, static_cast<int>(std::lround(dpi / 96.0)))};
}

std::optional<QPointF> queryPointer(const QWidget* window) {
  xcb_connection_t* connection = applicationConnection();
  if (connection == nullptr || window->windowHandle() == nullptr) return std::nullopt;
  const Reply<xcb_query_pointer_reply_t> reply(
      xcb_query_pointer_reply(
          connection, xcb_query_pointer(connection, static_cast<xcb_window_t>(window->winId())),
          nullptr),
      &std::free);
  // On another screen the server answers (0, 0), the window's corner, which no control covers.
  if (!reply) return std::nullopt;
  const qreal ratio = window->devicePixelRatioF();
  return QPointF(reply->win_x / ratio, reply->win_y / ratio);
}

void askForDetectableAutoRepeat() {
  xcb_connection_t* connection = applicationConnection();
  if (connection == nullptr) return;
  // Qt has set the connection up for XKB already; the flag is this client's alone.
  constexpr std::uint32_t kDetectable = XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT;
  std::free(
      xcb_xkb_per_client_flags_reply(connection,
                                     xcb_xkb_per_client_flags(connection, XCB_XKB_ID_USE_CORE_KBD,
                                                              kDetectable, kDetectable, 0, 0, 0),
                                     nullptr));
}

void askForCloseBoxOnly(const QWidget* window) {
  xcb_connection_t* connection = applicationConnection();
  if (connection == nullptr || window->windowHandle() == nullptr) return;
  static constexpr char kName[] = "_MOTIF_WM_HINTS";
  const Reply<xcb_intern_atom_reply_t> atom(
      xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, sizeof kName - 1, kName),
                            nullptr),
      &std::free);
  if (!atom) return;
  // Flags (functions and decorations given), functions (move, close), decorations (border,
  // title, window menu), input mode, status.
  const std::uint32_t hints[5] = {0x3, 0x4 | 0x20, 0x2 | 0x8 | 0x10, 0, 0};
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window->winId()),
                      atom->atom, atom->atom, 32, 5, hints);
  xcb_flush(connection);
}

}  // namespace platform
