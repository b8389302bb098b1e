#pragma once

namespace tk {

// Keeps the application on the accessibility bus when that bus ends and another takes its place
// (its launcher ended and was started again): Qt's bridge connects to a bus only once, so a screen
// reader started afterwards would not find the game. Call once the application exists, before
// anything has been made accessible.
void followAccessibilityBus();

}  // namespace tk
