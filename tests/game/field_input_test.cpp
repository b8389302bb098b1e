/*
 * Drives the real rules with mouse presses and releases on cells and compares what comes out at a
 * fake window. An event goes into the input object, which works on the game, and both answer
 * through the same window, which keeps each cell's look and an ordered log. Bombs lie where a
 * drawn board puts them, so counts and fills are known beforehand. The pointer is a plain value of
 * the fake that a test sets before a release, and clock ticks are direct calls, so no real time
 * passes. Tests empty the log between steps to compare the changes of one action alone.
 */
#include "game/field_input.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "board_setup.h"
#include "fake_window.h"
#include "game/formats.h"

namespace {

using common::MouseButton;
using game::FieldInput;

// The members depend on their order: the game is built on the window and the input on both, so
// each must be declared after what it refers to.
class FieldInputTest : public ::testing::Test {
 protected:
  FakeWindow window;
  game::Game game{window};
  FieldInput input{game, game, window};

  void SetUp() override {
    // Lets the fake note, at the moment a box opens, whether the game still ran and the timer was
    // on.
    window.game = &game;
    deal(game, window, kTopRowBoard);
  }

  // Leaves the pointer where it was, so a test that cares about the release position sets it
  // first.
  void press(int i, int j, MouseButton button) { input.FieldMouseDown(i, j, button); }
  void release(int i, int j, MouseButton button) { input.FieldMouseUp(i, j, button); }
  // Press and release with the pointer on the cell.
  void click(int i, int j, MouseButton button) {
    // The pointer stays on this cell afterwards; a later bare release elsewhere counts as off its
    // cell unless the test moves it.
    window.pointer = {i, j};
    press(i, j, button);
    release(i, j, button);
  }
  int state(int i, int j) const { return game.FieldState(i, j); }
  const FakeWindow::Cell& cell(int i, int j) { return window.cells(i, j); }
  // Needs a running game. A safe cell marked "!" stays covered, because a left click on it is
  // ignored.
  void uncoverEverySafeCell() {
    for (int i = 1; i <= 9; ++i) {
      for (int j = 1; j <= 9; ++j) {
        // The state is read afresh for each cell, since the fill from an earlier click may have
        // opened it already.
        if (game.FieldContent(i, j) != game::kBomb && state(i, j) != game::kUncovered) {
          click(i, j, MouseButton::Left);
        }
      }
    }
  }
  // One right press turns a covered cell into "!", so the bombs must be unmarked beforehand: one
  // already at "!" would step on to "?".
  void markEveryBomb() {
    for (int i = 1; i <= 9; ++i) {
      for (int j = 1; j <= 9; ++j) {
        if (game.FieldContent(i, j) == game::kBomb) press(i, j, MouseButton::Right);
      }
    }
  }
};

// The cases sit on both sides of each change of prefix: 10 has two blanks, 9 to 0 a blank and a
// zero, -1 to -9 a minus and a zero, and from -10 on the minus alone. -71 is the lowest count a
// board can reach, 10 bombs less 81 marks.
TEST(CounterText, ShowsTheMagnitudeBehindAPrefix) {
  struct Case {
    int n;
    const char* text;
  } const cases[] = {{10, "  10"}, {9, " 09"},  {1, " 01"},   {0, " 00"},
                     {-1, "-01"},  {-9, "-09"}, {-10, "-10"}, {-71, "-71"}};
  for (const Case& c : cases)
    EXPECT_EQ(game::counterText(c.n), c.text) << c.n;
}

// Shorter numbers are filled with zeros and longer ones grow instead of being cut. The last case
// is one above the largest 32-bit int, so the seconds must stay 64 bits wide all the way.
TEST(ClockText, HasAtLeastThreeDigits) {
  struct Case {
    std::int64_t m;
    const char* text;
  } const cases[] = {{1, "001"},     {9, "009"},       {10, "010"},
                     {99, "099"},    {100, "100"},     {999, "999"},
                     {1000, "1000"}, {12345, "12345"}, {2147483648, "2147483648"}};
  for (const Case& c : cases)
    EXPECT_EQ(game::clockText(c.m), c.text) << c.m;
}

// Each tick counts one second on; a new game puts the clock back to "000".
TEST_F(FieldInputTest, ClockShowsItsSecondsInItsFormat) {
  const std::pair<int, const char*> shown[] = {
      {1, "001"}, {9, "009"}, {10, "010"}, {99, "099"}, {100, "100"}, {999, "999"}, {1000, "1000"}};
  // The second round shows that a new game counts from zero again and does not go on from 1000.
  for (const bool again : {false, true}) {
    // (1, 2) is a number, so this starts the clock without opening an area or ending the game.
    click(1, 2, MouseButton::Left);
    ASSERT_TRUE(window.timerOn);
    int ticks = 0;
    for (const auto& [seconds, text] : shown) {
      // The tick count carries over between entries, so only the difference is ticked: from 10 to
      // 99 takes 89 calls. The entries must therefore ascend.
      for (; ticks < seconds; ++ticks)
        game.timerTimer();
      EXPECT_EQ(window.time, text) << again;
    }
    deal(game, window, kTopRowBoard);
    EXPECT_EQ(window.time, "000");
  }
}

// Only "!" takes one off the counter: it goes 10, 9, 10, 10. The last step changes no number, yet
// the counter is still written.
TEST_F(FieldInputTest, MarkCycleStepsCoveredBangQuestionCovered) {
  struct Step {
    const char* caption;
    int state, bombsLeft;
    const char* counter;
  } const steps[] = {{"!", 1, 9, " 09"}, {"?", 2, 10, "  10"}, {"", 0, 10, "  10"}};
  for (const Step& s : steps) {
    window.log.clear();
    press(4, 4, MouseButton::Right);
    EXPECT_EQ(cell(4, 4).caption, s.caption);
    EXPECT_EQ(state(4, 4), s.state);
    EXPECT_EQ(game.BombsLeft(), s.bombsLeft);
    EXPECT_EQ(window.bombCount, s.counter);
    EXPECT_EQ(cell(4, 4).fontColor, common::colors::black);
    EXPECT_TRUE(cell(4, 4).raised);
    // The whole log is compared, so a mark press must also leave the cell's raised look untouched.
    EXPECT_EQ(window.log, (std::vector<std::string>{"f4_4 caption '" + std::string(s.caption) + "'",
                                                    "f4_4 font colour",
                                                    "counter '" + std::string(s.counter) + "'"}));
  }
}

TEST_F(FieldInputTest, MarkPressOnAnUncoveredCellDoesNothing) {
  click(2, 2, MouseButton::Left);
  ASSERT_EQ(state(2, 2), game::kUncovered);
  window.log.clear();
  press(2, 2, MouseButton::Right);
  release(2, 2, MouseButton::Right);
  EXPECT_TRUE(window.log.empty());
}

// Marks run down column after column: the first is (1, 1), the tenth (2, 1), the last (9, 9). When
// the counter passes 0 at the tenth mark, only (1, 1), (1, 3) and (2, 1) of the marked cells are
// bombs, so no win stops the run.
TEST_F(FieldInputTest, CounterGoesBelowZeroInItsFormat) {
  const std::pair<int, const char*> marks[] = {{11, "-01"}, {19, "-09"}, {20, "-10"}, {81, "-71"}};
  int marked = 0;
  for (const auto& [count, text] : marks) {
    for (; marked < count; ++marked)
      press(marked / 9 + 1, marked % 9 + 1, MouseButton::Right);
    EXPECT_EQ(window.bombCount, text) << count << " marks";
    EXPECT_EQ(window.bombCountShown, 10 - count) << count << " marks";
  }
  EXPECT_EQ(game.BombsLeft(), -71);
}

// Ten marks bring the counter to 0 and test for a win, which comes only when they are the bombs.
TEST_F(FieldInputTest, TenMarksWinOnlyWhenTheyAreTheBombs) {
  // (9, 1) lies between a bomb and a number, where no fill reaches it: the wrong mark stays.
  press(9, 1, MouseButton::Right);
  // Opens all the safe cells but (9, 1), whose "!" makes the left click do nothing.
  uncoverEverySafeCell();
  // Eight bombs here and (1, 3) next make nine right marks; with the wrong one that is ten, so the
  // counter shows 0 without a win.
  for (int i = 1; i <= 8; ++i)
    press(i, 1, MouseButton::Right);
  press(1, 3, MouseButton::Right);
  EXPECT_EQ(window.bombCount, " 00");
  EXPECT_TRUE(window.messages.empty());

  // The wrong mark goes ("?", then none), the cell is uncovered, the tenth bomb is marked.
  press(9, 1, MouseButton::Right);
  press(9, 1, MouseButton::Right);
  // The last safe cell opens here while only nine bombs are marked, so uncovering alone brings no
  // win.
  click(9, 1, MouseButton::Left);
  ASSERT_EQ(state(9, 1), game::kUncovered);
  ASSERT_TRUE(window.messages.empty());
  press(9, 9, MouseButton::Right);
  EXPECT_EQ(window.bombCount, " 00");
  ASSERT_EQ(window.messages.size(), 1u);
  EXPECT_EQ(window.messages[0], game::kWinMessage);
  EXPECT_FALSE(game.GameRunning());
  EXPECT_FALSE(window.timerOn);
  // These values were taken as the box opened, so they prove that the game and the clock had
  // stopped before the message, not merely after it.
  ASSERT_EQ(window.atMessages.size(), 1u);
  EXPECT_FALSE(window.atMessages[0].gameRunning);
  EXPECT_FALSE(window.atMessages[0].timerOn);
}

// A "!" that a fill uncovers gives its mark back to the counter, so the tenth right mark wins at
// once.
TEST_F(FieldInputTest, AMarkThatAFillSwallowsDoesNotHoldTheWinBack) {
  // If the fill kept this mark, the counter would reach 0 at the ninth bomb and -1 at the tenth,
  // and the win test at 0 would come too early.
  click(3, 2, MouseButton::Right);
  ASSERT_EQ(window.bombCount, " 09");
  click(5, 5, MouseButton::Left);
  ASSERT_EQ(state(3, 2), game::kUncovered);
  EXPECT_EQ(game.BombsLeft(), 10);
  EXPECT_EQ(window.bombCount, "  10");
  uncoverEverySafeCell();
  markEveryBomb();
  EXPECT_EQ(window.bombCount, " 00");
  ASSERT_EQ(window.messages.size(), 1u);
  EXPECT_EQ(window.messages[0], game::kWinMessage);
  EXPECT_FALSE(game.GameRunning());
}

TEST_F(FieldInputTest, LeftClickSinksThenUncoversAndStartsTheClockOnce) {
  window.pointer = {1, 2};
  press(1, 2, MouseButton::Left);
  EXPECT_FALSE(cell(1, 2).raised);
  EXPECT_FALSE(window.timerOn);
  // Dropping the press's entries leaves only the release's: the clock starts first, then the
  // colour is set before the caption. The cell is flat already, so no look is logged.
  window.log.clear();
  release(1, 2, MouseButton::Left);
  EXPECT_EQ(window.log,
            (std::vector<std::string>{"timer on", "f1_2 font colour", "f1_2 caption '3'"}));
  EXPECT_EQ(cell(1, 2).fontColor, common::TColor::rgb(255, 0, 0));
  EXPECT_TRUE(game.ClockStarted());

  window.log.clear();
  click(2, 2, MouseButton::Left);
  EXPECT_EQ(window.log.front(), "f2_2 flat");  // no second "timer on"
  EXPECT_EQ(std::count(window.log.begin(), window.log.end(), "timer on"), 0);
}

TEST_F(FieldInputTest, EmptyCellOpensItsAreaAndEndsEmpty) {
  click(5, 5, MouseButton::Left);
  EXPECT_EQ(state(5, 5), game::kUncovered);
  EXPECT_EQ(cell(5, 5).caption, "");
  // The clicked cell's caption is written last, after the fill has dealt with the others.
  EXPECT_EQ(window.log.back(), "f5_5 caption ''");
  EXPECT_EQ(state(9, 5), game::kUncovered);
  EXPECT_EQ(state(9, 1), game::kCovered);
}

TEST_F(FieldInputTest, ReleaseOffTheCellRaisesItAgain) {
  for (const bool unsure : {false, true}) {
    if (unsure) {
      // Two presses take the covered cell through "!" to "?". The first round has to leave it
      // covered for this to work.
      press(2, 2, MouseButton::Right);
      press(2, 2, MouseButton::Right);
    }
    window.pointer = {2, 2};
    press(2, 2, MouseButton::Left);
    EXPECT_FALSE(cell(2, 2).raised);
    window.pointer = {3, 2};
    release(2, 2, MouseButton::Left);
    EXPECT_TRUE(cell(2, 2).raised);
    EXPECT_EQ(state(2, 2), unsure ? game::kMarkedUnsure : game::kCovered);
    EXPECT_EQ(cell(2, 2).caption, unsure ? "?" : "");
    EXPECT_FALSE(window.timerOn);
    EXPECT_FALSE(game.ClockStarted());
  }
  // Only where the pointer is at the release counts: pressed while it was off, released back on
  // the cell, and uncovered after all.
  window.pointer = {3, 2};
  // The cell still shows "?" from the second round, so this also shows that a left click uncovers
  // a "?".
  press(2, 2, MouseButton::Left);
  window.pointer = {2, 2};
  release(2, 2, MouseButton::Left);
  EXPECT_EQ(state(2, 2), game::kUncovered);
}

// An uncovered cell is flat already; a left press and a release off it leave it so.
TEST_F(FieldInputTest, ReleaseOffAnUncoveredCellLeavesItFlat) {
  click(1, 2, MouseButton::Left);
  ASSERT_EQ(state(1, 2), game::kUncovered);
  window.log.clear();
  press(1, 2, MouseButton::Left);
  window.pointer = {2, 2};
  release(1, 2, MouseButton::Left);
  EXPECT_FALSE(cell(1, 2).raised);
  EXPECT_EQ(cell(1, 2).caption, "3");
  EXPECT_EQ(state(1, 2), game::kUncovered);
  EXPECT_EQ(window.log, std::vector<std::string>{"f1_2 flat"});  // the press; the release nothing
}

// Each count shows in its own colour: a cell with k of its neighbours' bombs, for k from 1 to 8.
TEST_F(FieldInputTest, EveryCountShowsInItsColour) {
  const common::TColor colours[] = {
      common::TColor::rgb(0, 0, 255), common::TColor::rgb(0, 128, 0),
      common::TColor::rgb(255, 0, 0), common::TColor::rgb(0, 0, 128),
      common::TColor::rgb(128, 0, 0), common::TColor::rgb(0, 128, 128),
      common::TColor::rgb(0, 0, 0),   common::TColor::rgb(128, 128, 128)};
  // The ring of neighbours around (5, 5); the first k of them become bombs.
  const std::pair<int, int> around[] = {{4, 4}, {5, 4}, {6, 4}, {6, 5},
                                        {6, 6}, {5, 6}, {4, 6}, {4, 5}};
  for (int k = 1; k <= 8; ++k) {
    std::array<std::string, 9> rows;
    rows.fill(".........");
    for (int n = 0; n < k; ++n) {
      rows[static_cast<std::size_t>(around[n].second - 1)]
          [static_cast<std::size_t>(around[n].first - 1)] = '*';
    }
    // The other bombs far from (5, 5), on the top and bottom rows.
    for (int n = k; n < 10; ++n)
      rows[n % 2 == 0 ? 0 : 8][static_cast<std::size_t>(n / 2)] = '*';
    // The board only views the strings in rows, so rows must live until the deal is done.
    Board board;
    for (std::size_t r = 0; r < 9; ++r)
      board[r] = rows[r];
    deal(game, window, board);
    click(5, 5, MouseButton::Left);
    EXPECT_EQ(cell(5, 5).caption, std::to_string(k));
    EXPECT_EQ(cell(5, 5).fontColor, colours[k - 1]) << k;
  }
}

// The empty log covers both halves of the click: the press does not sink the cell and the release
// does not uncover it.
TEST_F(FieldInputTest, LeftClickOnABangDoesNothing) {
  press(2, 2, MouseButton::Right);
  window.log.clear();
  click(2, 2, MouseButton::Left);
  EXPECT_TRUE(window.log.empty());
  EXPECT_EQ(state(2, 2), game::kMarkedBomb);
  EXPECT_FALSE(game.ClockStarted());
}

TEST_F(FieldInputTest, FirstUncoveringABombLosesWithTheClockAtZero) {
  window.pointer = {1, 1};
  press(1, 1, MouseButton::Left);
  window.log.clear();
  release(1, 1, MouseButton::Left);

  // No tick has come, since the clock is switched on and off again within this one release.
  EXPECT_EQ(window.time, "000");
  EXPECT_FALSE(window.timerOn);
  EXPECT_FALSE(game.GameRunning());
  EXPECT_EQ(cell(1, 1).caption, "X");
  ASSERT_EQ(window.messages.size(), 1u);
  EXPECT_EQ(window.messages[0],
            "Dieses Feld war vermient! Klicken Sie auf \"Neu\" für ein weiteres Spiel.");
  // "X" in the window text colour, then the bombs flat and red, clock off, message.
  ASSERT_GE(window.log.size(), 5u);
  // Only the two ends of the log are fixed. The order in which the bombs between them turn flat
  // and red is left open after the first, (1, 1).
  EXPECT_EQ(window.log[0], "timer on");
  EXPECT_EQ(window.log[1], "f1_1 font colour");
  EXPECT_EQ(window.log[2], "f1_1 caption 'X'");
  EXPECT_EQ(window.log[3], "f1_1 flat");
  EXPECT_EQ(window.log[window.log.size() - 2], "timer off");
  EXPECT_EQ(window.log.back(), "message");
  EXPECT_EQ(cell(1, 1).fontColor, common::colors::windowText);
  for (int i = 1; i <= 8; ++i)
    EXPECT_EQ(cell(i, 1).color, common::colors::red);
  ASSERT_EQ(window.atMessages.size(), 1u);
  EXPECT_FALSE(window.atMessages[0].gameRunning);
  EXPECT_FALSE(window.atMessages[0].timerOn);
}

// A cell that showed a red "3" in an earlier game would hide a red "X" on its red fill.
TEST_F(FieldInputTest, TheHitBombsXShowsWhateverColourTheCellHadBefore) {
  // Both boards hold ten bombs, 3 + 7 here and 1 + 9 below, and (2, 2) changes from a number to a
  // bomb.
  deal(game, window,
       {"..*......", "..*......", "..*......", ".........", ".........", ".........", ".........",
        ".........", "*******.."});
  click(2, 2, MouseButton::Left);
  ASSERT_EQ(cell(2, 2).fontColor, common::TColor::rgb(255, 0, 0));  // (2, 2) counts 3
  deal(game, window,
       {".........", ".*.......", ".........", ".........", "*********", ".........", ".........",
        ".........", "........."});
  click(2, 2, MouseButton::Left);
  EXPECT_EQ(cell(2, 2).caption, "X");
  EXPECT_EQ(cell(2, 2).color, common::colors::red);
  EXPECT_EQ(cell(2, 2).fontColor, common::colors::windowText);
}

TEST_F(FieldInputTest, EveryPressAndReleaseIsIgnoredAfterTheGameEnds) {
  for (const bool won : {false, true}) {
    deal(game, window, kTopRowBoard);
    if (won) {
      uncoverEverySafeCell();
      markEveryBomb();
      // Messages pile up across deals, so the last one is read; the first round left a loss
      // message.
      ASSERT_EQ(window.messages.back(), game::kWinMessage);
    } else {
      click(1, 1, MouseButton::Left);
    }
    window.log.clear();
    for (const MouseButton b : {MouseButton::Left, MouseButton::Right, MouseButton::Middle}) {
      // In a running game a left press logs "flat" even on an uncovered cell, so an empty log
      // shows that the ended game is what stops it.
      click(2, 2, b);
      click(1, 1, b);
    }
    EXPECT_TRUE(window.log.empty());
  }
}

// One starting state of (1, 2) and what a middle click makes of it. A middle press does not sink
// the cell, so one uncovered this way stays raised, while one uncovered by the left button is
// flat.
struct MiddleCase {
  const char* name;
  int before;           // state before the click
  int after;            // state after it
  const char* caption;  // caption after it
  bool raised;          // look after it
};

class MiddleClickTest : public FieldInputTest, public ::testing::WithParamInterface<MiddleCase> {};

TEST_P(MiddleClickTest, StepsTheMarkOnTheWayDownAndUncoversOnTheWayUp) {
  const MiddleCase c = GetParam();
  // (1, 2) counts 3 bombs.
  for (int step = 0; step < 3 && state(1, 2) != c.before; ++step) {
    if (c.before == game::kUncovered) {
      click(1, 2, MouseButton::Left);
    } else {
      press(1, 2, MouseButton::Right);
    }
  }
  ASSERT_EQ(state(1, 2), c.before);
  // The press steps the mark and the release uncovers unless the cell now shows "!". So covered
  // becomes "!" and stays, "!" becomes "?" and opens, and "?" becomes unmarked and opens.
  click(1, 2, MouseButton::Middle);
  EXPECT_EQ(state(1, 2), c.after);
  EXPECT_EQ(cell(1, 2).caption, c.caption);
  EXPECT_EQ(cell(1, 2).raised, c.raised);
}

// The last argument turns each case's name into the end of its test name, so names must be unique
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cells, MiddleClickTest,
    ::testing::Values(MiddleCase{"Covered", game::kCovered, game::kMarkedBomb, "!", true},
                      MiddleCase{"Bang", game::kMarkedBomb, game::kUncovered, "3", true},
                      MiddleCase{"Question", game::kMarkedUnsure, game::kUncovered, "3", true},
                      MiddleCase{"Uncovered", game::kUncovered, game::kUncovered, "3", false}),
    [](const auto& param) { return std::string(param.param.name); });

