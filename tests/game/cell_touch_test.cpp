/*
 * Plays scripted finger gestures into a CellTouch and compares the effect returned by each call
 * with the expected list. The gestures are rows of one table, so a new case needs only a new row.
 */
#include "game/cell_touch.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using game::CellTouch;
using Effect = CellTouch::Effect;

enum class Finger { Down, MovedOff, HeldLong, Lifted, Cancelled };

// The two lists run in parallel, one effect for each finger event. An event that does nothing
// still needs its None, since the comparison covers length and order.
struct Gesture {
  const char* name;
  std::vector<Finger> fingers;
  std::vector<Effect> effects;
};

class CellTouchTest : public ::testing::TestWithParam<Gesture> {};

TEST_P(CellTouchTest, HasTheEffectsOfTheMouseButtons) {
  // A new object for each gesture, so no press or mark carries over from another row.
  CellTouch touch;
  std::vector<Effect> effects;
  for (const Finger finger : GetParam().fingers) {
    switch (finger) {
      case Finger::Down:
        effects.push_back(touch.down());
        break;
      case Finger::MovedOff:
        effects.push_back(touch.movedOff());
        break;
      case Finger::HeldLong:
        effects.push_back(touch.heldLong());
        break;
      case Finger::Lifted:
        effects.push_back(touch.lifted());
        break;
      case Finger::Cancelled:
        effects.push_back(touch.cancelled());
        break;
    }
  }
  EXPECT_EQ(effects, GetParam().effects);
}

using F = Finger;
using E = Effect;
// A mark uses up the press: in the long-press row, Down gives Press and the first HeldLong gives
// Mark, then the second HeldLong and the lift both give None instead of a second Mark or a
// Release. The names become test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Gestures, CellTouchTest,
    ::testing::Values(
        Gesture{"ATapIsALeftClick", {F::Down, F::Lifted}, {E::Press, E::Release}},
        Gesture{"ALongPressMarksOnceAndLiftingDoesNothing",
                {F::Down, F::HeldLong, F::HeldLong, F::Lifted},
                {E::Press, E::Mark, E::None, E::None}},
        Gesture{"AFingerMovedOffLetsGoWhenLifted",
                {F::Down, F::MovedOff, F::Lifted},
                {E::Press, E::None, E::LetGo}},
        Gesture{"AFingerMovedOffMarksNothing",
                {F::Down, F::MovedOff, F::HeldLong, F::Lifted},
                {E::Press, E::None, E::None, E::LetGo}},
        Gesture{"MovingOffAfterTheMarkChangesNothing",
                {F::Down, F::HeldLong, F::MovedOff, F::Lifted},
                {E::Press, E::Mark, E::None, E::None}},
        Gesture{"ACancelledPressLetsGo", {F::Down, F::Cancelled}, {E::Press, E::LetGo}},
        Gesture{"ACancelAfterTheMarkDoesNothing",
                {F::Down, F::HeldLong, F::Cancelled},
                {E::Press, E::Mark, E::None}},
        Gesture{"AfterTheLiftEverythingIsQuiet",
                {F::Down, F::Lifted, F::HeldLong, F::MovedOff, F::Lifted, F::Cancelled},
                {E::Press, E::Release, E::None, E::None, E::None, E::None}},
        Gesture{"ANewTouchStartsAfresh",
                {F::Down, F::HeldLong, F::Lifted, F::Down, F::Lifted},
                {E::Press, E::Mark, E::None, E::Press, E::Release}}),
    [](const ::testing::TestParamInfo<Gesture>& gesture) { return gesture.param.name; });

}  // namespace
