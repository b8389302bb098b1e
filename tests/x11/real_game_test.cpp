#include <gtest/gtest.h>

#include <cstdint>

#include "controls/flat_button.h"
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

// Keysyms of the keys the player uses.
constexpr std::uint32_t kTab = 0xff09, kHome = 0xff50, kRightArrow = 0xff53, kDownArrow = 0xff54,
                        kControl = 0xffe3, kSpace = 0x20, kM = 0x6d;

// A whole game won by keyboard alone, with real keys through the X server.
TEST_F(RealGameTest, AGameWonWithTheKeyboard) {
  // Without a window manager the window takes the keyboard at a click; the margin is inert.
  real_input::moveTo(window, QPoint(2, 2));
  xsession::click(kLeft);
  ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == window.fb_neu; }));
  xsession::tapKey(kTab);
  xsession::tapKey(kTab);
  ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == window.ground; }));

  const auto goTo = [&](int i, int j) {
    xsession::pressKey(kControl);
    xsession::tapKey(kHome);
    xsession::releaseKey(kControl);
    for (int n = 1; n < i; ++n)
      xsession::tapKey(kRightArrow);
    for (int n = 1; n < j; ++n)
      xsession::tapKey(kDownArrow);
    return QTest::qWaitFor([&] { return window.cell(i, j)->focusFrame(); });
  };
  QString text;
  real_input::closeNextBox([&](tk::TMessageBox& box) { text = box.text(); });
  for (int j = 1; j <= 9; ++j) {
    for (int i = 1; i <= 9; ++i) {
      const bool bomb = game().FieldContent(i, j) == game::kBomb;
      if (!bomb && game().FieldState(i, j) == game::kUncovered) continue;
      ASSERT_TRUE(goTo(i, j)) << i << "," << j;
      xsession::tapKey(bomb ? kM : kSpace);
      const int wanted = bomb ? game::kMarkedBomb : game::kUncovered;
      ASSERT_TRUE(QTest::qWaitFor([&] { return game().FieldState(i, j) == wanted; }))
          << i << "," << j;
    }
  }
  ASSERT_TRUE(QTest::qWaitFor([&] { return !text.isEmpty(); }));
  EXPECT_EQ(text, QStringLiteral("Glückwunsch, Sie haben alle 10 Bomben richtig markiert!"));
  EXPECT_FALSE(game().GameRunning);
}

}  // namespace