// The release names another cell than the press, which shows that the press leaves no hold on the
// cell it marked.
TEST_F(FieldInputTest, MiddleReleaseUncoversTheCellItLandsOn) {
  press(4, 4, MouseButton::Middle);  // steps the mark of the cell it took
  window.pointer = {2, 2};
  release(2, 2, MouseButton::Middle);
  EXPECT_EQ(state(4, 4), game::kMarkedBomb);
  EXPECT_EQ(state(2, 2), game::kUncovered);
}

// The middle button's release uncovers as the left one does, a bomb too: the game is lost, the
// bombs show red and the loss box opens, whether the press marked the cell on its way down ("!"
// became "?") or was made on another cell.
TEST_F(FieldInputTest, AMiddleReleaseOnABombLosesTheGame) {
  for (const bool pressedElsewhere : {false, true}) {
    deal(game, window, kTopRowBoard);
    click(5, 5, MouseButton::Left);  // the clock runs
    press(2, 1, MouseButton::Right);
    ASSERT_EQ(state(2, 1), game::kMarkedBomb);
    // A new deal keeps old messages, and the check at the end expects exactly one.
    window.messages.clear();
    // Pressed on the bomb, this steps "!" to "?" itself. The other place, (5, 6), was opened by
    // the fill from (5, 5), so the press changes no mark there.
    press(pressedElsewhere ? 5 : 2, pressedElsewhere ? 6 : 1, MouseButton::Middle);
    window.pointer = {2, 1};
    // Without this the bomb would still show "!", and the release would leave it covered.
    if (pressedElsewhere) press(2, 1, MouseButton::Right);  // "!" to "?"
    release(2, 1, MouseButton::Middle);
    EXPECT_EQ(state(2, 1), game::kUncovered) << pressedElsewhere;
    EXPECT_EQ(cell(2, 1).caption, "X") << pressedElsewhere;
    EXPECT_FALSE(game.GameRunning()) << pressedElsewhere;
    EXPECT_FALSE(window.timerOn) << pressedElsewhere;
    for (int i = 1; i <= 8; ++i)
      EXPECT_EQ(cell(i, 1).color, common::colors::red) << pressedElsewhere << " " << i;
    EXPECT_EQ(window.messages, std::vector<std::string>{std::string(game::kLossMessage)})
        << pressedElsewhere;
  }
}

TEST_F(FieldInputTest, RightReleaseIsIgnored) {
  // The pointer is on the covered cell that is released, where a left or middle release would
  // uncover it.
  window.pointer = {2, 2};
  press(4, 4, MouseButton::Right);
  window.log.clear();
  release(2, 2, MouseButton::Right);
  EXPECT_TRUE(window.log.empty());
}

}  // namespace
