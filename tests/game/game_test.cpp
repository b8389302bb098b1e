/*
 * Tests the rules of the game itself: dealing the bombs, counting neighbours, the fill from an
 * empty cell, and how a game is won or lost. Boards come from deal() with a drawn-out layout, or
 * from numbers queued in window.draws when the dealing is the subject. Clicks and marks still go
 * through FieldInput, and results are read from the game's state and from the fake window's cells,
 * messages and log. The log comparisons fix the order of the window calls, so a change that
 * reorders them fails here even if the final picture is the same.
 */
#include "game/game.h"

#include <gtest/gtest.h>

#include "board_setup.h"
#include "fake_window.h"
#include "game/field_input.h"

using common::MouseButton;
using game::Game;

namespace {

// Unlike a fixture with a fixed board, this one deals nothing in SetUp; each test has to start its
// own game before it touches a cell.
class GameTest : public ::testing::Test {
 protected:
  FakeWindow window;
  Game game{window};
  game::FieldInput input{game, game, window};

  void SetUp() override { window.game = &game; }

  // Steps the mark of (i, j) until it is the one wanted.
  void markAs(int i, int j, int mark) {
    // The marks repeat after three steps, so two presses reach any of them. The limit matters for
    // an uncovered cell, where a right press does nothing and the loop would not end; the check
    // below then fails with the cell's name.
    for (int step = 0; step < 3 && game.FieldState(i, j) != mark; ++step)
      input.FieldMouseDown(i, j, MouseButton::Right);
    EXPECT_EQ(game.FieldState(i, j), mark) << FakeWindow::name(i, j);
  }
  // A left click with the pointer on the cell; the log keeps what its release did.
  void click(int i, int j) {
    window.pointer = {i, j};
    input.FieldMouseDown(i, j, MouseButton::Left);
    window.log.clear();
    input.FieldMouseUp(i, j, MouseButton::Left);
  }
  // Counts from the field contents, so marks and uncovered cells make no difference.
  int countBombs() const {
    int bombs = 0;
    for (int i = 1; i <= 9; ++i) {
      for (int j = 1; j <= 9; ++j)
        bombs += game.FieldContent(i, j) == game::kBomb ? 1 : 0;
    }
    return bombs;
  }
};

// Bombs at (3, 1) and (1, 3), none around them towards the middle: (1, 1) is an empty corner.
constexpr Board kEmptyCorner = {
    "..*......", ".........", "*........", ".........", "......***",
    ".........", "......***", ".........", "......*.*",
};

TEST_F(GameTest, NewGameResetsLabelsTimerAndEveryCell) {
  // Ten pairs of column and row, counted from 0: the whole top row, then (0, 1), which is cell (1,
  // 2). No pair repeats, so ten pairs place ten bombs.
  window.draws = {0, 0, 1, 0, 2, 0, 3, 0, 4, 0, 5, 0, 6, 0, 7, 0, 8, 0, 0, 1};
  // Set by hand, so that the check for a stopped clock can fail if the new game leaves it running.
  window.timerOn = true;
  game.fb_neuClick();

  EXPECT_EQ(game.outcome(), game::Outcome::Running);
  EXPECT_FALSE(game.ClockStarted());
  EXPECT_EQ(game.BombsLeft(), 10);
  EXPECT_EQ(game.seconds(), 0);
  EXPECT_FALSE(window.timerOn);
  // A new game's label has one blank before the 10, while the counter text for 10 after a mark is
  // taken back has two.
  EXPECT_EQ(window.bombCount, " 10");
  EXPECT_EQ(window.time, "000");
  for (int i = 1; i <= 9; ++i) {
    for (int j = 1; j <= 9; ++j) {
      EXPECT_TRUE(window.cells(i, j).raised);
      EXPECT_EQ(window.cells(i, j).caption, "");
      EXPECT_EQ(window.cells(i, j).color, common::colors::btnFace);
      EXPECT_EQ(game.FieldState(i, j), game::kCovered);
    }
  }
}

TEST_F(GameTest, DealDrawsColumnThenRowAndDrawsAgainOnACollision) {
  // The second pair names (1, 1) again and places nothing.
  window.draws = {0, 0, 0, 0, 1, 0, 2, 0, 3, 0, 4, 0, 5, 0, 6, 0, 7, 0, 8, 0, 8, 8};
  game.fb_neuClick();

  // All eleven pairs are used up: ten that place a bomb and the repeated one. A deal that counted
  // the repeat as placed would leave 8, 8 in the queue.
  EXPECT_TRUE(window.draws.empty());
  EXPECT_EQ(countBombs(), 10);
  for (int i = 1; i <= 9; ++i)
    EXPECT_EQ(game.FieldContent(i, 1), game::kBomb) << "column " << i;
  EXPECT_EQ(game.FieldContent(9, 9), game::kBomb);
  // (1, 2) touches the bombs (1, 1) and (2, 1), (5, 2) touches (4, 1) to (6, 1), and (8, 8)
  // touches only (9, 9). So the counts are made after the last bomb is placed, or kept up to date
  // with it.
  EXPECT_EQ(game.FieldContent(1, 2), 2);
  EXPECT_EQ(game.FieldContent(5, 2), 3);
  EXPECT_EQ(game.FieldContent(8, 8), 1);
}

// A cell and the count wanted for it, where -1 stands for a cell that is a bomb itself.
struct CountCase {
  int i, j, expected;
};

class NeighbourCountTest : public GameTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(NeighbourCountTest, CountsOnlyNeighboursInsideTheField) {
  // The bombs lie mostly along the edges, so the counts there depend on leaving out neighbours
  // beyond the field. For example, (9, 7) touches (9, 6) and (8, 8) and counts 2.
  deal(game, window,
       {".*......*", "**.......", ".........", "*........", ".....*...", "........*", ".........",
        "*......*.", "......*.."});
  const CountCase c = GetParam();
  EXPECT_EQ(game.CountNeighbourBombs(c.i, c.j), c.expected) << "(" << c.i << ", " << c.j << ")";
}

INSTANTIATE_TEST_SUITE_P(CornersEdgesAndBombs, NeighbourCountTest,
                         ::testing::Values(CountCase{1, 1, 3},   // corner, all three neighbours
                                           CountCase{9, 9, 1},   // corner, only (8, 8)
                                           CountCase{1, 9, 1},   // corner, only (1, 8)
                                           CountCase{8, 1, 1},   // top edge
                                           CountCase{9, 7, 2},   // right edge
                                           CountCase{1, 5, 1},   // left edge
                                           CountCase{5, 5, 1},   // inner cell
                                           CountCase{9, 1, -1},  // a bomb counts as a bomb
                                           CountCase{2, 2, -1}));

// The release of a click on an empty cell starts the clock, runs the fill and ends the cell empty.
TEST_F(GameTest, FillFromAnEmptyCornerUncoversInOrderAndStopsAtNumbers) {
  deal(game, window, kEmptyCorner);
  click(1, 1);

  // (1, 1) is opened by the fill, then its right neighbour, then the one below. Both are numbers,
  // so the fill ends there, and the click writes the empty caption of (1, 1) once more. An empty
  // cell gets no font colour of its own.
  const std::vector<std::string> expected = {
      "timer on",         "f1_1 flat", "f1_1 caption ''",  "f2_1 flat",        "f2_1 font colour",
      "f2_1 caption '1'", "f1_2 flat", "f1_2 font colour", "f1_2 caption '1'", "f1_1 caption ''"};
  EXPECT_EQ(window.log, expected);
  EXPECT_EQ(window.cells(2, 1).fontColor, common::TColor::rgb(0, 0, 255));
  EXPECT_EQ(window.cells(1, 2).fontColor, common::TColor::rgb(0, 0, 255));
  EXPECT_EQ(game.FieldState(1, 1), game::kUncovered);
  EXPECT_EQ(game.FieldState(2, 1), game::kUncovered);
  EXPECT_EQ(game.FieldState(1, 2), game::kUncovered);
  EXPECT_EQ(game.FieldContent(2, 2), 2);
  // (2, 2) touches the empty corner only diagonally, and the two numbers beside it do not pass the
  // fill on.
  EXPECT_EQ(game.FieldState(2, 2), game::kCovered);
  EXPECT_TRUE(window.cells(2, 2).raised);
}

// A "!" the fill uncovers gives its mark back to the counter, right after its caption; a "?"
// leaves the counter alone.
TEST_F(GameTest, FillUncoversMarkedCellsAndGivesBackTheirBangs) {
  struct Case {
    int mark;
    const char* caption;
    std::vector<std::string> log;
  } const cases[] = {
      {game::kMarkedBomb,
       "!",
       {"timer on", "f1_1 flat", "f1_1 caption ''", "f2_1 flat", "f2_1 font colour",
        "f2_1 caption '1'", "counter '  10'", "f1_2 flat", "f1_2 font colour", "f1_2 caption '1'",
        "f1_1 caption ''"}},
      {game::kMarkedUnsure,
       "?",
       {"timer on", "f1_1 flat", "f1_1 caption ''", "f2_1 flat", "f2_1 font colour",
        "f2_1 caption '1'", "f1_2 flat", "f1_2 font colour", "f1_2 caption '1'",
        "f1_1 caption ''"}},
  };
  for (const Case& c : cases) {
    deal(game, window, kEmptyCorner);
    // "!" takes the counter to 9, so the fill has to write 10 again; "?" has left it at 10, and
    // its expected log has no counter entry.
    markAs(2, 1, c.mark);
    ASSERT_EQ(window.cells(2, 1).caption, c.caption);
    click(1, 1);

    EXPECT_EQ(game.FieldState(2, 1), game::kUncovered) << c.caption;
    EXPECT_EQ(window.cells(2, 1).caption, "1") << c.caption;
    EXPECT_EQ(game.BombsLeft(), 10) << c.caption;
    EXPECT_EQ(window.log, c.log) << c.caption;
  }
}

TEST_F(GameTest, FillStartedAgainExpandsTheAreaAgain) {
  deal(game, window,
       {".........", ".........", ".........", ".........", ".........", ".........", ".........",
        "**.......", ".********"});
  click(1, 1);
  ASSERT_EQ(window.log.front(), "timer on");
  // The clock starts only with the first uncovering, so its entry is dropped before the two logs
  // are compared.
  const std::vector<std::string> first(window.log.begin() + 1, window.log.end());
  // The cell is open already, yet the click runs the whole fill again and repeats the same window
  // calls in the same order.
  click(1, 1);
  EXPECT_EQ(window.log, first);

  // The fill moves only orthogonally: (1, 9) is closed in by bombs, and (3, 8) touches the empty
  // area only diagonally.
  EXPECT_EQ(game.uncoveredCells(), 69);
  EXPECT_EQ(game.FieldState(1, 9), game::kCovered);
  EXPECT_EQ(game.FieldState(3, 8), game::kCovered);
}

TEST_F(GameTest, ALossShowsTheBombsFlatAndRedAndLeavesEverythingElse) {
  deal(game, window, kEmptyCorner);
  // One bomb marked rightly, one marked "?", and a wrong "!" on a safe cell: the loss must not
  // change any of these captions or the states behind them.
  markAs(3, 1, game::kMarkedBomb);
  markAs(1, 3, game::kMarkedUnsure);
  markAs(5, 5, game::kMarkedBomb);  // no bomb there

  // (9, 9) is a bomb without a mark, and hitting it ends the game.
  click(9, 9);

  EXPECT_EQ(game.outcome(), game::Outcome::Lost);
  EXPECT_EQ(window.messages, std::vector<std::string>{game::kLossMessage});
  EXPECT_EQ(window.cells(9, 9).caption, "X");
  EXPECT_FALSE(window.cells(3, 1).raised);
  EXPECT_EQ(window.cells(3, 1).color, common::colors::red);
  EXPECT_EQ(window.cells(3, 1).caption, "!");
  EXPECT_EQ(window.cells(1, 3).caption, "?");
  EXPECT_EQ(game.FieldState(3, 1), game::kMarkedBomb);
  EXPECT_TRUE(window.cells(5, 5).raised);
  EXPECT_EQ(window.cells(5, 5).color, common::colors::btnFace);
  EXPECT_EQ(window.cells(5, 5).caption, "!");
  // Counting the red cells over the whole field shows that the ten bombs are coloured and no safe
  // cell is, which the single checks above cannot.
  int red = 0;
  for (int i = 1; i <= 9; ++i) {
    for (int j = 1; j <= 9; ++j)
      red += window.cells(i, j).color == common::colors::red ? 1 : 0;
  }
  EXPECT_EQ(red, 10);
}

// How far the clicks go after the marks: (9, 1) lies between a bomb and a number, where no fill
// reaches it, so it can be left for last.
enum class Uncover { Nothing, AllBut91, All };

// The steps are carried out in the order of the fields: marks on bombs, the extra mark, then the
// clicks.
struct WinCase {
  const char* name;
  int markedBombs;  // bombs marked "!" first
  bool extraMark;   // then a "!" on (9, 1), which has no bomb
  Uncover uncover;  // then clicks on the cells without a bomb
  bool won;
};

// GoogleTest finds this overload through the type's namespace and prints the case by name in its
// reports, so it has to stay in the same namespace as WinCase.
void PrintTo(const WinCase& c, std::ostream* os) {
  *os << c.name;
}

class CheckWinTest : public GameTest, public ::testing::WithParamInterface<WinCase> {};

TEST_P(CheckWinTest, NeedsEveryBombMarkedAndEveryOtherCellUncovered) {
  const WinCase c = GetParam();
  deal(game, window, kTopRowBoard);
  int marked = 0;
  for (int i = 1; i <= 9; ++i) {
    for (int j = 1; j <= 9; ++j) {
      // marked goes up only at a bomb, since the left side is tested first. The walk goes down
      // each column in turn, so with nine wanted the last bomb, (9, 9), is left without a mark.
      if (game.FieldContent(i, j) == game::kBomb && marked++ < c.markedBombs) {
        markAs(i, j, game::kMarkedBomb);
      }
    }
  }
  // An eleventh mark takes the counter to -1, and it also keeps (9, 1) from being opened.
  if (c.extraMark) markAs(9, 1, game::kMarkedBomb);
  for (int i = 1; c.uncover != Uncover::Nothing && i <= 9; ++i) {
    for (int j = 1; j <= 9; ++j) {
      const bool last = i == 9 && j == 1;
      // Cells already opened by a fill are passed over, and (9, 1) is held back for the step after
      // the loops.
      if (game.FieldContent(i, j) != game::kBomb && game.FieldState(i, j) == game::kCovered &&
          !last) {
        click(i, j);
      }
    }
  }
  // In the winning case the marks are all set before this click, so the win has to be noticed when
  // a cell is uncovered and not just when one is marked.
  if (c.uncover == Uncover::All) click(9, 1);

  EXPECT_EQ(game.outcome(), c.won ? game::Outcome::Won : game::Outcome::Running);
  // The clock runs once any cell has been uncovered and stops again with a win; marks alone do not
  // start it.
  EXPECT_EQ(window.timerOn, c.uncover != Uncover::Nothing && !c.won);
  if (c.won) {
    EXPECT_EQ(window.messages, std::vector<std::string>{game::kWinMessage});
    ASSERT_GE(window.log.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(window.log.end() - 2, window.log.end()),
              (std::vector<std::string>{"timer off", "message"}));
  } else {
    EXPECT_TRUE(window.messages.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Boards, CheckWinTest,
    ::testing::Values(WinCase{"AllMarkedAllUncovered", 10, false, Uncover::All, true},
                      WinCase{"NineMarked", 9, false, Uncover::All, false},
                      WinCase{"OneSafeCellCovered", 10, false, Uncover::AllBut91, false},
                      WinCase{"AnExtraMarkOnASafeCell", 10, true, Uncover::AllBut91, false},
                      WinCase{"AllMarkedNothingUncovered", 10, false, Uncover::Nothing, false}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(GameTest, FontColoursOutliveANewGame) {
  deal(game, window,
       {"**.......", "*........", ".........", ".........", ".........", ".........", ".........",
        ".........", "..*******"});
  // (2, 2) touches (1, 1), (2, 1) and (1, 2), so it shows a red "3".
  click(2, 2);
  ASSERT_EQ(window.cells(2, 2).caption, "3");
  ASSERT_EQ(window.cells(2, 2).fontColor, common::TColor::rgb(255, 0, 0));

  // The new game clears the caption but does not touch the font colour, so whatever writes a
  // caption later has to set the colour it needs.
  deal(game, window, kEmptyCorner);
  EXPECT_EQ(window.cells(2, 2).caption, "");
  EXPECT_EQ(window.cells(2, 2).fontColor, common::TColor::rgb(255, 0, 0));
}

}  // namespace
