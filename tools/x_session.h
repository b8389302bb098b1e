#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTest>
#include <cstdint>
#include <vector>

class QProcess;

// A private X server for the test run, the real program talking to it, and a player's mouse and
// keyboard: input goes in through the server's test extension, exactly as a device's would.
namespace xsession {

using Window = std::uint32_t;

enum Button : std::uint8_t { kLeft = 1, kMiddle = 2, kRight = 3 };

// Starts Xvfb on a free display and points this process, and what it starts, at it.
bool startServer(const QString& screen);
void stopServer();

// Starts a command (a program and its arguments) with extra NAME=VALUE settings (a NAME alone
// removes that variable); returns the process's window named title once it is mapped, or 0 if the
// process ends first.
Window startProgram(QProcess& process, const QString& title, const QStringList& command,
                    const QStringList& environment);

// The mapped top-level windows whose WM_NAME is exactly title, in stacking order.
std::vector<Window> windowsNamed(const QString& title);
// The window's client area in root coordinates.
QRect geometry(Window window);
// What the server shows of a window, or of an area of it (in the window's pixels): the latter in
// one question to the server.
QImage grab(Window window);
QImage grab(Window window, const QRect& area);
// A property of 32-bit values (CARDINAL, ATOM and the like), empty where the window has none.
std::vector<std::uint32_t> property(Window window, const char* name);
// A property of text (STRING or UTF8_STRING), as it is stored.
QByteArray textProperty(Window window, const char* name);
// The frame a window manager put around the window, in root coordinates: the window itself
// where there is none.
QRect frameGeometry(Window window);
// The screen's size, and its root window.
QSize screenSize();
Window rootWindow();
// Whether a window manager has announced itself on the screen.
bool windowManagerRunning();

// The window that holds the input focus.
Window focus();
// A window of another X client than the program: this process's own connection, which is not the
// program's. Made and mapped on first use.
Window otherProgramsWindow();
// Counts the key presses the server sends a window from now on, as it sends them to the window's
// own program too; how many so far.
void countKeyPresses(Window window);
int keyPressesCounted();
// Gives a window the keyboard, as a window manager does when it is clicked.
void giveKeyboard(Window window);
// Asks a window to close the way a window manager does when its close box is clicked.
void askToClose(Window window);
// Moves a top-level window, as a player dragging it by its title bar would.
void moveWindow(Window window, QPoint to);
// Resizes it from outside, as any client may where no window manager stands in between.
void resizeWindow(Window window, QSize size);
// Takes it off the screen and puts it back, as a window manager does to minimise and restore it.
void unmapWindow(Window window);
void mapWindow(Window window);

// The pointer, its buttons and the keys (X keysyms, such as 0xff0d for Return).
void moveTo(Window window, QPoint inside);
void press(Button button);
void release(Button button);
void click(Button button);
void pressKey(std::uint32_t keysym);
void releaseKey(std::uint32_t keysym);
void tapKey(std::uint32_t keysym);

// What is held down right now, as "button 1", "key 36"…; empty when nothing is.
QStringList heldInput();
// Lets go of everything heldInput names.
void releaseAll();

// Waits up to timeoutMs for condition; true once it holds. Longer than Qt's default, for a busy
// machine.
template <typename Condition>
bool waitFor(Condition condition, int timeoutMs = 10000) {
  return QTest::qWaitFor(condition, timeoutMs);
}

}  // namespace xsession
