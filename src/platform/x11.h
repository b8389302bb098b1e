#pragma once

#include <QByteArray>
#include <QPointF>
#include <QSize>
#include <optional>

class QWidget;

// What the game asks of the X server directly, where Qt offers no way. Each does nothing, or
// answers nothing, where the window system is not X11.
namespace platform {

// The X server's screen, asked before the application object exists: its size in device pixels
// and the whole factor that Qt, rounding, will derive from its density (QT_FONT_DPI, else the
// Xft.dpi resource, else 96 dpi). Nothing when no X server answers.
struct X11Screen {
  QSize size;
  int densityFactor = 1;
};
std::optional<X11Screen> probeX11Screen();

// Whether a client owns the X selection of this name on the display that DISPLAY names, asked
// before the application object exists. False when no X server answers.
bool selectionOwned(const QByteArray& name);

// Where the pointer is at this moment, in the window's own (unscaled) pixels.
std::optional<QPointF> queryPointer(const QWidget* window);

// Watches the X server's keyboard for the application. It asks the server to repeat a held key as
// presses alone, without the releases between them that Qt cannot always tell from the key's real
// release, so that every release is real. A key belongs to the window that got its press: held
// down while the keyboard goes elsewhere (a box that opens or closes, the window shown again,
// another program), or down since before the game started, it does nothing in the window it now
// repeats into: its presses are not passed on until it has come up and is pressed anew.
void watchKeys();

// Asks the window manager for a frame with a caption and a close box only: no resizing, no
// minimising or maximising, and no resize handles.
void askForCloseBoxOnly(const QWidget* window);

}  // namespace platform
