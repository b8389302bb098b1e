/*
 * Starts a private Xvfb server and drives it over one XCB connection: finding and inspecting
 * windows, reading their pixels, and feeding in pointer and keyboard input. startServer must come
 * first, because it sets DISPLAY, which the connection, Qt and started programs then read;
 * stopServer closes the connection and ends the server. Queries wait for the server's reply and
 * turn a missing one into an empty or zero result. Plain window requests are flushed without
 * waiting, while faked input makes a round trip before returning. The process and the connection
 * are globals shared by all functions here, with no locking.
 */
#include "x_session.h"

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <QProcess>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace xsession {
namespace {

QProcess* server = nullptr;
// Opened by the first connection() call and null again after stopServer. Events selected through
// it arrive here and not on Qt's own connection.
xcb_connection_t* link = nullptr;

// XCB replies are allocated with malloc, so they must go to free and not to delete.
struct FreeDeleter {
  void operator()(void* p) const { std::free(p); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeDeleter>;

// A null display name makes xcb_connect read DISPLAY, so the first call has to come after that
// variable is set. xcb_connect returns an object even on failure, which is why startServer checks
// it with xcb_connection_has_error.
xcb_connection_t* connection() {
  if (link == nullptr) link = xcb_connect(nullptr, nullptr);
  return link;
}

// The root of the server's first screen. The pointer belongs to connection setup data, so it costs
// no round trip.
xcb_window_t root() {
  return xcb_setup_roots_iterator(xcb_get_setup(connection())).data->root;
}

// x and y count for motion events alone, where a detail of 0 makes them absolute positions on the
// root window.
void fake(std::uint8_t type, std::uint8_t detail, std::int16_t x = 0, std::int16_t y = 0) {
  xcb_test_fake_input(connection(), type, detail, XCB_CURRENT_TIME, root(), x, y, 0);
  // A round trip, so the server has taken the event before the test looks at anything.
  Reply<xcb_get_input_focus_reply_t> done(
      xcb_get_input_focus_reply(connection(), xcb_get_input_focus(connection()), nullptr));
}

// The key that types keysym. A key the keymap lacks would be dropped without a word and the test
// would fail far from here, so the program ends at once, naming it.
std::uint8_t keycode(std::uint32_t keysym) {
  const xcb_setup_t* setup = xcb_get_setup(connection());
  const int count = setup->max_keycode - setup->min_keycode + 1;
  // The reply is a flat table with keysyms_per_keycode entries for each key, starting at
  // min_keycode.
  Reply<xcb_get_keyboard_mapping_reply_t> mapping(xcb_get_keyboard_mapping_reply(
      connection(),
      xcb_get_keyboard_mapping(connection(), setup->min_keycode, static_cast<std::uint8_t>(count)),
      nullptr));
  if (!mapping) qFatal("x_session: the X server gave no keymap");
  const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(mapping.get());
  const int perCode = mapping->keysyms_per_keycode;
  for (int k = 0; k < count; ++k) {
    // Only a key's first entry, the one typed without modifiers, is compared, so a keysym that
    // needs Shift is not found. With min_keycode 8 and 7 entries per key, a match at k = 28 is
    // read from syms[196] and gives keycode 36.
    if (syms[k * perCode] == keysym) return static_cast<std::uint8_t>(setup->min_keycode + k);
  }
  qFatal("x_session: no key of the server's keymap types keysym 0x%x", keysym);
}

// Reads at most 256 four-byte units, or 1024 bytes, of WM_NAME. Asking for type STRING, which is
// Latin-1, leaves the value empty when the name is stored under another type.
QString windowName(xcb_window_t window) {
  Reply<xcb_get_property_reply_t> name(xcb_get_property_reply(
      connection(),
      xcb_get_property(connection(), 0, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 0, 256),
      nullptr));
  if (!name) return {};
  return QString::fromLatin1(static_cast<const char*>(xcb_get_property_value(name.get())),
                             xcb_get_property_value_length(name.get()));
}

// The 0 means the atom is created if the server does not know the name yet, so XCB_ATOM_NONE here
// means the request itself failed.
xcb_atom_t atom(const char* name) {
  Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
      connection(),
      xcb_intern_atom(connection(), 0, static_cast<std::uint16_t>(std::strlen(name)), name),
      nullptr));
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The process id a window's client has announced in _NET_WM_PID, or 0 if there is no single 32-bit
// value to read.
qint64 processOf(xcb_window_t window) {
  Reply<xcb_get_property_reply_t> pid(xcb_get_property_reply(
      connection(),
      xcb_get_property(connection(), 0, window, atom("_NET_WM_PID"), XCB_ATOM_CARDINAL, 0, 1),
      nullptr));
  if (!pid || xcb_get_property_value_length(pid.get()) != 4) return 0;
  return *static_cast<const std::uint32_t*>(xcb_get_property_value(pid.get()));
}

// Viewable means that the window and all its ancestors are mapped, so a mapped window inside an
// unmapped frame does not count.
bool viewable(xcb_window_t window) {
  Reply<xcb_get_window_attributes_reply_t> attributes(xcb_get_window_attributes_reply(
      connection(), xcb_get_window_attributes(connection(), window), nullptr));
  return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
}

// Top-level windows are children of the root, or lie deeper inside the frames of a reparenting
// window manager.
void collectNamed(xcb_window_t parent, const QString& title, int depth,
                  std::vector<Window>& found) {
  Reply<xcb_query_tree_reply_t> tree(
      xcb_query_tree_reply(connection(), xcb_query_tree(connection(), parent), nullptr));
  // A window can vanish between being listed and being queried; its subtree is then skipped.
  if (!tree) return;
  const xcb_window_t* children = xcb_query_tree_children(tree.get());
  for (int k = 0; k < xcb_query_tree_children_length(tree.get()); ++k) {
    // A match is not searched further, so a child with the same title is not reported as well. A
    // window with the right name that is not viewable is still descended into.
    if (windowName(children[k]) == title && viewable(children[k])) {
      found.push_back(children[k]);
    } else if (depth > 0) {
      collectNamed(children[k], title, depth - 1, found);
    }
  }
}

}  // namespace

bool startServer(const QString& screen) {
  server = new QProcess;
  // -noreset: without it the server resets whenever its last client leaves, and a client
  // connecting at that moment fails.
  server->start(QStringLiteral("Xvfb"),
                {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-noreset"),
                 QStringLiteral("-nolisten"), QStringLiteral("tcp"), QStringLiteral("-screen"),
                 QStringLiteral("0"), screen});
  // From here on the process object exists even when false is returned; stopServer is what deletes
  // it.
  if (!server->waitForStarted(10000)) return false;
  QByteArray number;
  // With -displayfd 1 the server writes its display number and a newline to standard output once
  // it is ready. The text may come in pieces, so reading goes on until the newline; "5\n" then
  // becomes DISPLAY ":5".
  while (!number.contains('\n')) {
    if (!server->waitForReadyRead(10000)) return false;
    number += server->readAllStandardOutput();
  }
  qputenv("DISPLAY", ":" + number.trimmed());
  qputenv("QT_QPA_PLATFORM", "xcb");
  return xcb_connection_has_error(connection()) == 0;
}

void stopServer() {
  // Disconnects before the server ends. The null checks and resets let this run without a started
  // server, or twice.
  if (link != nullptr) xcb_disconnect(link);
  link = nullptr;
  if (server == nullptr) return;
  server->terminate();
  server->waitForFinished(5000);
  delete server;
  server = nullptr;
}

// Starts the command and waits for its window. An environment entry "NAME=value" sets a variable
// and a bare "NAME" removes it. Returns 0 if the program cannot start or the wait ends without a
// window.
Window startProgram(QProcess& process, const QString& title, const QStringList& command,
                    const QStringList& environment) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const QString& entry : environment) {
    if (entry.contains(u'=')) {
      // Splits at the first equals sign only: "A=b=c" sets A to "b=c".
      env.insert(entry.section(u'=', 0, 0), entry.section(u'=', 1));
    } else {
      env.remove(entry);
    }
  }
  process.setProcessEnvironment(env);
  process.start(command.first(), command.mid(1));
  if (!process.waitForStarted()) return 0;
  Window window = 0;
  waitFor([&] {
    for (const Window w : windowsNamed(title)) {
      // The title alone could match another program's window, so the process id must agree too.
      if (processOf(w) == process.processId()) window = w;
    }
    // A program that has already ended stops the wait early.
    return window != 0 || process.state() == QProcess::NotRunning;
  });
  return window;
}

