/*
 * Drives a shown window with synthetic mouse, key and touch events and checks which cell each one
 * reaches. A left press captures its cell until release, a right press acts at once, and a middle
 * press marks while its release acts on the cell under the pointer. The tests pick cells by
 * content from the dealt field, send events in window coordinates, then compare game state with
 * what the cell shows. Where a move opens a message box, the handler for it is set up beforehand,
 * because it has to run while the box is open.
 */
#include <gtest/gtest.h>
#include <QApplication>
#include <QPointingDevice>
#include <QTest>

#include "modal.h"
#include "shown_window.h"
#include "toolkit/application.h"
#include "toolkit/label.h"
#include "toolkit/panel.h"
#include "toolkit/timer.h"

namespace {

using window_input::bomb;
using window_input::numbered;

class FieldDeliveryTest : public ShownWindowTest {
 protected:
  // The name must belong to a child of the window, since the lookup result is used without a null
  // check. The result is in window coordinates, which is what press and release are given.
  QPoint atWidget(const char* name, QPoint inside) const {
    return window.findChild<QWidget*>(QString::fromLatin1(name))->mapTo(&window, inside);
  }
  int state(int i, int j) const { return window.game().FieldState(i, j); }
  // Both a held covered cell and an uncovered one count as flat, so a test that must tell them
  // apart also checks state().
  bool flat(int i, int j) const { return window.cell(i, j)->bevelInner() == tk::TBevel::None; }
  QString caption(int i, int j) const { return window.cell(i, j)->caption(); }
};

TEST_F(FieldDeliveryTest, LeftPressSinksAndReleaseUncovers) {
  const auto [i, j] = find(numbered);
  press(Qt::LeftButton, at(i, j));
  // Pressing only sinks the cell. The game state changes on release, which is why the state is
  // checked between the two events.
  EXPECT_TRUE(flat(i, j));
  EXPECT_EQ(state(i, j), game::kCovered);
  release(Qt::LeftButton, at(i, j));
  EXPECT_EQ(state(i, j), game::kUncovered);
  EXPECT_EQ(caption(i, j), QString::number(window.game().FieldContent(i, j)));
  EXPECT_TRUE(window_input::timerOf(window)->enabled());
}

TEST_F(FieldDeliveryTest, LeftReleaseOffTheCellGoesToThePressedCellAndRaisesIt) {
  const auto [i, j] = find(numbered);
  // Passing the first cell keeps it from being picked again; the test needs two different cells to
  // show which one got the release.
  const auto [k, l] = find(numbered, {i, j});
  press(Qt::LeftButton, at(i, j));
  release(Qt::LeftButton, at(k, l));
  // The pressed cell gets the release, sees the pointer elsewhere and comes up without being
  // uncovered. The target cell stays covered too, so no move was made and the clock stays off.
  EXPECT_FALSE(flat(i, j));
  EXPECT_EQ(state(i, j), game::kCovered);
  EXPECT_EQ(state(k, l), game::kCovered);
  EXPECT_FALSE(window_input::timerOf(window)->enabled());
}

TEST_F(FieldDeliveryTest, RightPressMarksAndItsReleaseElsewhereIsIgnored) {
  const auto [i, j] = find(numbered);
  const auto [k, l] = find(numbered, {i, j});
  press(Qt::RightButton, at(i, j));
  release(Qt::RightButton, at(k, l));
  // The mark was made by the press. Had the release counted as well, one of the two cells would
  // show a further change.
  EXPECT_EQ(caption(i, j), QStringLiteral("!"));
  EXPECT_EQ(state(k, l), game::kCovered);
  EXPECT_EQ(caption(k, l), QString());
}

TEST_F(FieldDeliveryTest, MiddleReleaseGoesToTheCellUnderThePointer) {
  const auto [i, j] = find(numbered);
  const auto [k, l] = find(numbered, {i, j});
  // One middle click does two things here: the press marks (i, j) like a right press, and the
  // release uncovers (k, l). Unlike the left button, the release is not tied to the pressed cell.
  press(Qt::MiddleButton, at(i, j));
  release(Qt::MiddleButton, at(k, l));
  EXPECT_EQ(caption(i, j), QStringLiteral("!"));
  EXPECT_EQ(state(i, j), game::kMarkedBomb);
  EXPECT_EQ(state(k, l), game::kUncovered);
}

TEST_F(FieldDeliveryTest, MiddleReleaseOverACellAfterAPressOffTheField) {
  const struct {
    const char* name;
    // Each point is relative to its own control; atWidget turns it into a window position.
    QPoint inside;
  } starts[] = {{"ground", QPoint(2, 2)}, {"l1", QPoint(3, 3)}, {"border", QPoint(2, 100)}};
  for (const auto& start : starts) {
    // The previous round uncovered a cell, so each round starts on a new field. The cell must be
    // looked up after the deal, because the numbers have moved.
    window_input::deal(window);
    const auto [k, l] = find(numbered);
    press(Qt::MiddleButton, atWidget(start.name, start.inside));
    release(Qt::MiddleButton, at(k, l));
    EXPECT_EQ(state(k, l), game::kUncovered) << "pressed on " << start.name;
  }
}

// The window's own margin is outside every control: a press there captures nothing for a cell.
TEST_F(FieldDeliveryTest, LeftPressOnTheMarginReleasedOnACellUncoversNothing) {
  const auto [i, j] = find(numbered);
  press(Qt::LeftButton, QPoint(2, 2));
  // A middle release here would uncover the cell, but a left release needs a press that the cell
  // itself received.
  release(Qt::LeftButton, at(i, j));
  EXPECT_EQ(state(i, j), game::kCovered);
  EXPECT_FALSE(flat(i, j));
  EXPECT_FALSE(window_input::timerOf(window)->enabled());
}

// The release that a box swallows never comes, so the box ends the capture and the press: the
// cell comes up, and with the left button still held afterwards, the next press goes to the cell
// under the pointer.
TEST_F(FieldDeliveryTest, AModalBoxEndsTheLeftButtonsCapture) {
  const auto [i, j] = find(numbered);
  const auto [k, l] = find(numbered, {i, j});
  press(Qt::LeftButton, at(i, j));
  // Starts false so that the test also fails if the box never opens and the handler never runs.
  bool raisedBehindTheBox = false;
  const NextBox box([&](tk::TMessageBox&) { raisedBehindTheBox = !flat(i, j); });
  tk::showMessage(&window, QStringLiteral("offen"));
  EXPECT_TRUE(raisedBehindTheBox);
  // If the capture were still alive, this press would mark the held cell (i, j) instead of (k, l).
  press(Qt::RightButton, at(k, l));
  release(Qt::RightButton, at(k, l));
  EXPECT_EQ(caption(k, l), QStringLiteral("!"));
  EXPECT_EQ(caption(i, j), QString());
  // The late left release lands on a marked cell and must neither uncover it nor act on the cell
  // pressed before the box.
  release(Qt::LeftButton, at(k, l));
  EXPECT_EQ(state(k, l), game::kMarkedBomb);
  EXPECT_EQ(state(i, j), game::kCovered);
}

// Whatever the last left press left behind, a new one starts its own capture.
TEST_F(FieldDeliveryTest, ALeftPressAfterALostReleaseGoesWhereItIs) {
  const auto [i, j] = find(numbered);
  const auto [k, l] = find(numbered, {i, j});
  press(Qt::LeftButton, at(i, j));
  press(Qt::LeftButton, at(k, l));  // the release in between never arrived
  // The second press has to raise the old cell as well as sink the new one; otherwise (i, j) would
  // stay flat with no release left to raise it.
  EXPECT_TRUE(flat(k, l));
  EXPECT_FALSE(flat(i, j));
  release(Qt::LeftButton, at(k, l));
  EXPECT_EQ(state(k, l), game::kUncovered);
}

TEST_F(FieldDeliveryTest, RightDoubleClickPassesThroughBangToQuestion) {
  const auto [i, j] = find(numbered);
  moveTo(at(i, j));
  // A double click contains two presses, so the mark steps twice: from blank to "!" and on to "?".
  QTest::mouseDClick(window.windowHandle(), Qt::RightButton, {}, at(i, j));
  EXPECT_EQ(caption(i, j), QStringLiteral("?"));
  // The count drops to 9 at "!" and returns to 10 at "?". The comparison includes the leading
  // blanks, so the padding matters.
  EXPECT_EQ(window.findChild<tk::TLabel*>(QStringLiteral("l_bombcount"))->caption(),
            QStringLiteral("  10"));
}

TEST_F(FieldDeliveryTest, LeftDoubleClickUncoversWithTheFirstClick) {
  const auto [i, j] = find(numbered);
  moveTo(at(i, j));
  QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, {}, at(i, j));
  EXPECT_EQ(state(i, j), game::kUncovered);
  // The second click falls on an uncovered cell and must not raise it again.
  EXPECT_TRUE(flat(i, j));
}

