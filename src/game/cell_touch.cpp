/*
 * Four phases decide what a touch event means, and each call returns the effect for the caller to
 * carry out.
 */
#include "game/cell_touch.h"

#include <utility>

namespace game {

using Effect = CellTouch::Effect;

Effect CellTouch::down() {
  phase_ = Phase::Pressing;
  return Effect::Press;
}

Effect CellTouch::movedOff() {
  // A marked touch stays Marked, so lifting it after a move still does nothing.
  if (phase_ == Phase::Pressing) phase_ = Phase::Spent;
  return Effect::None;
}

Effect CellTouch::heldLong() {
  if (phase_ != Phase::Pressing) return Effect::None;
  phase_ = Phase::Marked;
  return Effect::Mark;
}

Effect CellTouch::lifted() {
  return end(Effect::Release);
}

Effect CellTouch::cancelled() {
  return end(Effect::LetGo);
}

Effect CellTouch::end(Effect whilePressing) {
  // Resetting first means a second lift or cancel finds Up and yields None.
  switch (std::exchange(phase_, Phase::Up)) {
    case Phase::Pressing:
      return whilePressing;
    case Phase::Spent:
      return Effect::LetGo;
    case Phase::Up:
    case Phase::Marked:
      return Effect::None;
  }
  return Effect::None;
}

}  // namespace game
