#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QAccessible>
#include <QDialog>
#include <QEventLoop>
#include <QKeyEvent>
#include <QTimer>
#include <chrono>
#include <cstdint>
#include <functional>
#include <thread>
#include <utility>
#include <vector>

#include "controls/flat_button.h"
#include "real_input.h"
#include "toolkit/label.h"
#include "toolkit/panel.h"
#include "toolkit/push_button.h"
#include "toolkit/timer.h"

namespace {

using namespace std::chrono_literals;
using xsession::kLeft;
using xsession::kRight;

// Keysyms of the keys the player uses.
constexpr std::uint32_t kTab = 0xff09, kHome = 0xff50, kRightArrow = 0xff53, kDownArrow = 0xff54,
                        kControl = 0xffe3, kSpace = 0x20, kM = 0x6d, kF1 = 0xffbe, kF2 = 0xffbf,
                        kReturn = 0xff0d;

// A key going down (true) or up.
using KeyEvent = std::pair<bool, std::uint32_t>;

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

// Counts the presses and releases of one key that reach a widget, auto-repeated ones too.
class PressCounter : public QObject {
 public:
  PressCounter(QWidget* widget, Qt::Key key) : key_(key) { widget->installEventFilter(this); }
  int presses = 0;
  int releases = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    const bool key = (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) &&
                     static_cast<QKeyEvent*>(event)->key() == key_;
    if (key) ++(event->type() == QEvent::KeyPress ? presses : releases);
    return false;
  }

 private:
  Qt::Key key_;
};

// Counts the key presses the X server sends to this program, those that the program passes on to
// no window included.
class ServerPresses : public QAbstractNativeEventFilter {
 public:
  ServerPresses() { QCoreApplication::instance()->installNativeEventFilter(this); }
  ~ServerPresses() override { QCoreApplication::instance()->removeNativeEventFilter(this); }
  ServerPresses(const ServerPresses&) = delete;
  ServerPresses& operator=(const ServerPresses&) = delete;

  int presses = 0;

  // Waits for a few more presses from the server: a held key's repeats.
  bool repeatOn() const {
    const int before = presses;
    return waitIdle([&] { return presses > before + 3; }, 20s);
  }

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if (type == "xcb_generic_event_t" && (event->response_type & ~0x80) == XCB_KEY_PRESS) ++presses;
    return false;
  }
};

void clickOk(tk::TMessageBox& box) {
  real_input::moveTo(box, box.okButton()->geometry().center());
  xsession::click(kLeft);
}

class RealGameTest : public ::testing::Test {
 protected:
  window::MainWindow window;

  void SetUp() override {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  }
  void TearDown() override { xsession::releaseAll(); }

  QPoint at(int i, int j) const { return window_input::cellCentre(window, i, j); }
  const game::Game& game() const { return window.game(); }
  bool flat(int i, int j) const { return window.cell(i, j)->bevelInner() == tk::TBevel::None; }
  bool waitUntilFlat(int i, int j, bool wanted) {
    return QTest::qWaitFor([&] { return flat(i, j) == wanted; });
  }
  QString clock() const { return window.findChild<tk::TLabel*>("l_timeleft")->caption(); }

  // Holds the left button down on the cell, once the cell has sunk.
  bool holdLeftOn(int i, int j) {
    real_input::moveTo(window, at(i, j));
    xsession::press(kLeft);
    return waitUntilFlat(i, j, true);
  }

  // Lets the left button up on the cell and waits until the game has handled it, with the pointer
  // still there: a right click that follows marks the cell only if the release left it covered.
  bool releaseLeftAndMark(int i, int j) {
    xsession::release(kLeft);
    xsession::click(kRight);
    return QTest::qWaitFor([&] { return game().FieldState(i, j) == game::kMarkedBomb; });
  }

  // Two numbered cells side by side, (i, j) and (i + 1, j); the game is dealt anew until there
  // are.
  std::pair<int, int> numberedPair() {
    for (;;) {
      for (int j = 1; j <= 9; ++j) {
        for (int i = 1; i < 9; ++i) {
          if (game().FieldContent(i, j) > 0 && game().FieldContent(i + 1, j) > 0) return {i, j};
        }
      }
      window_input::deal(window);
    }
  }

