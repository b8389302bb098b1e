#include <gtest/gtest.h>

#include "real_input.h"
#include "toolkit/label.h"
#include "toolkit/panel.h"
#include "toolkit/timer.h"

namespace {

using xsession::kLeft;
using xsession::kRight;

class RealGameTest : public ::testing::Test {
 protected:
  MainWindow window;

  void SetUp() override {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  }
  void TearDown() override { xsession::releaseAll(); }

  QPoint at(int i, int j) const { return window_input::cellCentre(window, i, j); }
  const game::Game& game() const { return window.state(); }
};

// A whole game won with the mouse through the X server: the win box, the clock already standing,
// and a field that takes no more input.
TEST_F(RealGameTest, AGameWonWithTheMouse) {
  for (int i = 1; i <= 9; ++i) {
    for (int j = 1; j <= 9; ++j) {
      if (game().FieldContent(i, j) == game::kBomb || game().FieldState(i, j) == game::kUncovered) {
        continue;
      }
      real_input::moveTo(window, at(i, j));
      xsession::click(kLeft);
      ASSERT_TRUE(QTest::qWaitFor([&] { return game().FieldState(i, j) == game::kUncovered; }))
          << i << "," << j;
    }
  }
  QString text;
  bool clockRan = true;
  real_input::closeNextBox([&](tk::TMessageBox& box) {
    text = box.text();
    clockRan = window.timer->enabled();
  });
  std::pair<int, int> last;
  for (int i = 1; i <= 9; ++i) {
    for (int j = 1; j <= 9; ++j) {
      if (game().FieldContent(i, j) != game::kBomb) continue;
      real_input::moveTo(window, at(i, j));
      xsession::click(kRight);
      ASSERT_TRUE(QTest::qWaitFor([&] { return game().FieldState(i, j) == game::kMarkedBomb; }));
      last = {i, j};
    }
  }
  ASSERT_TRUE(QTest::qWaitFor([&] { return !text.isEmpty(); }));
  EXPECT_EQ(text, QStringLiteral("Glückwunsch, Sie haben alle 10 Bomben richtig markiert!"));
  EXPECT_FALSE(clockRan);
  EXPECT_FALSE(game().GameRunning);

  const QString clock = window.findChild<tk::TLabel*>(QStringLiteral("l_timeleft"))->caption();
  real_input::moveTo(window, at(last.first, last.second));
  xsession::click(kRight);
  xsession::click(kLeft);
  ASSERT_TRUE(real_input::settle(window));
  EXPECT_EQ(game().FieldState(last.first, last.second), game::kMarkedBomb);
  EXPECT_EQ(window.cell(last.first, last.second)->caption(), QStringLiteral("!"));
  EXPECT_EQ(window.cell(last.first, last.second)->bevelInner(), tk::TBevel::Raised);
  EXPECT_EQ(window.findChild<tk::TLabel*>(QStringLiteral("l_timeleft"))->caption(), clock);
}

}  // namespace
