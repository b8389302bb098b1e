#pragma once

namespace game {

// Who holds a cell down the way the left mouse button does.
enum class Presser { Mouse, Keyboard, Finger, Assistive };

// The one press that holds a cell down, and who made it. There is never more than one.
struct HeldPress {
  Presser by;
  int i;
  int j;
};

}  // namespace game
