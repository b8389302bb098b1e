#include "window/cell_description.h"

#include <gtest/gtest.h>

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

}  // namespace
