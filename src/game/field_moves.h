#pragma once

#include "game/held_press.h"

namespace game {

// The moves a hand makes on the field, whoever's hand it is: the mouse, the keys, a finger and
// assistive technology all play through these.
class FieldMoves {
 public:
  // A press holds its cell down until the same presser releases it, on the cell (which uncovers
  // it) or off it, or until it ends without a release.
  virtual void press(Presser by, int i, int j) = 0;
  virtual void release(Presser by, bool onCell) = 0;
  // A release that no press holds, as the middle button's: it acts on the cell it comes to.
  virtual void releaseOn(int i, int j, bool onCell) = 0;
  virtual void stepMark(int i, int j) = 0;
  virtual void letGo(Presser by) = 0;

 protected:
  ~FieldMoves() = default;
};

}  // namespace game
