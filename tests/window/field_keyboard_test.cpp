/*
 * Plays the field of a shown main window with synthetic key events and checks what the keys leave
 * behind: cell states, captions, bevels, the focus frame, the counter, message boxes and notices
 * to a screen reader. The fixture brings the keyboard to the field first, and its helpers then
 * build longer moves out of single keys. Tests that need a certain kind of cell look it up in the
 * current deal instead of fixing its place. The last test stands apart from the fixture because it
 * has to listen before its window is shown.
 */
#include <gtest/gtest.h>
#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include "game/field_input.h"
#include "modal.h"
#include "qt_print.h"
#include "screen_reader.h"
#include "shown_window.h"
#include "toolkit/label.h"
#include "toolkit/panel.h"
#include "toolkit/timer.h"
#include "window/cell_description.h"
#include "window/field_keys.h"
#include "window/help_text.h"

namespace {

using window_input::bomb;
using window_input::numbered;

// The field played by keyboard alone, through the window's own key events.
class FieldKeyboardTest : public ShownWindowTest {
 protected:
  // The window must be active before the Tabs are sent, or no widget in it would have the
  // keyboard. The second Tab reaches the field; a change in the tab order stops the tests here.
  void SetUp() override {
    ShownWindowTest::SetUp();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    key(Qt::Key_Tab);
    key(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), window_input::groundOf(window));
  }

  // Keys go to the window and not to the field, so Qt picks the receiver by focus. That lets Tab,
  // F1 and F2 be tested along the same path as the arrows.
  void key(Qt::Key k, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(window.windowHandle(), k, modifiers);
  }
  void keyPress(Qt::Key k) { QTest::keyPress(window.windowHandle(), k); }
  void keyRelease(Qt::Key k) { QTest::keyRelease(window.windowHandle(), k); }
  // What the window system sends while a key is held down.
  void autoRepeat(Qt::Key k) {
    // A repeat is a release followed by a press, both flagged by the last argument. QTest's own
    // key functions send no such flag, hence the events built by hand.
    for (const QEvent::Type type : {QEvent::KeyRelease, QEvent::KeyPress}) {
      QKeyEvent event(type, k, Qt::NoModifier, QString(), true);
      QApplication::sendEvent(window_input::groundOf(window), &event);
    }
  }
  void goTo(int i, int j) {
    // Ctrl+Home gives a known start, so the cursor may be anywhere before. From there goTo(3, 4)
    // takes two steps right and three down. The field needs the focus and Space must be up, since
    // arrows don't move the cursor while it is held.
    key(Qt::Key_Home, Qt::ControlModifier);
    for (int n = 1; n < i; ++n)
      key(Qt::Key_Right);
    for (int n = 1; n < j; ++n)
      key(Qt::Key_Down);
  }
  void uncover(int i, int j) {
    goTo(i, j);
    key(Qt::Key_Space);
  }

  // The cells that show the focus frame, as "i,j".
  QStringList framed() const {
    // Collects from the whole field, so comparing with a list of one cell also proves that no
    // other cell shows a frame.
    QStringList cells;
    for (int i = 1; i <= 9; ++i) {
      for (int j = 1; j <= 9; ++j) {
        if (window.cell(i, j)->focusFrame()) cells << QStringLiteral("%1,%2").arg(i).arg(j);
      }
    }
    return cells;
  }
  int state(int i, int j) const { return window.game().FieldState(i, j); }
  QString counter() const {
    return window.findChild<tk::TLabel*>(QStringLiteral("l_bombcount"))->caption();
  }
};

