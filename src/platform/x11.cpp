#include "platform/x11.h"

#include <xcb/xcb.h>
// A C header with a member named explicit, a word C++ keeps for itself.
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit
#include <xcb/xinput.h>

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
#include <cstdint>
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

bool selectionOwned(const QByteArray& name) {
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> closer(connection,
                                                                            &xcb_disconnect);
  if (xcb_connection_has_error(connection) != 0) return false;
  const Reply<xcb_intern_atom_reply_t> atom(
      xcb_intern_atom_reply(
          connection,
          xcb_intern_atom(connection, 1, static_cast<std::uint16_t>(name.size()), name.constData()),
          nullptr),
      &std::free);
  if (!atom || atom->atom == XCB_ATOM_NONE) return false;
  const Reply<xcb_get_selection_owner_reply_t> owner(
      xcb_get_selection_owner_reply(connection, xcb_get_selection_owner(connection, atom->atom),
                                    nullptr),
      &std::free);
  return owner && owner->owner != XCB_NONE;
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

// A key belongs to the window that got its press. Held on while the keyboard goes elsewhere (a
// box that opens or closes, the window hidden, another program), it repeats into whatever window
// has the keyboard then, but was not pressed there: its presses are not passed on until it has
// come up and gone down anew. The server's raw key events, which every client sees whoever has
// the keyboard, say when a key went down; a press the window gets at that very time is the key's
// own, a later one a repeat.
class KeyHolds : public QAbstractNativeEventFilter {
 public:
  KeyHolds(xcb_connection_t* connection, std::uint8_t xinput) : xinput_(xinput) {
    // Down before the game watched, the keys belong to no window of its.
    const Reply<xcb_query_keymap_reply_t> server(
        xcb_query_keymap_reply(connection, xcb_query_keymap(connection), nullptr), &std::free);
    for (std::size_t code = 0; server && code < keys_.size(); ++code) {
      if (((server->keys[code / 8] >> (code % 8)) & 1) != 0) keys_[code] = Key{true, 0, XCB_NONE};
    }
  }

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    switch (event->response_type & ~0x80) {
      case XCB_GE_GENERIC:
        return raw(*reinterpret_cast<const xcb_input_raw_key_press_event_t*>(event));
      case XCB_FOCUS_OUT: {
        // The keys down in a window that loses the keyboard do nothing anywhere now.
        const xcb_window_t left = reinterpret_cast<const xcb_focus_out_event_t*>(event)->event;
        for (Key& key : keys_) {
          if (key.window == left) key.window = XCB_NONE;
        }
        return false;
      }
      case XCB_KEY_PRESS:
        return !belongs(*reinterpret_cast<const xcb_key_press_event_t*>(event));
      default:
        return false;
    }
  }

 private:
  // The window a key down belongs to: none, or not yet known until its press arrives.
  static constexpr xcb_window_t kPending = ~xcb_window_t{0};
  struct Key {
    bool down = false;
    xcb_timestamp_t pressedAt = 0;
    xcb_window_t window = XCB_NONE;
  };

  bool raw(const xcb_input_raw_key_press_event_t& event) {
    if (event.extension != xinput_ || event.detail >= keys_.size()) return false;
    if (event.event_type == XCB_INPUT_RAW_KEY_PRESS) {
      keys_[event.detail] = Key{true, event.time, kPending};
    } else if (event.event_type == XCB_INPUT_RAW_KEY_RELEASE) {
      keys_[event.detail] = Key{};
    } else {
      return false;
    }
    // Asked for here alone; Qt has no use for them.
    return true;
  }

  bool belongs(const xcb_key_press_event_t& press) {
    Key& key = keys_[press.detail];
    // A key the raw events did not tell of is passed on rather than lost.
    if (!key.down) return true;
    if (key.window == kPending) key.window = press.time == key.pressedAt ? press.event : XCB_NONE;
    return key.window == press.event;
  }

  std::uint8_t xinput_;
  std::array<Key, 256> keys_{};
};

KeyHolds* keyHolds = nullptr;

}  // namespace

void watchKeys() {
  xcb_connection_t* connection = applicationConnection();
  if (connection == nullptr || keyHolds != nullptr) return;
  const xcb_query_extension_reply_t* xinput = xcb_get_extension_data(connection, &xcb_input_id);
  if (xinput == nullptr || xinput->present == 0) return;
  // BORROWED(xkb-detectable-repeat): Qt has set its connection up for XKB already; the flag is this
  // client's alone, and its answer is not waited for.
  constexpr std::uint32_t kDetectable = XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT;
  xcb_discard_reply(connection, xcb_xkb_per_client_flags(connection, XCB_XKB_ID_USE_CORE_KBD,
                                                         kDetectable, kDetectable, 0, 0, 0)
                                    .sequence);
  // BORROWED(xi2-raw-keys): Qt has announced XInput 2 on its connection; these raw events on the
  // root window are a selection of this client's own, beside Qt's.
  const struct {
    xcb_input_event_mask_t head;
    std::uint32_t mask;
  } rawKeys{{XCB_INPUT_DEVICE_ALL_MASTER, 1},
            XCB_INPUT_XI_EVENT_MASK_RAW_KEY_PRESS | XCB_INPUT_XI_EVENT_MASK_RAW_KEY_RELEASE};
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  xcb_input_xi_select_events(connection, root, 1, &rawKeys.head);
  keyHolds = new KeyHolds(connection, xinput->major_opcode);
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