  // Sends the keys 20 ms apart while this thread, the window's, handles nothing: the game lags
  // as under load. It catches up once the last key is down, while the player still holds it.
  static void typeWhileStalled(const std::vector<KeyEvent>& keys) {
    for (const auto& [down, keysym] : keys) {
      std::this_thread::sleep_for(20ms);
      if (down) {
        xsession::pressKey(keysym);
      } else {
        xsession::releaseKey(keysym);
      }
    }
  }

  // Gives the field the keyboard with real keys: a click on the window's inert margin (without a
  // window manager the window takes the keyboard only so), then Tab twice from "Neu".
  bool keyboardOnTheField() {
    real_input::moveTo(window, QPoint(2, 2));
    xsession::click(kLeft);
    if (!QTest::qWaitFor([&] {
          return QApplication::focusWidget() ==
                 window.findChild<QWidget*>(QStringLiteral("fb_neu"));
        })) {
      return false;
    }
    xsession::tapKey(kTab);
    xsession::tapKey(kTab);
    return QTest::qWaitFor(
        [&] { return QApplication::focusWidget() == window_input::groundOf(window); });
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

// The game asks the server to repeat a held key as presses alone, where it would send pairs of
// release and press that Qt cannot always tell from the real release: a held Space keeps its cell
// pressed until the key comes up, and a held M steps the mark once.
TEST_F(RealGameTest, HeldKeysActOnceThroughTheServersAutoRepeat) {
  ASSERT_TRUE(keyboardOnTheField());
  constexpr int kRepeats = 40;
  const auto [i, j] = window_input::findCell(window, window_input::numbered);
  ASSERT_TRUE(goTo(i, j));
  const PressCounter spaces(window_input::groundOf(window), Qt::Key_Space);
  xsession::pressKey(kSpace);
  ASSERT_TRUE(waitIdle([&] { return spaces.presses > kRepeats; }, 20s));
  EXPECT_EQ(spaces.releases, 0);
  EXPECT_EQ(game().FieldState(i, j), game::kCovered);
  EXPECT_EQ(window.cell(i, j)->bevelInner(), tk::TBevel::None);
  xsession::releaseKey(kSpace);
  ASSERT_TRUE(QTest::qWaitFor([&] { return game().FieldState(i, j) == game::kUncovered; }));

  const auto [k, l] = window_input::findCell(window, window_input::bomb);
  ASSERT_TRUE(goTo(k, l));
  const PressCounter ms(window_input::groundOf(window), Qt::Key_M);
  xsession::pressKey(kM);
  ASSERT_TRUE(waitIdle([&] { return ms.presses > kRepeats; }, 20s));
  xsession::releaseKey(kM);
  ASSERT_TRUE(real_input::settle(window));
  EXPECT_EQ(game().FieldState(k, l), game::kMarkedBomb);
  EXPECT_EQ(window.cell(k, l)->caption(), QStringLiteral("!"));
}

// No cell stays down once nothing can release it: a box that opens, a new game, or the window
// taken off the screen while the left button holds the cell; a loss while Space holds it.
TEST_F(RealGameTest, ABoxOpeningUnderTheLeftButtonRaisesTheCell) {
  ASSERT_TRUE(keyboardOnTheField());
  const auto [i, j] = window_input::findCell(window, window_input::numbered);
  ASSERT_TRUE(holdLeftOn(i, j));
  bool raisedBehindTheBox = false;
  const NextBox box = real_input::nextBoxClosedByReturn([&](tk::TMessageBox&) {
    raisedBehindTheBox = !flat(i, j);
    xsession::release(kLeft);
  });
  xsession::tapKey(kF1);
  ASSERT_TRUE(QTest::qWaitFor([&] { return raisedBehindTheBox; }));
  ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeModalWidget() == nullptr; }));
  ASSERT_TRUE(real_input::settle(window));
  EXPECT_FALSE(flat(i, j));
  EXPECT_EQ(game().FieldState(i, j), game::kCovered);
  EXPECT_EQ(clock(), QStringLiteral("000"));
  EXPECT_FALSE(window_input::timerOf(window)->enabled());
}

