/*
 * Opens a short-lived X connection of its own to read the default screen's size and density. The
 * density is the first positive number among the environment variable, the root window's resources
 * and 96. Without a connection or such a screen the result is empty.
 */
#include "toolkit/x11_screen.h"

#include <xcb/xcb.h>

#include <QByteArray>
#include <QList>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

namespace tk {
namespace {

// Gives 0 for a missing property, a missing entry or a value that is no whole number, such as
// "96.5", so that the caller falls back to 96.
int xftDpi(xcb_connection_t* connection, xcb_window_t root) {
  const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> resources(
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
  // Even a failed xcb_connect returns an object to be disconnected, so ownership is taken before
  // the error check.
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
  // 120 dpi gives 1.25 and so 1, 144 gives 1.5 and so 2; below 48 the quotient rounds to 0 and is
  // raised to 1.
  return X11Screen{QSize(screen->width_in_pixels, screen->height_in_pixels),
                   std::max(1, static_cast<int>(std::lround(dpi / 96.0)))};
}

}  // namespace tk