std::vector<Window> windowsNamed(const QString& title) {
  std::vector<Window> found;
  // Depth 3 reaches four levels: the root's children and three levels below them.
  collectNamed(root(), title, 3, found);
  return found;
}

QRect geometry(Window window) {
  Reply<xcb_get_geometry_reply_t> size(
      xcb_get_geometry_reply(connection(), xcb_get_geometry(connection(), window), nullptr));
  // The position in the geometry reply is relative to the parent, which may be a window manager's
  // frame. Translating the window's own (0, 0) gives its place on the root instead.
  Reply<xcb_translate_coordinates_reply_t> origin(xcb_translate_coordinates_reply(
      connection(), xcb_translate_coordinates(connection(), window, root(), 0, 0), nullptr));
  if (!size || !origin) return {};
  return QRect(origin->dst_x, origin->dst_y, size->width, size->height);
}

QImage grab(Window window) {
  return grab(window, QRect(QPoint(0, 0), geometry(window).size()));
}

// The area is in the window's own coordinates. The server refuses the request for an unmapped
// window, among other cases, and the result is then a null image.
QImage grab(Window window, const QRect& area) {
  if (area.isEmpty()) return {};
  Reply<xcb_get_image_reply_t> image(xcb_get_image_reply(
      connection(),
      xcb_get_image(connection(), XCB_IMAGE_FORMAT_Z_PIXMAP, window,
                    static_cast<std::int16_t>(area.x()), static_cast<std::int16_t>(area.y()),
                    static_cast<std::uint16_t>(area.width()),
                    static_cast<std::uint16_t>(area.height()), ~0U),
      nullptr));
  if (!image) return {};
  // A 24-bit screen stores each pixel as blue, green, red and one unused byte; a 16-bit one as 5,
  // 6 and 5 bits in two bytes, each row padded to four bytes. Others are not read.
  const int bytes = image->depth == 16 ? 2 : 4;
  // Rounds each row up to a multiple of four bytes: 3 pixels of 16 bits take 6 bytes and occupy 8,
  // while 3 pixels of 24 bits occupy 12.
  const int row = (bytes * area.width() + 3) / 4 * 4;
  if ((image->depth != 16 && image->depth != 24) ||
      xcb_get_image_data_length(image.get()) < row * area.height()) {
    return {};
  }
  const QImage view(xcb_get_image_data(image.get()), area.width(), area.height(), row,
                    bytes == 2 ? QImage::Format_RGB16 : QImage::Format_RGB32);
  // The view lends the reply's bytes, which go with it: the picture is a copy.
  return bytes == 2 ? view.convertToFormat(QImage::Format_RGB32) : view.copy();
}