TEST_F(RealGameTest, ANewGameUnderTheLeftButtonLeavesItsReleaseNothingToDo) {
  ASSERT_TRUE(keyboardOnTheField());
  const auto [i, j] = window_input::findCell(window, window_input::numbered);
  ASSERT_TRUE(holdLeftOn(i, j));
  xsession::tapKey(kF2);
  ASSERT_TRUE(waitUntilFlat(i, j, false));
  EXPECT_TRUE(releaseLeftAndMark(i, j));
  EXPECT_FALSE(flat(i, j));
  EXPECT_FALSE(window_input::timerOf(window)->enabled());
}

TEST_F(RealGameTest, TheWindowTakenOffTheScreenUnderTheLeftButtonRaisesTheCell) {
  const auto [i, j] = window_input::findCell(window, window_input::numbered);
  ASSERT_TRUE(holdLeftOn(i, j));
  const auto id = static_cast<xsession::Window>(window.winId());
  xsession::unmapWindow(id);
  const bool raised = waitUntilFlat(i, j, false);
  xsession::mapWindow(id);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  real_input::moveTo(window, at(i, j));
  EXPECT_TRUE(raised);
  EXPECT_TRUE(releaseLeftAndMark(i, j));
  EXPECT_FALSE(flat(i, j));
}

TEST_F(RealGameTest, ALossByTheMouseRaisesTheCellThatSpaceHolds) {
  ASSERT_TRUE(keyboardOnTheField());
  const auto [i, j] = window_input::findCell(window, window_input::numbered);
  const auto [b, c] = window_input::findCell(window, window_input::bomb);
  ASSERT_TRUE(goTo(i, j));
  xsession::pressKey(kSpace);
  ASSERT_TRUE(waitUntilFlat(i, j, true));
  bool raisedBehindTheBox = false;
  const NextBox box = real_input::nextBoxClosedByReturn([&](tk::TMessageBox&) {
    raisedBehindTheBox = !flat(i, j);
    xsession::releaseKey(kSpace);
  });
  real_input::moveTo(window, at(b, c));
  xsession::click(kLeft);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !game().GameRunning(); }));
  ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeModalWidget() == nullptr; }));
  ASSERT_TRUE(real_input::settle(window));
  EXPECT_TRUE(raisedBehindTheBox);
  EXPECT_FALSE(flat(i, j));
  EXPECT_EQ(game().FieldState(i, j), game::kCovered);
}

// A right click while the left button or Space holds the cell marks it "!", which comes up at once
// and stays up when the press ends.
TEST_F(RealGameTest, AMarkWhileTheCellIsHeldComesUp) {
  ASSERT_TRUE(keyboardOnTheField());
  const auto [i, j] = window_input::findCell(window, window_input::numbered);
  const auto [k, l] = window_input::findCell(window, window_input::numbered, {i, j});
  ASSERT_TRUE(holdLeftOn(i, j));
  real_input::moveTo(window, at(k, l));
  xsession::click(kRight);
  real_input::moveTo(window, at(i, j));
  xsession::release(kLeft);
  ASSERT_TRUE(real_input::settle(window));
  EXPECT_EQ(game().FieldState(i, j), game::kMarkedBomb);
  EXPECT_EQ(game().FieldState(k, l), game::kCovered);
  EXPECT_FALSE(flat(i, j));

  ASSERT_TRUE(goTo(k, l));
  xsession::pressKey(kSpace);
  ASSERT_TRUE(waitUntilFlat(k, l, true));
  xsession::tapKey(kM);
  xsession::releaseKey(kSpace);
  ASSERT_TRUE(real_input::settle(window));
  EXPECT_EQ(game().FieldState(k, l), game::kMarkedBomb);
  EXPECT_FALSE(flat(k, l));
}

