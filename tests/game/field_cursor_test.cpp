#include "game/field_cursor.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using game::CursorMove;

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

}  // namespace
