/*
 * Checks that a cell stays pressed down exactly as long as the press on it lasts, for mouse,
 * keyboard, finger and assistive input. Each table row presses (2, 2), applies a list of events
 * such as a release, a mark or a new game, and compares the whole field with the game's record of
 * the held cell after every step. At the end it checks the cell's state and look, and that a press
 * which is over can no longer act through a late release.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board_setup.h"
#include "fake_window.h"
#include "game/field_input.h"

namespace {

using game::FieldInput;
using game::Presser;

// What happens after the press on (2, 2), in order.
enum class Then {
  ReleaseOn,     // the presser's release with (2, 2) under it
  ReleaseOff,    // the presser's release elsewhere
  MouseRelease,  // the left button comes up on (2, 2), whoever pressed
  Mark,          // a right click on (2, 2)
  OwnEnd,        // focus loss for a key, cancel for a finger, a lost capture for the mouse
  Box,           // a box opens, or the window is hidden
  NewGame,
  OtherPress,    // a press by another presser on (3, 2)
  LossElsewhere  // the middle button, pressed off the field, comes up on the bomb (1, 1)
};

// One row of the table. The steps in then run in order on the same game, so each meets what the
// earlier ones left behind.
struct Case {
  const char* name;
  Presser by;
  int before;  // the state of (2, 2) before the press
  std::vector<Then> then;
  int state;  // the state of (2, 2) at the end
  bool raised;
  const char* caption;
};

// Lets GoogleTest report a failing row by its name.
void PrintTo(const Case& c, std::ostream* os) {
  *os << c.name;
}

class HeldPressTest : public ::testing::TestWithParam<Case> {
 protected:
  FakeWindow window;
  game::Game game{window};
  FieldInput input{game, game, window};

  void SetUp() override { deal(game, window, kTopRowBoard); }

  // A whole right click; the mark changes on the way down.
  void mark(int i, int j) {
    input.FieldMouseDown(i, j, common::MouseButton::Right);
    input.FieldMouseUp(i, j, common::MouseButton::Right);
  }

  void apply(Then then, Presser by) {
    switch (then) {
      case Then::ReleaseOn:
        window.pointer = {2, 2};
        // Goes straight to the game with the row's own presser, so keyboard, finger and assistive
        // presses can be released too.
        game.release(by, true);
        break;
      case Then::ReleaseOff:
        // Cells are numbered from 1, so (0, 0) is no cell at all.
        window.pointer = {0, 0};
        game.release(by, false);
        break;
      case Then::MouseRelease:
        window.pointer = {2, 2};
        // Comes through the mouse handler whatever the row's presser is. A press held by a key
        // must survive it.
        input.FieldMouseUp(2, 2, common::MouseButton::Left);
        break;
      case Then::Mark:
        mark(2, 2);
        break;
      case Then::OwnEnd:
        // Ends the press of the named presser; the call without one, used for a box, ends it
        // whoever is pressing.
        game.letGo(by);
        break;
      case Then::Box:
        game.letGo();
        break;
      case Then::NewGame:
        deal(game, window, kTopRowBoard);
        break;
      case Then::OtherPress:
        // Picks a presser that differs from the row's own: the mouse against a key, a key against
        // anything else. The new press on (3, 2) must let (2, 2) rise.
        game.press(by == Presser::Keyboard ? Presser::Mouse : Presser::Keyboard, 3, 2);
        break;
      case Then::LossElsewhere:
        window.pointer = {1, 1};
        // A middle release uncovers without an earlier press on that cell, so the game is lost
        // while (2, 2) is still held.
        input.FieldMouseUp(1, 1, common::MouseButton::Middle);
        break;
    }
  }

  // A covered or "?" cell lies flat exactly while a press holds it, and a "!" never does; after a
  // loss the bombs lie flat and red, whatever they carry.
  std::string sunkWithoutReason() const {
    for (int i = 1; i <= 9; ++i) {
      for (int j = 1; j <= 9; ++j) {
        const int state = game.FieldState(i, j);
        // Uncovered cells may be flat or raised, depending on the button that opened them, so they
        // are not judged.
        if (state == game::kUncovered) continue;
        if (!game.GameRunning() && game.FieldContent(i, j) == game::kBomb) continue;
        const bool flat = state != game::kMarkedBomb && game.held(i, j);
        // raised and flat have to be opposites, so equal values mean a mismatch. A held "?" gives
        // flat = true and must not be raised; a held "!" gives flat = false and must be.
        if (window.cells(i, j).raised == flat) return FakeWindow::name(i, j);
      }
    }
    // An empty name tells the caller that the whole field fits.
    return "";
  }
};

TEST_P(HeldPressTest, TheCellIsDownExactlyWhileItsPressLasts) {
  const Case& c = GetParam();
  for (int step = 0; step < 3 && game.FieldState(2, 2) != c.before; ++step)
    mark(2, 2);
  ASSERT_EQ(game.FieldState(2, 2), c.before);
  // The press comes with the pointer on the cell; the steps move it as they need.
  window.pointer = {2, 2};
  game.press(c.by, 2, 2);
  EXPECT_EQ(sunkWithoutReason(), "") << "after the press";
  for (const Then then : c.then) {
    apply(then, c.by);
    EXPECT_EQ(sunkWithoutReason(), "") << "after step " << static_cast<int>(then);
  }
  EXPECT_EQ(game.FieldState(2, 2), c.state);
  EXPECT_EQ(window.cells(2, 2).raised, c.raised);
  EXPECT_EQ(window.cells(2, 2).caption, c.caption);

  // A release whose press has ended, in this game or the last, acts on nothing.
  if (!game.pressedBy(c.by)) {
    window.log.clear();
    window.pointer = {2, 2};
    // Both ways in are tried, the game's own release and the left button through the handler.
    // Neither may write to the window.
    game.release(c.by, true);
    input.FieldMouseUp(2, 2, common::MouseButton::Left);
    EXPECT_EQ(window.log, std::vector<std::string>{});
  }
}

using T = Then;
constexpr int kCovered = game::kCovered, kBang = game::kMarkedBomb, kUnsure = game::kMarkedUnsure,
              kUncovered = game::kUncovered;

// The last three values are state, raised and caption at the end. (2, 2) shows "4" when opened,
// for the bombs (1, 1), (2, 1), (3, 1) and (1, 3). A mark does not end a press: covered to "!"
// lets the cell rise, the next step to "?" sinks it again, and a release on it then uncovers it. A
// press begun on a "!" is held as well, so the cell sinks as soon as the mark becomes "?".
INSTANTIATE_TEST_SUITE_P(
    Presses, HeldPressTest,
    ::testing::Values(
        Case{
            "MouseReleasedOn", Presser::Mouse, kCovered, {T::MouseRelease}, kUncovered, false, "4"},
        Case{"MouseReleasedOff", Presser::Mouse, kCovered, {T::ReleaseOff}, kCovered, true, ""},
        Case{"UnsureReleasedOff", Presser::Mouse, kUnsure, {T::ReleaseOff}, kUnsure, true, "?"},
        Case{
            "UnsureReleasedOn", Presser::Keyboard, kUnsure, {T::ReleaseOn}, kUncovered, false, "4"},
        Case{"BangNeitherSinksNorUncovers",
             Presser::Mouse,
             kBang,
             {T::MouseRelease},
             kBang,
             true,
             "!"},
        Case{"MarkedBangRisesAtOnce", Presser::Mouse, kCovered, {T::Mark}, kBang, true, "!"},
        Case{"MarkedBangStaysUpAfterTheRelease",
             Presser::Mouse,
             kCovered,
             {T::Mark, T::MouseRelease},
             kBang,
             true,
             "!"},
        Case{"MarkedOnToUnsureSinksAgain",
             Presser::Keyboard,
             kCovered,
             {T::Mark, T::Mark},
             kUnsure,
             false,
             "?"},
        Case{"MarkedOnToUnsureThenReleasedOn",
             Presser::Keyboard,
             kCovered,
             {T::Mark, T::Mark, T::ReleaseOn},
             kUncovered,
             false,
             "4"},
        Case{"PressedOnABangMarkedToUnsure", Presser::Mouse, kBang, {T::Mark}, kUnsure, false, "?"},
        Case{"MarkedRoundToCovered",
             Presser::Finger,
             kCovered,
             {T::Mark, T::Mark, T::Mark},
             kCovered,
             false,
             ""},
        Case{"KeyboardLosesTheFocus", Presser::Keyboard, kCovered, {T::OwnEnd}, kCovered, true, ""},
        Case{"FingerCancelled", Presser::Finger, kUnsure, {T::OwnEnd}, kUnsure, true, "?"},
        Case{"MouseCaptureLost", Presser::Mouse, kCovered, {T::OwnEnd}, kCovered, true, ""},
        Case{"BoxOpens", Presser::Mouse, kCovered, {T::Box}, kCovered, true, ""},
        Case{"BoxOpensOverAKey", Presser::Keyboard, kUnsure, {T::Box}, kUnsure, true, "?"},
        Case{"NewGame", Presser::Keyboard, kCovered, {T::NewGame}, kCovered, true, ""},
        Case{"NewGameUnderTheMouse", Presser::Mouse, kCovered, {T::NewGame}, kCovered, true, ""},
        Case{
            "AnotherPressTakesOver", Presser::Mouse, kCovered, {T::OtherPress}, kCovered, true, ""},
        Case{"AMouseReleaseLeavesAKeysPress",
             Presser::Keyboard,
             kCovered,
             {T::MouseRelease},
             kCovered,
             false,
             ""},
        Case{"ALossElsewhere", Presser::Keyboard, kCovered, {T::LossElsewhere}, kCovered, true, ""},
        Case{"AnAssistiveClick",
             Presser::Assistive,
             kCovered,
             {T::ReleaseOn},
             kUncovered,
             false,
             "4"},
        Case{"FingerReleasedOff", Presser::Finger, kCovered, {T::ReleaseOff}, kCovered, true, ""}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