// A key held while a box opens repeats into the box, and once the box is gone into the field; it
// was pressed for neither: it presses no button and no cell, and its release uncovers nothing.
TEST_F(RealGameTest, SpaceHeldWhileABoxOpensAndClosesDoesNothing) {
  ASSERT_TRUE(keyboardOnTheField());
  const auto [i, j] = window_input::findCell(window, window_input::numbered);
  ASSERT_TRUE(goTo(i, j));
  const ServerPresses server;
  xsession::pressKey(kSpace);
  ASSERT_TRUE(waitUntilFlat(i, j, true));
  bool openAfterTheRepeats = false;
  const NextBox box(
      [&](tk::TMessageBox& shown) {
        EXPECT_TRUE(server.repeatOn());
        openAfterTheRepeats = QApplication::activeModalWidget() == &shown;
      },
      {}, clickOk);
  // As a screen reader asks for the rules, which leaves the keyboard where it is.
  QAccessible::queryAccessibleInterface(window.findChild<QWidget*>("fb_info"))
      ->actionInterface()
      ->doAction(QAccessibleActionInterface::pressAction());
  ASSERT_TRUE(QTest::qWaitFor([&] { return box.closed(); }, 30000));
  EXPECT_TRUE(openAfterTheRepeats);
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return QApplication::focusWidget() == window_input::groundOf(window); }));
  EXPECT_TRUE(server.repeatOn());
  xsession::releaseKey(kSpace);
  ASSERT_TRUE(real_input::settle(window));
  EXPECT_EQ(game().FieldState(i, j), game::kCovered);
  EXPECT_FALSE(flat(i, j));
}

// A key pressed while another program had the keyboard belongs to that program: held on while
// the game gets the keyboard back, its repeats and its release do nothing here. Pressed anew in
// the game, it counts.
TEST_F(RealGameTest, KeysPressedInAnotherProgramDoNothingHere) {
  ASSERT_TRUE(keyboardOnTheField());
  const auto [i, j] = window_input::findCell(window, window_input::numbered);
  ASSERT_TRUE(goTo(i, j));
  const auto ours = static_cast<xsession::Window>(window.winId());
  const xsession::Window other = xsession::otherProgramsWindow();
  // A box that F1 opened anyway is counted and closed, so that the test goes on to say so.
  int boxes = 0;
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [&] {
    if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
      ++boxes;
      box->reject();
    }
  });
  closer.start(50);
  for (const std::uint32_t key : {kSpace, kM, kF1}) {
    xsession::giveKeyboard(other);
    ASSERT_TRUE(QTest::qWaitFor([&] { return xsession::focus() == other; }));
    xsession::pressKey(key);
    xsession::giveKeyboard(ours);
    ASSERT_TRUE(QTest::qWaitFor([&] { return xsession::focus() == ours; }));
    {
      const ServerPresses server;
      EXPECT_TRUE(server.repeatOn()) << key;
    }
    xsession::releaseKey(key);
    ASSERT_TRUE(real_input::settle(window));
    EXPECT_EQ(game().FieldState(i, j), game::kCovered) << key;
    EXPECT_FALSE(flat(i, j)) << key;
    EXPECT_EQ(boxes, 0) << key;
    EXPECT_EQ(clock(), QStringLiteral("000")) << key;
  }
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return QApplication::focusWidget() == window_input::groundOf(window); }));
  xsession::tapKey(kM);
  EXPECT_TRUE(QTest::qWaitFor([&] { return game().FieldState(i, j) == game::kMarkedBomb; }));
}

// Return on "?" opens the rules at once, while the key is still down: held on, it neither closes
// the box nor opens it again.
TEST_F(RealGameTest, ReturnHeldOnTheRulesButtonOpensTheBoxOnce) {
  real_input::moveTo(window, QPoint(2, 2));
  xsession::click(kLeft);
  xsession::tapKey(kTab);
  auto* info = window.findChild<QWidget*>("fb_info");
  ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == info; }));
  const ServerPresses server;
  int boxes = 0;
  bool openAfterTheRelease = false;
  const NextBox box(
      [&](tk::TMessageBox& shown) {
        ++boxes;
        EXPECT_TRUE(server.repeatOn());
        const PressCounter ok(shown.okButton(), Qt::Key_Return);
        xsession::releaseKey(kReturn);
        EXPECT_TRUE(waitIdle([&] { return ok.releases > 0; }, 20s));
        openAfterTheRelease = QApplication::activeModalWidget() == &shown;
      },
      {}, clickOk);
  xsession::pressKey(kReturn);
  ASSERT_TRUE(QTest::qWaitFor([&] { return box.closed(); }, 30000));
  EXPECT_TRUE(openAfterTheRelease);
  ASSERT_TRUE(real_input::settle(window));
  EXPECT_EQ(boxes, 1);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// Space held while the loss box opens does not close the box when it comes up.
