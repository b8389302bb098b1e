#pragma once

namespace tk {

// Tells assistive technology plainly why an action it asks for by index does nothing: the control
// is under an open box (the error names the box), or it offers no action of that index now (a
// field at rest after its game). Qt's own bridge to AT-SPI would answer that the object does not
// exist. Call when a box opens; the first call that finds the bridge on the accessibility bus puts
// the guard in front of it.
void guardActions();

}  // namespace tk
