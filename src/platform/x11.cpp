#include "platform/x11.h"

#include <xcb/xcb.h>
// A C header with a member named explicit, a word C++ keeps for itself.
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QList>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <memory>
#include <utility>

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

namespace {

// A key held down while the keyboard goes to another window of the program (a box that opens or
// closes, the window shown again) repeats into that window, but was pressed for the one before:
// its repeats are not passed on until it has come up. Decided here, in the order the server sent
// its events, as Qt may take the next events from the server before it delivers the last.
class KeyHolds : public QAbstractNativeEventFilter {
 public:
  explicit KeyHolds(xcb_connection_t* connection) : connection_(connection) {}

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    const int kind = event->response_type & ~0x80;
    if (kind == XCB_FOCUS_IN) {
      if (std::exchange(keyboardCame_, true)) xcb_discard_reply(connection_, keymap_.sequence);
      keymap_ = xcb_query_keymap(connection_);
      return false;
    }
    if (kind != XCB_KEY_PRESS && kind != XCB_KEY_RELEASE) return false;
    holdOver();
    // A release has the same layout as a press.
    Key& key = keys_[reinterpret_cast<const xcb_key_press_event_t*>(event)->detail];
    if (kind == XCB_KEY_RELEASE) {
      key = Key{};
      return false;
    }
    return std::exchange(key.down, true) && key.heldOver;
  }

 private:
  struct Key {
    bool down = false;
    bool heldOver = false;  // down since before the keyboard came to the window it goes to now
  };

  // Once the keyboard has come to a window, the keys still down then are held over. A key's
  // release went to whichever client had the keyboard: one that came up while another program had
  // it is up, as the server tells when asked after the keyboard came back.
  void holdOver() {
    if (!std::exchange(keyboardCame_, false)) return;
    const Reply<xcb_query_keymap_reply_t> server(
        xcb_query_keymap_reply(connection_, keymap_, nullptr), &std::free);
    for (std::size_t code = 0; code < keys_.size(); ++code) {
      const bool down = !server || ((server->keys[code / 8] >> (code % 8)) & 1) != 0;
      keys_[code].down = keys_[code].down && down;
      keys_[code].heldOver = keys_[code].down;
    }
  }

  xcb_connection_t* connection_;
  std::array<Key, 256> keys_{};
  xcb_query_keymap_cookie_t keymap_{};
  bool keyboardCame_ = false;
};

KeyHolds* keyHolds = nullptr;

}  // namespace

void watchKeys() {
  xcb_connection_t* connection = applicationConnection();
  if (connection == nullptr || keyHolds != nullptr) return;
  // BORROWED(xkb-detectable-repeat): Qt has set its connection up for XKB already; the flag is this
  // client's alone, and its answer is not waited for.
  constexpr std::uint32_t kDetectable = XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT;
  xcb_discard_reply(connection, xcb_xkb_per_client_flags(connection, XCB_XKB_ID_USE_CORE_KBD,
                                                         kDetectable, kDetectable, 0, 0, 0)
                                    .sequence);
  keyHolds = new KeyHolds(connection);
  QCoreApplication::instance()->installNativeEventFilter(keyHolds);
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
  // BORROWED(motif-hints): flags (functions and decorations given), functions (move, close),
  // decorations (border, title, window menu), input mode, status, as window managers read them.
  const std::uint32_t hints[5] = {0x3, 0x4 | 0x20, 0x2 | 0x8 | 0x10, 0, 0};
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window->winId()),
                      atom->atom, atom->atom, 32, 5, hints);
  xcb_flush(connection);
}

}  // namespace platform
