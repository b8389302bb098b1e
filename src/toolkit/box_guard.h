#pragma once

namespace tk {

// While a box is open, assistive technology that asks a control under it to act (by an action's
// index, or for the keyboard's focus) gets an error that names the box. Qt's own bridge to AT-SPI
// offers no action there and would answer that the object does not exist. Call when a box opens;
// the first call that finds the bridge on the accessibility bus puts the guard in front of it.
void guardActionsUnderBoxes();

}  // namespace tk
