#include <gtest/gtest.h>

#include <QEventLoop>
#include <QKeyEvent>
#include <QTimer>
#include <chrono>
#include <cstdint>
#include <functional>

#include "controls/flat_button.h"
#include "real_input.h"
#include "toolkit/label.h"
#include "toolkit/panel.h"
#include "toolkit/timer.h"

namespace {

using xsession::kLeft;
using xsession::kRight;

// Keysyms of the keys the player uses.
constexpr std::uint32_t kTab = 0xff09, kHome = 0xff50, kRightArrow = 0xff53, kDownArrow = 0xff54,
                        kControl = 0xffe3, kSpace = 0x20, kM = 0x6d;

// Waits as the program's own event loop does, which takes each event from the server as soon as it
// comes (QTest::qWaitFor sleeps between rounds and finds several waiting).
bool waitIdle(const std::function<bool()>& done, std::chrono::milliseconds patience) {
  QEventLoop loop;
  QTimer check;
  QObject::connect(&check, &QTimer::timeout, [&] {
    if (done()) loop.quit();
  });
  check.start(50);
  QTimer::singleShot(patience, &loop, &QEventLoop::quit);
  loop.exec();
  return done();
}

// Counts the presses of one key that reach a widget, auto-repeated ones too.
class PressCounter : public QObject {
 public:
  PressCounter(QWidget* widget, Qt::Key key) : key_(key) { widget->installEventFilter(this); }
  int presses = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == key_) {
      ++presses;
    }
    return false;
  }

 private:
  Qt::Key key_;
};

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

  // Gives the field the keyboard with real keys: a click on the window's inert margin (without a
  // window manager the window takes the keyboard only so), then Tab twice from "Neu".
  bool keyboardOnTheField() {
    real_input::moveTo(window, QPoint(2, 2));
    xsession::click(kLeft);
    if (!QTest::qWaitFor([&] { return QApplication::focusWidget() == window.fb_neu; })) {
      return false;
    }
    xsession::tapKey(kTab);
    xsession::tapKey(kTab);
    return QTest::qWaitFor([&] { return QApplication::focusWidget() == window.ground; });
  }
  bool goTo(int i, int j) {
    xsession::pressKey(kControl);
    xsession::tapKey(kHome);
    xsession::releaseKey(kControl);
    for (int n = 1; n < i; ++n)
      xsession::tapKey(kRightArrow);
    for (int n = 1; n < j; ++n)
      xsession::tapKey(kDownArrow);
    return QTest::qWaitFor([&] { return window.cell(i, j)->focusFrame(); });
  }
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

// A whole game won by keyboard alone, with real keys through the X server.
TEST_F(RealGameTest, AGameWonWithTheKeyboard) {
  ASSERT_TRUE(keyboardOnTheField());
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

// The server repeats a held key as pairs of release and press, and Qt does not flag every such
// release as a repeat: still a held Space keeps its cell pressed until the key comes up, and a
// held M steps the mark once.
TEST_F(RealGameTest, HeldKeysActOnceThroughTheServersAutoRepeat) {
  using namespace std::chrono_literals;
  ASSERT_TRUE(keyboardOnTheField());
  constexpr int kRepeats = 40;
  const auto [i, j] = window_input::findCell(window, window_input::numbered);
  ASSERT_TRUE(goTo(i, j));
  const PressCounter spaces(window.ground, Qt::Key_Space);
  xsession::pressKey(kSpace);
  ASSERT_TRUE(waitIdle([&] { return spaces.presses > kRepeats; }, 20s));
  EXPECT_EQ(game().FieldState(i, j), game::kCovered);
  EXPECT_EQ(window.cell(i, j)->bevelInner(), tk::TBevel::None);
  xsession::releaseKey(kSpace);
  ASSERT_TRUE(QTest::qWaitFor([&] { return game().FieldState(i, j) == game::kUncovered; }));

  const auto [k, l] = window_input::findCell(window, window_input::bomb);
  ASSERT_TRUE(goTo(k, l));
  const PressCounter ms(window.ground, Qt::Key_M);
  xsession::pressKey(kM);
  ASSERT_TRUE(waitIdle([&] { return ms.presses > kRepeats; }, 20s));
  xsession::releaseKey(kM);
  ASSERT_TRUE(real_input::settle(window));
  EXPECT_EQ(game().FieldState(k, l), game::kMarkedBomb);
  EXPECT_EQ(window.cell(k, l)->caption(), QStringLiteral("!"));
}

}  // namespace
