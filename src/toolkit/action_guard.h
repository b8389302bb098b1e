#pragma once

namespace tk {

// Tells assistive technology plainly what an action it asks for by index did: the control is under
// an open box (the error names the box), it offers no action of that index now (a field at rest
// after its game), or, answered at the action's turn, that it acted or why it no longer could.
// Qt's own bridge to AT-SPI answers true at once, and that the object does not exist where it
// offers nothing. Call once the application exists: the guard goes in front of the bridge as soon
// as the bridge is on the accessibility bus, and stays there.
void guardActions();

}  // namespace tk