TEST_F(RealGameTest, SpaceHeldIntoTheLossBoxLeavesItOpen) {
  ASSERT_TRUE(keyboardOnTheField());
  const auto [i, j] = window_input::findCell(window, window_input::numbered);
  const auto [b, c] = window_input::findCell(window, window_input::bomb);
  ASSERT_TRUE(goTo(i, j));
  const ServerPresses server;
  xsession::pressKey(kSpace);
  ASSERT_TRUE(waitUntilFlat(i, j, true));
  bool openAfterTheRelease = false;
  const NextBox box = real_input::nextBoxClosedByReturn([&](tk::TMessageBox& shown) {
    EXPECT_TRUE(server.repeatOn());
    const PressCounter ok(shown.okButton(), Qt::Key_Space);
    xsession::releaseKey(kSpace);
    EXPECT_TRUE(waitIdle([&] { return ok.releases > 0; }, 20s));
    openAfterTheRelease = QApplication::activeModalWidget() == &shown;
  });
  real_input::moveTo(window, at(b, c));
  xsession::click(kLeft);
  ASSERT_TRUE(QTest::qWaitFor([&] { return box.closed(); }, 30000));
  EXPECT_TRUE(openAfterTheRelease);
}

// Without a window manager, the keyboard comes back to the field when a box closes, and the next
// key moves the cursor.
TEST_F(RealGameTest, TheKeyboardComesBackToTheFieldWhenABoxCloses) {
  ASSERT_TRUE(keyboardOnTheField());
  ASSERT_TRUE(goTo(1, 1));
  bool boxHadTheKeyboard = false;
  const NextBox box =
      real_input::nextBoxClosedByReturn([&](tk::TMessageBox&) { boxHadTheKeyboard = true; });
  xsession::tapKey(kF1);
  ASSERT_TRUE(QTest::qWaitFor([&] { return boxHadTheKeyboard; }));
  ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeModalWidget() == nullptr; }));
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return xsession::focus() == static_cast<xsession::Window>(window.winId()); }));
  xsession::tapKey(kRightArrow);
  EXPECT_TRUE(QTest::qWaitFor([&] { return window.cell(2, 1)->focusFrame(); }));
}

// Keys typed ahead while the game lags count in the order they were typed, although the game
// looks at each release only when the next press of the same key is already down.
TEST_F(RealGameTest, KeysTypedAheadOfALaggingGameAllCount) {
  ASSERT_TRUE(keyboardOnTheField());
  const auto [i, j] = numberedPair();
  ASSERT_TRUE(goTo(i, j));
  const PressCounter ms(window_input::groundOf(window), Qt::Key_M);
  typeWhileStalled({{true, kM}, {false, kM}, {true, kM}});
  ASSERT_TRUE(waitIdle([&] { return ms.presses >= 2; }, 10s));
  xsession::releaseKey(kM);
  ASSERT_TRUE(real_input::settle(window));
  EXPECT_EQ(game().FieldState(i, j), game::kMarkedUnsure) << "m, m";

  window_input::deal(window);
  ASSERT_TRUE(goTo(i, j));
  typeWhileStalled(
      {{true, kM}, {false, kM}, {true, kRightArrow}, {false, kRightArrow}, {true, kM}});
  ASSERT_TRUE(waitIdle([&] { return ms.presses >= 4; }, 10s));
  xsession::releaseKey(kM);
  ASSERT_TRUE(real_input::settle(window));
  EXPECT_EQ(game().FieldState(i, j), game::kMarkedBomb) << "m, Right, m";
  EXPECT_EQ(game().FieldState(i + 1, j), game::kMarkedBomb) << "m, Right, m";

  // Two numbered cells of the deal now played, so that no box can open.
  window_input::deal(window);
  const auto [k, l] = numberedPair();
  ASSERT_TRUE(goTo(k, l));
  const PressCounter spaces(window_input::groundOf(window), Qt::Key_Space);
  typeWhileStalled(
      {{true, kSpace}, {false, kSpace}, {true, kRightArrow}, {false, kRightArrow}, {true, kSpace}});
  ASSERT_TRUE(waitIdle([&] { return spaces.presses >= 2; }, 10s));
  xsession::releaseKey(kSpace);
  ASSERT_TRUE(real_input::settle(window));
  EXPECT_EQ(game().FieldState(k, l), game::kUncovered) << "Space, Right, Space";
  EXPECT_EQ(game().FieldState(k + 1, l), game::kUncovered) << "Space, Right, Space";
}

}  // namespace
