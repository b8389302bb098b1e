#pragma once

namespace platform {

// Where no session bus is named, libdbus starts one for the X display through dbus-launch. Where
// dbus-launch cannot note the new bus's address in the home folder (HOME missing, or a file), it
// stops the bus again and fails, but only after waiting 3 s. Whether that is what would happen
// now: no session bus named or at its usual place, the home folder of no use, and no bus started
// for the display already.
bool autolaunchCannotSucceed();

}  // namespace platform