// A right press while the left button holds a cell goes to that cell, whose "!" never lies flat.
TEST_F(FieldDeliveryTest, LeftHeldThenRightMarksTheHeldCellWhichComesUp) {
  const auto [i, j] = find(numbered);
  moveTo(at(i, j));
  QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, at(i, j));
  ASSERT_TRUE(flat(i, j));
  // Aims at the next column, or the previous one from column 9, so the point stays on the field: i
  // = 4 gives 5, i = 9 gives 8. The mark must still land on the held cell.
  QTest::mousePress(window.windowHandle(), Qt::RightButton, {}, at(i + (i < 9 ? 1 : -1), j));
  EXPECT_EQ(caption(i, j), QStringLiteral("!"));
  EXPECT_FALSE(flat(i, j));
  QTest::mouseRelease(window.windowHandle(), Qt::RightButton, {}, at(i, j));
  // The left release comes after the mark and must not uncover the cell, as the next check shows.
  QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, at(i, j));
  EXPECT_EQ(state(i, j), game::kMarkedBomb);
  EXPECT_FALSE(flat(i, j));
}

// Neither the mouse, nor a key (F2 would deal anew over the "!"), nor a finger gets past a box.
TEST_F(FieldDeliveryTest, NoInputReachesTheWindowWhileAMessageBoxIsOpen) {
  const auto [i, j] = find(numbered);
  const auto [k, l] = find(numbered, {i, j});
  // Marked before the box opens, so that a new deal by F2 would show up as a lost mark.
  clickCell(Qt::RightButton, k, l);
  // Static, so that repeated runs in one process share a single touch device.
  static QPointingDevice* const finger = QTest::createTouchDevice();
  bool opened = false;
  const NextBox box([&](tk::TMessageBox&) {
    // Without this flag the test would pass even if the handler never ran and no input was sent.
    opened = true;
    click(Qt::RightButton, at(i, j));
    click(Qt::LeftButton, at(i, j));
    QTest::keyClick(window.windowHandle(), Qt::Key_F2);
    // The temporary sequence sends its event when it is destroyed at the end of the statement, so
    // press and release arrive as two separate events.
    QTest::touchEvent(&window, finger).press(0, at(i, j));
    QTest::touchEvent(&window, finger).release(0, at(i, j));
  });
  tk::showMessage(&window, QStringLiteral("offen"));
  EXPECT_TRUE(opened);
  EXPECT_EQ(state(i, j), game::kCovered);
  EXPECT_EQ(caption(i, j), QString());
  EXPECT_EQ(state(k, l), game::kMarkedBomb);
}

