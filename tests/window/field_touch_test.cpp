#include <gtest/gtest.h>
#include <QPointingDevice>
#include <QTest>
#include <vector>

#include "game/field_input.h"
#include "modal.h"
#include "screen_reader.h"
#include "shown_window.h"
#include "toolkit/label.h"
#include "toolkit/panel.h"
#include "toolkit/timer.h"
#include "url_catcher.h"
#include "window/help_text.h"

namespace {

using window_input::numbered;

// The field played with a finger, through the window's own touch events.
class FieldTouchTest : public ShownWindowTest {
 protected:
  static QPointingDevice* screen() {
    static QPointingDevice* const device = QTest::createTouchDevice();
    return device;
  }
  // One sequence for the whole test, so that it knows which fingers are still down.
  QTest::QTouchEventWidgetSequence touches = QTest::touchEvent(&window, screen(), false);

  void down(QPoint p, int finger = 0) { touches.press(finger, p).commit(); }
  void moveTo(QPoint p, int finger = 0) { touches.move(finger, p).commit(); }
  void lift(QPoint p, int finger = 0) { touches.release(finger, p).commit(); }
  void tap(QPoint p) {
    down(p);
    lift(p);
  }
  bool waitForCaption(int i, int j, const QString& caption) {
    return QTest::qWaitFor([&] { return window.cell(i, j)->caption() == caption; });
  }