std::vector<std::uint32_t> property(Window window, const char* name) {
  Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
      connection(), xcb_get_property(connection(), 0, window, atom(name), XCB_ATOM_ANY, 0, 1 << 16),
      nullptr));
  // A property that does not exist is reported with format 0, so it gives an empty list just like
  // a failed request.
  if (!reply || reply->format != 32) return {};
  const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
  // The length is in bytes: 16 bytes make 4 values.
  return {values, values + xcb_get_property_value_length(reply.get()) / 4};
}

QByteArray textProperty(Window window, const char* name) {
  Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
      connection(), xcb_get_property(connection(), 0, window, atom(name), XCB_ATOM_ANY, 0, 1024),
      nullptr));
  if (!reply || reply->format != 8) return {};
  return QByteArray(static_cast<const char*>(xcb_get_property_value(reply.get())),
                    xcb_get_property_value_length(reply.get()));
}

// The extents come in the order left, right, top, bottom, hence the indices 0, 2, 1, 3 below. With
// 1, 1, 20, 1 a client at (100, 100) has its frame start at (99, 80). Without the property the
// client area is returned as it is.
QRect frameGeometry(Window window) {
  const std::vector<std::uint32_t> extents = property(window, "_NET_FRAME_EXTENTS");
  const QRect client = geometry(window);
  if (extents.size() != 4) return client;
  return client.adjusted(-static_cast<int>(extents[0]), -static_cast<int>(extents[2]),
                         static_cast<int>(extents[1]), static_cast<int>(extents[3]));
}