// Every safe cell uncovered and every bomb marked: the win box, with the clock already stopped,
// and afterwards the field takes no more input.
TEST_F(FieldDeliveryTest, AWonGameShowsTheWinBoxAndThenIgnoresTheField) {
  for (int i = 1; i <= 9; ++i) {
    for (int j = 1; j <= 9; ++j) {
      // Uncovering an empty cell also opens its neighbours, so cells further on may already be
      // open and are skipped.
      if (window.game().FieldContent(i, j) != game::kBomb && state(i, j) != game::kUncovered) {
        clickCell(Qt::LeftButton, i, j);
      }
    }
  }
  // The clock still runs with the safe cells open: the game is not won until the bombs are marked.
  ASSERT_TRUE(window_input::timerOf(window)->enabled());
  QString text;
  // Both flags start true, so a box that never opens fails the test.
  bool timerOnWhileShown = true;
  bool runningWhileShown = true;
  // Must exist before the marking loop, because the last mark opens the box inside clickCell.
  const NextBox box([&](tk::TMessageBox& shown) {
    text = shown.text();
    timerOnWhileShown = window_input::timerOf(window)->enabled();
    runningWhileShown = window.game().GameRunning();
  });
  for (int i = 1; i <= 9; ++i) {
    for (int j = 1; j <= 9; ++j) {
      if (window.game().FieldContent(i, j) == game::kBomb) clickCell(Qt::RightButton, i, j);
    }
  }
  EXPECT_EQ(text, QStringLiteral("Glückwunsch, Sie haben alle 10 Bomben richtig markiert!"));
  EXPECT_FALSE(timerOnWhileShown);
  EXPECT_FALSE(runningWhileShown);
  EXPECT_FALSE(window_input::timerOf(window)->enabled());

  const auto [b, c] = find(bomb);
  // In a running game this click would step "!" to "?", so the unchanged caption below proves that
  // it was ignored.
  clickCell(Qt::RightButton, b, c);
  press(Qt::LeftButton, at(b, c));
  EXPECT_FALSE(flat(b, c));
  release(Qt::LeftButton, at(b, c));
  EXPECT_EQ(caption(b, c), QStringLiteral("!"));
  EXPECT_EQ(state(b, c), game::kMarkedBomb);
}

TEST_F(FieldDeliveryTest, ALostGameShowsTheLossBoxAndThenIgnoresTheField) {
  const auto [i, j] = find(bomb);
  QString text;
  const NextBox box([&](tk::TMessageBox& shown) { text = shown.text(); });
  // This is the first move of the game, and it loses at once.
  click(Qt::LeftButton, at(i, j));
  EXPECT_EQ(text, QStringLiteral("Dieses Feld war vermient! Klicken Sie auf \"Neu\" für ein "
                                 "weiteres Spiel."));
  EXPECT_EQ(caption(i, j), QStringLiteral("X"));
  EXPECT_EQ(window.cell(i, j)->color(), common::colors::red);
  EXPECT_FALSE(window_input::timerOf(window)->enabled());

  // Looked up after the loss; the cell is still covered, so a press that got through would sink
  // it.
  const auto [k, l] = find(numbered);
  press(Qt::LeftButton, at(k, l));
  EXPECT_FALSE(flat(k, l));
  release(Qt::LeftButton, at(k, l));
  click(Qt::RightButton, at(k, l));
  EXPECT_EQ(state(k, l), game::kCovered);
  EXPECT_EQ(caption(k, l), QString());
}

}  // namespace