  bool sunk(int i, int j) const { return window.cell(i, j)->bevelInner() == tk::TBevel::None; }
  int state(int i, int j) const { return window.game().FieldState(i, j); }
  QString counter() const {
    return window.findChild<tk::TLabel*>(QStringLiteral("l_bombcount"))->caption();
  }
  QPoint centreOf(const char* control) const {
    const auto* widget = window.findChild<QWidget*>(QString::fromLatin1(control));
    return widget->mapTo(&window, widget->rect().center());
  }
};

TEST_F(FieldTouchTest, ATapUncoversTheCell) {
  const auto [i, j] = find(numbered);
  down(at(i, j));
  EXPECT_TRUE(sunk(i, j));
  EXPECT_EQ(state(i, j), game::kCovered);
  lift(at(i, j));
  EXPECT_EQ(state(i, j), game::kUncovered);
  EXPECT_EQ(window.cell(i, j)->caption(), QString::number(window.game().FieldContent(i, j)));
}

// The mark shows while the finger is still down, and lifting it uncovers nothing: not even a cell
// marked "?", which a left click would uncover.
TEST_F(FieldTouchTest, ALongPressStepsTheMarkAndTheLiftUncoversNothing) {
  const auto [i, j] = find(numbered);
  down(at(i, j));
  ASSERT_TRUE(waitForCaption(i, j, QStringLiteral("!")));
  EXPECT_FALSE(sunk(i, j));
  EXPECT_EQ(counter(), QStringLiteral(" 09"));
  lift(at(i, j));
  EXPECT_EQ(state(i, j), game::kMarkedBomb);

  down(at(i, j));
  ASSERT_TRUE(waitForCaption(i, j, QStringLiteral("?")));
  EXPECT_FALSE(sunk(i, j));
  lift(at(i, j));
  EXPECT_EQ(state(i, j), game::kMarkedUnsure);
  EXPECT_EQ(counter(), QStringLiteral("  10"));
}

// A finger moved off its cell does nothing, wherever it goes and even if it comes back; the cell
// it pressed comes up again when it lifts.
TEST_F(FieldTouchTest, AFingerMovedOffItsCellDoesNothing) {
  const auto [i, j] = find(numbered);
  const auto [k, l] = find(numbered, {i, j});
  const std::vector<std::vector<QPoint>> paths = {
      {at(k, l)},
      {QPoint(2, 2)},
      {at(k, l), at(i, j)},
  };
  for (const std::vector<QPoint>& path : paths) {
    down(at(i, j));
    for (const QPoint p : path)
      moveTo(p);
    EXPECT_TRUE(sunk(i, j));
    lift(path.back());
    EXPECT_FALSE(sunk(i, j));
    EXPECT_FALSE(sunk(k, l));
    EXPECT_EQ(state(i, j), game::kCovered);
    EXPECT_EQ(state(k, l), game::kCovered);
  }
}

TEST_F(FieldTouchTest, ASecondFingerIsIgnoredUntilTheFirstLifts) {
  const auto [i, j] = find(numbered);
  const auto [k, l] = find(numbered, {i, j});
  down(at(i, j), 0);
  touches.stationary(0).press(1, at(k, l)).commit();
  EXPECT_FALSE(sunk(k, l));
  touches.stationary(0).release(1, at(k, l)).commit();
  lift(at(i, j), 0);
  EXPECT_EQ(state(i, j), game::kUncovered);
  EXPECT_EQ(state(k, l), game::kCovered);
  EXPECT_FALSE(sunk(k, l));
}

// A new game while a finger presses a cell: lifting the finger then changes nothing of the new
// game.
TEST_F(FieldTouchTest, ANewGameForgetsTheFingersCell) {
  down(at(5, 5));
  QTest::keyClick(window.windowHandle(), Qt::Key_F2);
  EXPECT_FALSE(sunk(5, 5));
  lift(at(5, 5));
  EXPECT_EQ(state(5, 5), game::kCovered);
  EXPECT_FALSE(window_input::timerOf(window)->enabled());
}

// A box that opens while a finger presses a cell ends the touch: the cell comes up behind the box,
// the lift that the box takes is not missed, and the next tap plays.
TEST_F(FieldTouchTest, ABoxOpenedUnderTheFingerEndsItsTouch) {
  const auto [i, j] = find(numbered);
  bool sunkBehindTheBox = true;
  const NextBox box([&](tk::TMessageBox&) {
    sunkBehindTheBox = sunk(i, j);
    lift(at(i, j));
  });
  down(at(i, j));
  QTest::keyClick(window.windowHandle(), Qt::Key_F1);
  EXPECT_FALSE(sunkBehindTheBox);
  EXPECT_EQ(state(i, j), game::kCovered);

  tap(at(i, j));
  EXPECT_EQ(state(i, j), game::kUncovered);
}

TEST_F(FieldTouchTest, TapsOnTheButtonsAndTheLinkAreClicks) {
  const auto [i, j] = find(numbered);
  tap(at(i, j));
  ASSERT_EQ(state(i, j), game::kUncovered);
  tap(centreOf("fb_neu"));
  EXPECT_EQ(state(i, j), game::kCovered);

  QString text;
  const NextBox box([&](tk::TMessageBox& shown) { text = shown.text(); });
  tap(centreOf("fb_info"));
  EXPECT_EQ(text, QString::fromUtf8(window::kHelpText));

  UrlCatcher catcher(QStringLiteral("https"));
  tap(centreOf("l_link"));
  EXPECT_EQ(catcher.urls, QList<QUrl>{QUrl(QStringLiteral("https://quarzfinken.de"))});
}

// A finger tells what a move changed beyond its cell as a click does: the counter after a long
// press marks, and what a tap's fill opened and gave back.
TEST_F(FieldTouchTest, ATouchTellsWhatTheMoveChanged) {
  const auto [e, f] = find(window_input::empty);
  const int g = e < 9 ? e + 1 : e - 1;
  const ScreenReader listener;
  down(at(g, f));
  ASSERT_TRUE(waitForCaption(g, f, QStringLiteral("!")));
  lift(at(g, f));
  EXPECT_EQ(listener.news(), QStringList{QStringLiteral("restliche Mienen 9")});
  tap(at(e, f));
  ASSERT_EQ(listener.news().size(), 2);
  EXPECT_TRUE(
      listener.news()[1].startsWith(QStringLiteral("%1 Felder geöffnet und restliche Mienen 10 ")
                                        .arg(window.game().uncoveredCells())))
      << listener.news()[1].toStdString();
}

}  // namespace