TEST_F(FieldKeyboardTest, TheCursorStartsTopLeftFollowsTheKeysAndShowsOnlyWithTheFocus) {
  EXPECT_EQ(framed(), QStringList{QStringLiteral("1,1")});
  // A step starts where the one before ended, so the order matters. Right on 9,2 and Down on 9,9
  // stay put: the cursor stops at the edges and doesn't wrap.
  const struct {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* cell;
  } steps[] = {
      {Qt::Key_Right, {}, "2,1"},
      {Qt::Key_Down, {}, "2,2"},
      {Qt::Key_End, {}, "9,2"},
      {Qt::Key_Right, {}, "9,2"},
      {Qt::Key_Home, {}, "1,2"},
      {Qt::Key_Left, {}, "1,2"},
      {Qt::Key_End, Qt::ControlModifier, "9,9"},
      {Qt::Key_Down, {}, "9,9"},
      {Qt::Key_Up, {}, "9,8"},
      {Qt::Key_Home, Qt::ControlModifier, "1,1"},
      {Qt::Key_Up, {}, "1,1"},
  };
  for (const auto& step : steps) {
    key(step.key, step.modifiers);
    EXPECT_EQ(framed(), QStringList{QString::fromLatin1(step.cell)}) << step.cell;
  }

  key(Qt::Key_Right);
  key(Qt::Key_Tab);
  EXPECT_TRUE(framed().isEmpty());
  // Kept through a new game and back with the focus.
  key(Qt::Key_F2);
  // Undoes the single Tab above. F2 was pressed while the focus was outside the field.
  key(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(framed(), QStringList{QStringLiteral("2,1")});
}

TEST_F(FieldKeyboardTest, TheFrameIsDrawnInsideTheCellAndGoneWithTheFocus) {
  // Taken while the cursor is on (1, 1). Covered cells look alike, so this picture also serves
  // below to show that (1, 1) lost its frame when the cursor moved on.
  const QImage plain = window.cell(2, 1)->grab().toImage();
  key(Qt::Key_Right);
  const QImage framedCell = window.cell(2, 1)->grab().toImage();
  EXPECT_NE(framedCell, plain);
  EXPECT_EQ(window.cell(1, 1)->grab().toImage(), plain);
  // The bevels stay as they were; the frame lies inside them.
  for (int n = 0; n < 16; ++n) {
    // With n from 0 to 15 these four points run along the top, left, bottom and right edges of the
    // 16 by 16 cell.
    for (const QPoint p : {QPoint(n, 0), QPoint(0, n), QPoint(n, 15), QPoint(15, n)}) {
      EXPECT_EQ(framedCell.pixel(p), plain.pixel(p)) << p.x() << "," << p.y();
    }
  }
  key(Qt::Key_Tab);
  EXPECT_EQ(window.cell(2, 1)->grab().toImage(), plain);
}

TEST_F(FieldKeyboardTest, SpaceSinksOnPressAndUncoversOnReleaseWhereverThePointerIs) {
  const auto [i, j] = find(numbered);
  // Column 9 if the cell is in column 1, else column 1, so the pointer is never on the cell being
  // played.
  moveTo(at(i == 1 ? 9 : 1, j));  // the mouse on another cell
  goTo(i, j);
  keyPress(Qt::Key_Space);
  autoRepeat(Qt::Key_Space);
  // Still sunk and covered after the repeat: a flagged release must not count as letting go of
  // Space.
  EXPECT_EQ(window.cell(i, j)->bevelInner(), tk::TBevel::None);
  EXPECT_EQ(state(i, j), game::kCovered);
  keyRelease(Qt::Key_Space);
  EXPECT_EQ(state(i, j), game::kUncovered);
  EXPECT_FALSE(window.cell(i, j)->caption().isEmpty());
  EXPECT_TRUE(window_input::timerOf(window)->enabled());
}

TEST_F(FieldKeyboardTest, ArrowsWhileSpaceIsHeldLeaveTheHeldCellTheOneUncovered) {
  const auto [i, j] = find(numbered);
  goTo(i, j);
  keyPress(Qt::Key_Space);
  // Steps towards a cell that exists. At an edge the cursor would stay anyway and the test would
  // prove nothing.
  key(i == 1 ? Qt::Key_Right : Qt::Key_Left);
  keyRelease(Qt::Key_Space);
  EXPECT_EQ(state(i, j), game::kUncovered);
  EXPECT_EQ(framed(), QStringList{QStringLiteral("%1,%2").arg(i).arg(j)});
}

TEST_F(FieldKeyboardTest, LeavingTheFieldWithSpaceHeldRaisesTheCellAgain) {
  goTo(5, 5);
  keyPress(Qt::Key_Space);
  // The focus leaves between press and release, so the release no longer reaches the field. The
  // cell has to rise without it, and the clock must not start.
  key(Qt::Key_Tab);
  keyRelease(Qt::Key_Space);
  EXPECT_EQ(window.cell(5, 5)->bevelInner(), tk::TBevel::Raised);
  EXPECT_EQ(state(5, 5), game::kCovered);
  EXPECT_FALSE(window_input::timerOf(window)->enabled());
}

TEST_F(FieldKeyboardTest, MAndTheMenuKeyStepTheMarkOncePerPress) {
  goTo(3, 4);
  const struct {
    Qt::Key key;
    const char* caption;
    const char* counter;
  } steps[] = {{Qt::Key_M, "!", " 09"}, {Qt::Key_Menu, "?", "  10"}, {Qt::Key_M, "", "  10"}};
  // One cycle shared by both keys: "!" takes one off the counter, "?" gives it back, the third
  // press clears the mark. If repeats counted, the first row would already show "?". The captions
  // are compared with their leading blanks.
  for (const auto& step : steps) {
    keyPress(step.key);
    autoRepeat(step.key);
    keyRelease(step.key);
    EXPECT_EQ(window.cell(3, 4)->caption(), QString::fromLatin1(step.caption)) << step.caption;
    EXPECT_EQ(counter(), QString::fromLatin1(step.counter)) << step.caption;
  }
}

TEST_F(FieldKeyboardTest, SpaceOnABombLosesAndTheFieldThenIgnoresKeys) {
  const auto [i, j] = find(bomb);
  QString text;
  // Has to stand before the losing key, as the text is taken while the box is shown.
  const NextBox box([&](tk::TMessageBox& shown) { text = shown.text(); });
  uncover(i, j);
  EXPECT_EQ(text, QString::fromUtf8(game::kLossMessage));
  EXPECT_EQ(window.cell(i, j)->caption(), QStringLiteral("X"));
  // The field has the keyboard again once the window is active.
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return QApplication::focusWidget() == window_input::groundOf(window); }));

  // The bomb was the first cell opened, so no fill has uncovered this one and it can still show
  // that Space does nothing.
  const auto [a, b] = find(numbered);
  uncover(a, b);
  key(Qt::Key_M);
  EXPECT_EQ(state(a, b), game::kCovered);
  EXPECT_EQ(window.cell(a, b)->bevelInner(), tk::TBevel::Raised);
}

