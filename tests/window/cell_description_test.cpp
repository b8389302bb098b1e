#include "window/cell_description.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "game/board_setup.h"
#include "game/fake_window.h"
#include "game/field_input.h"
#include "qt_print.h"

namespace {

using common::MouseButton;

// Bombs in the top-left corner, (1, 1) to (3, 1) and (1, 2) to (3, 2), and four far off: a click
// on (9, 9) opens everything but them and the row under them.
constexpr Board kCornerBoard = {
    "***......", "***......", ".........", ".........", ".........",
    ".........", ".........", ".........", "*...*.*.*",
};

class NeighboursTest : public ::testing::Test {
 protected:
  FakeWindow window;
  game::Game game{window};
  game::FieldInput input{game, window};

  void SetUp() override { deal(game, window, kCornerBoard); }
  void click(int i, int j, MouseButton button) {
    window.pointer = {i, j};
    input.FieldMouseDown(i, j, button);
    input.FieldMouseUp(i, j, button);
  }
};

TEST_F(NeighboursTest, GroupsWhatLiesAroundByWhatItShows) {
  click(5, 4, MouseButton::Left);
  ASSERT_EQ(game.FieldState(2, 3), game::kUncovered);
  click(1, 2, MouseButton::Right);  // "!"
  click(3, 2, MouseButton::Right);
  click(3, 2, MouseButton::Right);  // "?"

  struct Case {
    int i, j;
    const char* told;
  } const cases[] = {
      {2, 3,
       "verdeckt: oben. markiert !: oben links. markiert ?: oben rechts. 2: rechts, links. leer: "
       "unten rechts, unten, unten links"},
      {5, 4,
       "1: oben links. leer: oben, oben rechts, rechts, unten rechts, unten, unten links, "
       "links"},
      // A corner has three neighbours.
      {1, 1, "verdeckt: rechts, unten rechts. markiert !: unten"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(window::describeNeighbours(game, c.i, c.j), QString::fromUtf8(c.told))
        << c.i << "," << c.j;
  }
}

TEST_F(NeighboursTest, AfterALossTheBombsAreToldAsBombs) {
  click(5, 4, MouseButton::Left);
  click(1, 1, MouseButton::Left);
  ASSERT_EQ(game.outcome(), game::Outcome::Lost);
  EXPECT_EQ(window::describeNeighbours(game, 1, 3),
            QStringLiteral("3: rechts. leer: unten rechts, unten. Bombe: oben, oben rechts"));
}

// A wall of bombs shuts the top-left corner off from the rest of the field.
constexpr Board kWallBoard = {
    "...*.....", "...*.....", "****.....", ".........", ".........",
    ".........", ".........", ".........", "*...*.*.*",
};

class OpenedTest : public NeighboursTest {
 protected:
  void SetUp() override { deal(game, window, kWallBoard); }
};

// Row by row, in column order; neighbours that show the same are one run; a cell open before the
// move is not told again, and a bomb between two cells parts their runs.
TEST_F(OpenedTest, TellsTheCellsAMoveOpenedRowByRow) {
  struct Case {
    std::vector<std::pair<int, int>> before;
    int i, j;
    const char* told;
  } const cases[] = {
      {{}, 1, 1, "Zeile 1: 1 bis 2 leer, 3: 2. Zeile 2: 1: 2, 2: 3"},
      {{}, 5, 1, "Zeile 1: 5: 2"},
      {{{5, 1}},
       9,
       1,
       "Zeile 1: 6 bis 9 leer. Zeile 2: 5: 3, 6 bis 9 leer. Zeile 3: 5: 2, 6 bis 9 leer. Zeile 4: "
       "1: 2, 2 bis 3: 3, 4: 2, 5: 1, 6 bis 9 leer. Zeile 5: 1 bis 9 leer. Zeile 6: 1 bis 9 leer. "
       "Zeile 7: 1 bis 9 leer. Zeile 8: 1 bis 2: 1, 3 leer, 4 bis 5: 1, 6: 2, 7: 1, 8: 2, 9: 1. "
       "Zeile 9: 2: 1, 3 leer, 4: 1"},
  };
  for (const Case& c : cases) {
    deal(game, window, kWallBoard);
    for (const auto& [i, j] : c.before)
      click(i, j, MouseButton::Left);
    const game::FieldGrid<bool> before = window::openCells(game);
    click(c.i, c.j, MouseButton::Left);
    EXPECT_EQ(window::describeOpened(game, before), QString::fromUtf8(c.told)) << c.i << "," << c.j;
  }
}

}  // namespace