// Taken from the data sent when the connection was opened, so a later change of the screen's size
// does not show.
QSize screenSize() {
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection())).data;
  return QSize(screen->width_in_pixels, screen->height_in_pixels);
}

Window rootWindow() {
  return root();
}

// A window manager following EWMH sets this property on the root window.
bool windowManagerRunning() {
  return !property(root(), "_NET_SUPPORTING_WM_CHECK").empty();
}

// Can also be the protocol's special value 1, PointerRoot, when the keyboard follows the pointer;
// 0 means no focus or no reply.
Window focus() {
  Reply<xcb_get_input_focus_reply_t> reply(
      xcb_get_input_focus_reply(connection(), xcb_get_input_focus(connection()), nullptr));
  return reply ? reply->focus : 0;
}

// Belongs to this file's connection, not to Qt's, so to the program under test it is a foreign
// window. It is made once and then reused.
Window otherProgramsWindow() {
  static Window window = 0;
  if (window == 0) {
    window = xcb_generate_id(connection());
    // In the screen's far corner, away from the program's window and its boxes.
    const QSize screen = screenSize();
    // On a 1024x768 screen the 64x64 window lies at (960, 704).
    xcb_create_window(connection(), XCB_COPY_FROM_PARENT, window, root(),
                      static_cast<std::int16_t>(screen.width() - 64),
                      static_cast<std::int16_t>(screen.height() - 64), 64, 64, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
    xcb_map_window(connection(), window);
  }
  return window;
}

// Event masks are kept per client, so this leaves alone what the window's own program has
// selected. It replaces any mask set earlier through this connection.
void countKeyPresses(Window window) {
  const std::uint32_t mask = XCB_EVENT_MASK_KEY_PRESS;
  xcb_change_window_attributes(connection(), window, XCB_CW_EVENT_MASK, &mask);
  xcb_flush(connection());
}

// A running total over all windows passed to countKeyPresses, never reset; compare two calls to
// count what came between. Does not wait, and discards other events queued on the connection.
int keyPressesCounted() {
  static int presses = 0;
  while (xcb_generic_event_t* event = xcb_poll_for_event(connection())) {
    // The top bit marks events sent by another client with SendEvent; clearing it lets those count
    // as well.
    presses += (event->response_type & ~0x80) == XCB_KEY_PRESS ? 1 : 0;
    std::free(event);
  }
  return presses;
}

// If the window later stops being viewable, the focus reverts to PointerRoot.
void giveKeyboard(Window window) {
  xcb_set_input_focus(connection(), XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME);
  xcb_flush(connection());
}

void askToClose(Window window) {
  xcb_client_message_event_t event{};
  event.response_type = XCB_CLIENT_MESSAGE;
  event.format = 32;
  event.window = window;
  event.type = atom("WM_PROTOCOLS");
  event.data.data32[0] = atom("WM_DELETE_WINDOW");
  event.data.data32[1] = XCB_CURRENT_TIME;
  // With an empty event mask the server delivers the message to the client that created the
  // window, whatever events it has selected.
  xcb_send_event(connection(), 0, window, XCB_EVENT_MASK_NO_EVENT,
                 reinterpret_cast<const char*>(&event));
  // No reply is awaited, so the program may not have handled the message when this returns.
  xcb_flush(connection());
}

void moveWindow(Window window, QPoint to) {
  // The values must follow the order of the mask's bits, x before y.
  const std::uint32_t values[] = {static_cast<std::uint32_t>(to.x()),
                                  static_cast<std::uint32_t>(to.y())};
  xcb_configure_window(connection(), window, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, values);
  xcb_flush(connection());
}

void resizeWindow(Window window, QSize size) {
  const std::uint32_t values[] = {static_cast<std::uint32_t>(size.width()),
                                  static_cast<std::uint32_t>(size.height())};
  xcb_configure_window(connection(), window, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT,
                       values);
  xcb_flush(connection());
}

void unmapWindow(Window window) {
  xcb_unmap_window(connection(), window);
  xcb_flush(connection());
}

void mapWindow(Window window) {
  xcb_map_window(connection(), window);
  xcb_flush(connection());
}

// Takes a point relative to the window: (2, 2) in a window at (100, 50) moves the pointer to (102,
// 52). The position is looked up on each call, so a window that has moved is still hit.
void moveTo(Window window, QPoint inside) {
  const QPoint at = geometry(window).topLeft() + inside;
  fake(XCB_MOTION_NOTIFY, 0, static_cast<std::int16_t>(at.x()), static_cast<std::int16_t>(at.y()));
}

// The button's value is passed on as the X button number. Input goes to whatever lies under the
// pointer, so moveTo comes first; moving between press and release makes a drag.
void press(Button button) {
  fake(XCB_BUTTON_PRESS, button);
}

void release(Button button) {
  fake(XCB_BUTTON_RELEASE, button);
}

void click(Button button) {
  press(button);
  release(button);
}

// The key goes to the window that holds the keyboard, whichever the pointer is over. It stays down
// until releaseKey or releaseAll.
void pressKey(std::uint32_t keysym) {
  fake(XCB_KEY_PRESS, keycode(keysym));
}

void releaseKey(std::uint32_t keysym) {
  fake(XCB_KEY_RELEASE, keycode(keysym));
}

void tapKey(std::uint32_t keysym) {
  pressKey(keysym);
  releaseKey(keysym);
}

// Lists what the server considers pressed, as "button 1" or "key 36". releaseAll parses these
// strings, so their form must stay in step with it.
QStringList heldInput() {
  QStringList held;
  Reply<xcb_query_pointer_reply_t> pointer(
      xcb_query_pointer_reply(connection(), xcb_query_pointer(connection(), root()), nullptr));
  for (int b = 1; b <= 5 && pointer; ++b) {
    // The button bits are consecutive, so button 3 is the first button's mask shifted by two.
    if ((pointer->mask & (XCB_KEY_BUT_MASK_BUTTON_1 << (b - 1))) != 0) {
      held << QStringLiteral("button %1").arg(b);
    }
  }
  Reply<xcb_query_keymap_reply_t> keys(
      xcb_query_keymap_reply(connection(), xcb_query_keymap(connection()), nullptr));
  for (int code = 0; code < 256 && keys; ++code) {
    // The keymap holds one bit per keycode: key 36 is bit 4 of byte 4.
    if ((keys->keys[code / 8] & (1 << (code % 8))) != 0) held << QStringLiteral("key %1").arg(code);
  }
  return held;
}

void releaseAll() {
  for (const QString& input : heldInput()) {
    // The number after the space is already a button number or keycode, so it goes to fake
    // directly without a keysym lookup.
    const auto detail = static_cast<std::uint8_t>(input.section(u' ', 1).toInt());
    fake(input.startsWith(u'b') ? XCB_BUTTON_RELEASE : XCB_KEY_RELEASE, detail);
  }
}

}  // namespace xsession