TEST_F(FieldKeyboardTest, F2DealsAndF1ShowsTheRulesFromTheField) {
  goTo(2, 2);
  key(Qt::Key_M);
  key(Qt::Key_F2);
  EXPECT_EQ(window.cell(2, 2)->caption(), QString());
  EXPECT_EQ(counter(), QStringLiteral(" 10"));

  QString text;
  const NextBox box([&](tk::TMessageBox& shown) { text = shown.text(); });
  key(Qt::Key_F1);
  EXPECT_EQ(text, QString::fromUtf8(window::kHelpText));
}

// Every bomb marked and every other cell uncovered with keys alone.
TEST_F(FieldKeyboardTest, AWholeGameIsWonByKeyboard) {
  QString text;
  const NextBox box([&](tk::TMessageBox& shown) { text = shown.text(); });
  // Cells opened by an earlier fill are passed over. A bomb gets M just once, as a second press
  // would turn its "!" into "?".
  for (int j = 1; j <= 9; ++j) {
    for (int i = 1; i <= 9; ++i) {
      if (window.game().FieldContent(i, j) == game::kBomb) {
        goTo(i, j);
        key(Qt::Key_M);
      } else if (state(i, j) != game::kUncovered) {
        uncover(i, j);
      }
    }
  }
  EXPECT_EQ(text, QString::fromUtf8(game::kWinMessage));
  EXPECT_FALSE(window.game().GameRunning());
}

