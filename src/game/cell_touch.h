#pragma once

namespace game {

// What one finger on a cell means. Put down, it presses the cell as the left button does; lifted
// on the cell, it releases there, so a tap is a left click. Held still until the long press, it
// lets go of that press and steps the mark at once, and lifting it later does nothing more. Moved
// off its cell, it is spent: lifting it lets go, as a left press dragged off does.
class CellTouch {
 public:
  enum class Effect {
    None,
    Press,    // the left button's press on the cell
    Release,  // the left button's release on the cell
    LetGo,    // the left button's release off the cell
    Mark,     // LetGo, then a right click on the cell
  };

  Effect down();
  Effect movedOff();
  Effect heldLong();
  Effect lifted();
  // The window system took the touch away.
  Effect cancelled();

 private:
  enum class Phase { Up, Pressing, Spent, Marked };
  Effect end(Effect whilePressing);

  Phase phase_ = Phase::Up;
};

}  // namespace game
