#include "game/game.h"

#include <gtest/gtest.h>

#include "board_setup.h"
#include "fake_window.h"

using game::Game;

namespace {

class GameTest : public ::testing::Test {
 protected:
  FakeWindow window;
  Game game{window};

  void markBomb(int i, int j) { game.FieldState(i, j) = game::kMarkedBomb; }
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
  window.draws = {0, 0, 1, 0, 2, 0, 3, 0, 4, 0, 5, 0, 6, 0, 7, 0, 8, 0, 0, 1};
  window.timerOn = true;
  game.fb_neuClick();

  EXPECT_TRUE(game.GameRunning);
  EXPECT_FALSE(game.ClockStarted);
  EXPECT_EQ(game.BombsLeft, 10);
  EXPECT_FALSE(window.timerOn);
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

  EXPECT_TRUE(window.draws.empty());
  EXPECT_EQ(countBombs(), 10);
  for (int i = 1; i <= 9; ++i)
    EXPECT_EQ(game.FieldContent(i, 1), game::kBomb) << "column " << i;
  EXPECT_EQ(game.FieldContent(9, 9), game::kBomb);
  EXPECT_EQ(game.FieldContent(1, 2), 2);
  EXPECT_EQ(game.FieldContent(5, 2), 3);
  EXPECT_EQ(game.FieldContent(8, 8), 1);
}

struct CountCase {
  int i, j, expected;
};

class NeighbourCountTest : public GameTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(NeighbourCountTest, CountsOnlyNeighboursInsideTheField) {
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

TEST_F(GameTest, FillFromAnEmptyCornerUncoversInOrderAndStopsAtNumbers) {
  deal(game, window, kEmptyCorner);
  game.StartReveal(1, 1);

  const std::vector<std::string> expected = {"f1_1 flat",        "f1_1 caption ''",  "f2_1 flat",
                                             "f2_1 font colour", "f2_1 caption '1'", "f1_2 flat",
                                             "f1_2 font colour", "f1_2 caption '1'"};
  EXPECT_EQ(window.log, expected);
  EXPECT_EQ(window.cells(2, 1).fontColor, common::TColor::rgb(0, 0, 255));
  EXPECT_EQ(window.cells(1, 2).fontColor, common::TColor::rgb(0, 0, 255));
  EXPECT_EQ(game.FieldState(1, 1), game::kUncovered);
  EXPECT_EQ(game.FieldState(2, 1), game::kUncovered);
  EXPECT_EQ(game.FieldState(1, 2), game::kUncovered);
  EXPECT_EQ(game.FieldContent(2, 2), 2);
  EXPECT_EQ(game.FieldState(2, 2), game::kCovered);
  EXPECT_TRUE(window.cells(2, 2).raised);
}

// A "!" the fill uncovers gives its mark back to the counter, right after its caption; a "?"
// leaves the counter alone.
TEST_F(GameTest, FillUncoversMarkedCellsAndGivesBackTheirBangs) {
  struct Case {
    int mark;
    const char* caption;
    int bombsLeft;
    std::vector<std::string> log;
  } const cases[] = {
      {game::kMarkedBomb,
       "!",
       10,
       {"f1_1 flat", "f1_1 caption ''", "f2_1 flat", "f2_1 font colour", "f2_1 caption '1'",
        "counter '  10'", "f1_2 flat", "f1_2 font colour", "f1_2 caption '1'"}},
      {game::kMarkedUnsure,
       "?",
       9,
       {"f1_1 flat", "f1_1 caption ''", "f2_1 flat", "f2_1 font colour", "f2_1 caption '1'",
        "f1_2 flat", "f1_2 font colour", "f1_2 caption '1'"}},
  };
  for (const Case& c : cases) {
    deal(game, window, kEmptyCorner);
    game.FieldState(2, 1) = c.mark;
    window.cells(2, 1).caption = c.caption;
    game.BombsLeft = 9;
    window.bombCount = " 09";

    game.StartReveal(1, 1);

    EXPECT_EQ(game.FieldState(2, 1), game::kUncovered) << c.caption;
    EXPECT_EQ(window.cells(2, 1).caption, "1") << c.caption;
    EXPECT_EQ(game.BombsLeft, c.bombsLeft) << c.caption;
    EXPECT_EQ(window.log, c.log) << c.caption;
  }
}

TEST_F(GameTest, FillStartedAgainExpandsTheAreaAgain) {
  deal(game, window,
       {".........", ".........", ".........", ".........", ".........", ".........", ".........",
        "**.......", ".********"});
  game.StartReveal(1, 1);
  const std::vector<std::string> first = window.log;
  window.log.clear();
  game.StartReveal(1, 1);
  EXPECT_EQ(window.log, first);

  int uncovered = 0;
  for (int i = 1; i <= 9; ++i) {
    for (int j = 1; j <= 9; ++j)
      uncovered += game.FieldState(i, j) == game::kUncovered ? 1 : 0;
  }
  // The fill moves only orthogonally: (1, 9) is closed in by bombs, and (3, 8) touches the empty
  // area only diagonally.
  EXPECT_EQ(uncovered, 69);
  EXPECT_EQ(game.FieldState(1, 9), game::kCovered);
  EXPECT_EQ(game.FieldState(3, 8), game::kCovered);
}

TEST_F(GameTest, ShowAllBombsTurnsBombsFlatAndRedAndLeavesEverythingElse) {
  deal(game, window, kEmptyCorner);
  markBomb(3, 1);
  window.cells(3, 1).caption = "!";
  game.FieldState(1, 3) = game::kMarkedUnsure;
  window.cells(1, 3).caption = "?";
  markBomb(5, 5);  // no bomb there
  window.cells(5, 5).caption = "!";

  game.ShowAllBombs();

  EXPECT_FALSE(window.cells(3, 1).raised);
  EXPECT_EQ(window.cells(3, 1).color, common::colors::red);
  EXPECT_EQ(window.cells(3, 1).caption, "!");
  EXPECT_EQ(window.cells(1, 3).caption, "?");
  EXPECT_EQ(game.FieldState(3, 1), game::kMarkedBomb);
  EXPECT_TRUE(window.cells(5, 5).raised);
  EXPECT_EQ(window.cells(5, 5).color, common::colors::btnFace);
  EXPECT_EQ(window.cells(5, 5).caption, "!");
  int red = 0;
  for (int i = 1; i <= 9; ++i) {
    for (int j = 1; j <= 9; ++j)
      red += window.cells(i, j).color == common::colors::red ? 1 : 0;
  }
  EXPECT_EQ(red, 10);
}

struct WinCase {
  const char* name;
  int markedBombs;  // bombs carrying "!"
  int uncovered;    // cells without a bomb uncovered
  bool extraMark;   // a further "!" on a covered cell without a bomb
  bool won;
};

class CheckWinTest : public GameTest, public ::testing::WithParamInterface<WinCase> {};

TEST_P(CheckWinTest, NeedsEveryBombMarkedAndEveryOtherCellUncovered) {
  const WinCase c = GetParam();
  deal(game, window, kEmptyCorner);
  window.timerOn = true;
  int bombs = 0;
  int safe = 0;
  for (int i = 1; i <= 9; ++i) {
    for (int j = 1; j <= 9; ++j) {
      if (game.FieldContent(i, j) == game::kBomb) {
        if (bombs++ < c.markedBombs) markBomb(i, j);
      } else if (safe++ < c.uncovered) {
        game.FieldState(i, j) = game::kUncovered;
      } else if (c.extraMark) {
        markBomb(i, j);
      }
    }
  }

  game.CheckWin();

  EXPECT_EQ(!game.GameRunning, c.won);
  EXPECT_EQ(!window.timerOn, c.won);
  if (c.won) {
    ASSERT_EQ(window.messages.size(), 1u);
    EXPECT_EQ(window.messages[0], "Glückwunsch, Sie haben alle 10 Bomben richtig markiert!");
    EXPECT_EQ(window.log, (std::vector<std::string>{"timer off", "message"}));
  } else {
    EXPECT_TRUE(window.messages.empty());
  }
}

INSTANTIATE_TEST_SUITE_P(Boards, CheckWinTest,
                         ::testing::Values(WinCase{"AllMarkedAllUncovered", 10, 71, false, true},
                                           WinCase{"NineMarked", 9, 71, false, false},
                                           WinCase{"OneSafeCellCovered", 10, 70, false, false},
                                           WinCase{"AnExtraMarkOnASafeCell", 10, 70, true, false},
                                           WinCase{"NothingDone", 0, 0, false, false}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(GameTest, FontColoursOutliveANewGame) {
  deal(game, window,
       {"**.......", "*........", ".........", ".........", ".........", ".........", ".........",
        ".........", "..*******"});
  game.RevealField(2, 2);
  ASSERT_EQ(window.cells(2, 2).caption, "3");
  ASSERT_EQ(window.cells(2, 2).fontColor, common::TColor::rgb(255, 0, 0));

  deal(game, window, kEmptyCorner);
  EXPECT_EQ(window.cells(2, 2).caption, "");
  EXPECT_EQ(window.cells(2, 2).fontColor, common::TColor::rgb(255, 0, 0));
}

}  // namespace