// What the keys tell a screen reader as a notice: the keys when the field first has the keyboard
// and on H, the edge, the neighbours on N, a new game, the counter a fill gave back, and after the
// game its end. A step to another cell tells nothing, the cell being spoken.
TEST(FieldKeyboardNews, TheKeysTellWhatTheyDidOrAskFor) {
  window::MainWindow window;
  // Listens before the window is shown, so that the first notice isn't missed.
  const ScreenReader listener;
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  const auto key = [&](Qt::Key k, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(window.windowHandle(), k, modifiers);
    // Lets whatever the key has queued arrive before the news is read.
    QCoreApplication::processEvents();
  };
  key(Qt::Key_Tab);
  key(Qt::Key_Tab);
  ASSERT_EQ(listener.news().size(), 1);
  const QString keys = listener.news().back();
  EXPECT_EQ(keys, window::describeKeys());
  key(Qt::Key_Left);
  key(Qt::Key_H);
  key(Qt::Key_N);
  key(Qt::Key_Right, Qt::ShiftModifier);  // every cell covered: one cell on
  key(Qt::Key_Right);
  key(Qt::Key_F2);
  // The whole list is compared, so the two steps to the right must have added nothing. The
  // neighbours are described only now, after the new deal, but the text is the same because all
  // cells were covered then too.
  EXPECT_EQ(listener.news(), (QStringList{keys, QStringLiteral("Rand"), keys,
                                          window::describeNeighbours(window.game(), 1, 1),
                                          QStringLiteral("Neues Spiel")}));

  // A fill that uncovers a "!" tells the counter that it gave back.
  const auto [e, f] = window_input::findCell(window, window_input::empty);
  // The cell to the right, or to the left in column 9. Being next to the empty cell, it is opened
  // by the fill despite its "!", which takes the counter from 9 back to 10.
  const int g = e < 9 ? e + 1 : e - 1;
  const auto goTo = [&](int i, int j) {
    key(Qt::Key_Home, Qt::ControlModifier);
    for (int n = 1; n < i; ++n)
      key(Qt::Key_Right);
    for (int n = 1; n < j; ++n)
      key(Qt::Key_Down);
  };
  goTo(g, f);
  key(Qt::Key_M);
  EXPECT_EQ(listener.news().back(), QStringLiteral("restliche Mienen 9"));
  goTo(e, f);
  key(Qt::Key_Space);
  // Only the middle is fixed; the number of cells opened and the rows told after it depend on the
  // deal.
  EXPECT_TRUE(listener.news().back().contains(
      QStringLiteral(" Felder geöffnet und restliche Mienen 10 Zeile ")))
      << listener.news().back().toStdString();

  const auto [i, j] = window_input::findCell(window, bomb);
  {
    const NextBox loss;
    goTo(i, j);
    key(Qt::Key_Space);
  }
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return QApplication::focusWidget() == window_input::groundOf(window); }));
  const QString end = QStringLiteral("Spiel verloren F2 startet ein neues Spiel");
  // With the game over, both keys answer with its end instead of acting on the cell.
  for (const Qt::Key k : {Qt::Key_Space, Qt::Key_M}) {
    key(k);
    EXPECT_EQ(listener.news().back(), end) << k;
  }
  key(Qt::Key_S);
  EXPECT_TRUE(listener.news().back().endsWith(u' ' + end)) << listener.news().back().toStdString();
}

}  // namespace
