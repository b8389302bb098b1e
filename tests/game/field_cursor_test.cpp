/*
 * Checks the keyboard cursor in two ways: plain moves, which depend on the edges alone, and jumps,
 * which also depend on the state of the cells. The jump test first plays a real game through
 * FieldInput on a FakeWindow, then walks one cursor over the result. Columns and rows count from 1
 * to 9.
 */
#include "game/field_cursor.h"

#include <gtest/gtest.h>

#include <vector>

#include "board_setup.h"
#include "fake_window.h"
#include "game/field_input.h"

namespace {

using game::CursorMove;

// The column and row are where the cursor stands after all the moves; the steps between are not
// checked.
struct Walk {
  const char* name;
  std::vector<CursorMove> moves;
  int column;
  int row;
};

class FieldCursorTest : public ::testing::TestWithParam<Walk> {};

TEST_P(FieldCursorTest, EndsOnTheExpectedCell) {
  game::FieldCursor cursor;
  for (const CursorMove m : GetParam().moves)
    cursor.move(m);
  EXPECT_EQ(cursor.column(), GetParam().column);
  EXPECT_EQ(cursor.row(), GetParam().row);
}

using enum CursorMove;
// Twelve moves overshoot on purpose: from column 1, eight reach column 9 and the other four must
// leave the cursor there.
INSTANTIATE_TEST_SUITE_P(
    Walks, FieldCursorTest,
    ::testing::Values(Walk{"StartsInTheTopLeftCorner", {}, 1, 1},
                      Walk{"StopsAtTheTopAndLeftEdges", {Left, Up, Left}, 1, 1},
                      Walk{"StepsOneCellAtATime", {Right, Right, Down}, 3, 2},
                      Walk{"StopsAtTheRightEdge", std::vector<CursorMove>(12, Right), 9, 1},
                      Walk{"StopsAtTheBottomEdge", std::vector<CursorMove>(12, Down), 1, 9},
                      Walk{"HomeAndEndStayInTheRow", {Down, Down, Right, RowEnd}, 9, 3},
                      Walk{"HomeGoesToTheRowsFirstCell", {Down, Right, Right, RowStart}, 1, 2},
                      Walk{"FieldEndIsTheLastCell", {Right, FieldEnd}, 9, 9},
                      Walk{"FieldStartIsTheFirstCell", {FieldEnd, Left, Up, FieldStart}, 1, 1}),
    [](const ::testing::TestParamInfo<Walk>& walk) { return walk.param.name; });

// The jump passes over what is played, uncovered cells and "!" marks, and stops on the nearest cell
// still to be played, a "?" among them; with none ahead the cursor stays.
TEST(FieldCursorJump, StopsOnTheNearestCellStillToBePlayed) {
  FakeWindow window;
  game::Game game(window);
  game::FieldInput input(game, game, window);
  // The fill from (1, 1) opens every cell but the bombs.
  deal(game, window,
       {".........", ".........", ".........", ".........", ".........", ".........", ".........",
        "....*****", "....*****"});
  // FakeWindow's pointer starts at (0, 0), on no cell, so pointerOnCell would deny (1, 1) without
  // this.
  window.pointer = {1, 1};
  input.FieldMouseDown(1, 1, common::MouseButton::Left);
  input.FieldMouseUp(1, 1, common::MouseButton::Left);
  // 81 cells less the ten bombs in columns 5 to 9 of rows 8 and 9. The steps below rely on exactly
  // these ten staying covered.
  ASSERT_EQ(game.uncoveredCells(), 71);
  input.FieldMouseDown(7, 8, common::MouseButton::Right);  // "!"
  input.FieldMouseDown(9, 8, common::MouseButton::Right);
  input.FieldMouseDown(9, 8, common::MouseButton::Right);  // "?"

  // A plain step where jumps is false.
  const struct {
    // True calls moveToUnplayed, false calls move; the remaining fields are the expected return
    // value and the position after the step.
    bool jumps;
    CursorMove move;
    bool moved;
    int column, row;
  } steps[] = {
      {true, Down, false, 1, 1},  // all uncovered below
      {true, Right, false, 1, 1}, {false, FieldEnd, true, 9, 9}, {false, RowStart, true, 1, 9},
      {false, Up, true, 1, 8},    {true, Right, true, 5, 8},  // over three uncovered cells
      {true, Right, true, 6, 8},                              // the very next one
      {true, Up, false, 6, 8},                                // all uncovered above
      {true, Right, true, 8, 8},                              // over the "!"
      {true, Right, true, 9, 8},                              // onto the "?"
      {true, Right, false, 9, 8},                             // the edge
      {true, Down, true, 9, 9},   {true, Left, true, 8, 9},
  };
  // One cursor goes through all the steps, so each starts where the last one ended and their order
  // matters. The plain moves carry it from (1, 1), where neither jump finds a target, by way of
  // (9, 9) and (1, 9) to (1, 8), from where a jump to the right can reach the bombs.
  game::FieldCursor cursor;
  for (const auto& step : steps) {
    const bool moved = step.jumps ? cursor.moveToUnplayed(step.move, game) : cursor.move(step.move);
    EXPECT_EQ(moved, step.moved);
    EXPECT_EQ(cursor.column(), step.column);
    EXPECT_EQ(cursor.row(), step.row);
  }
}

// The return value tells whether the position changed, not whether the move was valid: FieldStart
// on the first cell gives false. Right leads to (2, 1), so RowStart has a column to go back and
// gives true, and Up then fails at the top edge.
TEST(FieldCursorMove, TellsWhetherItMoved) {
  game::FieldCursor cursor;
  EXPECT_FALSE(cursor.move(Left));
  EXPECT_FALSE(cursor.move(FieldStart));
  EXPECT_TRUE(cursor.move(Right));
  EXPECT_TRUE(cursor.move(RowStart));
  EXPECT_FALSE(cursor.move(Up));
}

}  // namespace
