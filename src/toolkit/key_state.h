#pragma once

#include <Qt>
#include <functional>

class QKeyEvent;
class QWidget;

namespace tk {

// Keys held down while the keyboard goes to another window: a box that opens or closes, the
// window hidden or shown again. Such a key repeats into the window that has the keyboard now, but
// it was pressed for the one before: until it has been let go, its presses do nothing. Watches the
// whole application; call once after it exists.
void watchKeys();

// Whether a press (or its shortcut's override) comes from a key held since before the keyboard
// last went to another window.
bool heldFromBefore(const QKeyEvent& press);

// A key that acts anywhere in window, but not for a key held from before.
void addShortcut(QWidget* window, Qt::Key key, std::function<void()> act);

}  // namespace tk
