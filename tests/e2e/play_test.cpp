// Plays the real program in a real X server: the same events a player's mouse and keyboard make.

#include "game_session.h"

namespace {

using xsession::kLeft;
using xsession::kMiddle;
using xsession::kRight;
using xsession::waitFor;

class PlayTest : public GameSession {
 protected:
  void SetUp() override { start(); }
};

TEST_F(PlayTest, LeftClickSinksTheCellAndUncoversIt) {
  moveTo(cellCentre(5, 5));
  xsession::press(kLeft);
  ASSERT_TRUE(waitFor([&] { return !cellRaised(5, 5); }));
  xsession::release(kLeft);
  EXPECT_TRUE(waitFor([&] { return showsUncovered(5, 5); }));
  EXPECT_FALSE(cellRaised(5, 5));
  if (const xsession::Window box = messageBox()) {
    ASSERT_TRUE(closeMessageBox(box));
  }
}

// Through the server's own grab of the pointer: the release off the cell still comes to it.
TEST_F(PlayTest, LeftPressDraggedOffTheCellRaisesIt) {
  moveTo(cellCentre(3, 3));
  xsession::press(kLeft);
  ASSERT_TRUE(waitFor([&] { return !cellRaised(3, 3); }));
  moveTo(cellCentre(7, 7));
  xsession::release(kLeft);
  ASSERT_TRUE(settle());
  EXPECT_TRUE(cellRaised(3, 3));
  EXPECT_TRUE(cellRaised(7, 7));
  EXPECT_EQ(messageBox(), 0U);
}

// The margin is the window's own, outside every control: nothing there may start a move.
TEST_F(PlayTest, LeftPressOnTheMarginDraggedOntoACellUncoversNothing) {
  clickCell(1, 1, kRight);
  ASSERT_TRUE(waitFor([&] { return cellHasText(1, 1); }));
  const QImage marked = cellImage(1, 1);

  moveTo(QPoint(2, 2));
  xsession::press(kLeft);
  moveTo(cellCentre(4, 6));
  xsession::release(kLeft);
  // Marking the cell without moving the pointer shows that the release left it covered: an
  // uncovered cell takes no mark.
  xsession::click(kRight);
  EXPECT_TRUE(waitFor([&] { return cellImage(4, 6) == marked; }));
  EXPECT_EQ(messageBox(), 0U);
}

// Presses off the field and releases on a cell, of every button: the link must still light up
// under the pointer afterwards. The middle button comes last: its release uncovers the cell the
// pointer is on when the program handles it, so the pointer stays until that shows.
TEST_F(PlayTest, ReleasesOnACellAfterPressesOffTheFieldLeaveTheWindowAlive) {
  for (const xsession::Button b : {kLeft, kRight, kMiddle}) {
    moveTo(QPoint(2, 2));
    xsession::press(b);
    moveTo(cellCentre(3, 8));
    xsession::release(b);
  }
  // The middle release uncovered the cell; on a bomb the loss box is open and blocks the window.
  ASSERT_TRUE(waitFor([&] { return showsUncovered(3, 8) || messageBox() != 0; }));
  xsession::Window box = messageBox();
  if (cellRed(3, 8)) {
    ASSERT_TRUE(waitFor([&] { return (box = messageBox()) != 0; }));
  }
  if (box != 0) {
    ASSERT_TRUE(closeMessageBox(box));
  }
  EXPECT_TRUE(settle());
}

TEST_F(PlayTest, RightPressOnOneCellReleasedOnAnotherMarksOnlyTheFirst) {
  moveTo(cellCentre(2, 2));
  xsession::press(kRight);
  ASSERT_TRUE(waitFor([&] { return cellHasText(2, 2); }));
  moveTo(cellCentre(8, 8));
  xsession::release(kRight);
  ASSERT_TRUE(settle());
  EXPECT_TRUE(cellRaised(2, 2));
  EXPECT_TRUE(cellRaised(8, 8));
  EXPECT_FALSE(cellHasText(8, 8));
}

TEST_F(PlayTest, MiddleReleaseUncoversTheCellUnderThePointerAfterAPressElsewhere) {
  moveTo(QPoint(20, 25));  // on the group box, off the field
  xsession::press(kMiddle);
  moveTo(cellCentre(6, 4));
  xsession::release(kMiddle);
  // Nothing sank the cell: a number shows on a raised cell.
  EXPECT_TRUE(waitFor([&] { return showsUncovered(6, 4) || messageBox() != 0; }));
  if (const xsession::Window box = messageBox()) {
    ASSERT_TRUE(closeMessageBox(box));
  }
}

TEST_F(PlayTest, ALossShowsTheBoxWithTheProgramsTitleAndThenIgnoresTheField) {
  xsession::Window box = 0;
  for (int j = 1; j <= 9 && box == 0; ++j) {
    for (int i = 1; i <= 9 && box == 0; ++i) {
      // A cell between opened ones would look uncovered while it is only held down.
      if (!cellRaised(i, j) || showsUncovered(i, j)) continue;
      moveTo(cellCentre(i, j));
      xsession::press(kLeft);
      ASSERT_TRUE(waitFor([&] { return !cellRaised(i, j); }));
      xsession::release(kLeft);
      // Held down between opened cells, a cell looks uncovered already: the program has answered
      // the release once it follows the pointer again, unless the release opened a box.
      if (!settle()) {
        ASSERT_TRUE(waitFor([&] { return (box = messageBox()) != 0; }));
      }
    }
  }
  ASSERT_NE(box, 0U) << "no bomb was hit";
  ASSERT_TRUE(closeMessageBox(box));

  int red = 0;
  QPoint covered;
  for (int i = 1; i <= 9; ++i) {
    for (int j = 1; j <= 9; ++j) {
      red += cellRed(i, j) ? 1 : 0;
      if (cellRaised(i, j)) covered = QPoint(i, j);
    }
  }
  EXPECT_EQ(red, 10);
  ASSERT_FALSE(covered.isNull());
  // The pointer may have come to rest on the link, which lights up once the box has gone.
  ASSERT_TRUE(settle());
  const QImage before = shot();
  moveTo(cellCentre(covered.x(), covered.y()));
  xsession::click(kLeft);
  xsession::click(kRight);
  ASSERT_TRUE(settle());
  EXPECT_EQ(shot(), before);
}

// A box that opens while the left button holds a cell must not leave that cell holding the mouse:
// afterwards "Neu" deals at the first click.
TEST_F(PlayTest, ABoxOpenedWhileTheLeftButtonIsHeldLeavesNoCapture) {
  clickCell(2, 3, kRight);
  ASSERT_TRUE(waitFor([&] { return cellHasText(2, 3); }));
  xsession::tapKey(kTabKey);  // the focus goes from "Neu" to "?"
  moveTo(cellCentre(5, 5));
  xsession::press(kLeft);
  ASSERT_TRUE(waitFor([&] { return !cellRaised(5, 5); }));
  xsession::tapKey(kReturnKey);  // "?" opens the help box
  xsession::Window box = 0;
  ASSERT_TRUE(waitFor([&] { return (box = messageBox()) != 0; }));
  xsession::release(kLeft);
  ASSERT_TRUE(closeMessageBox(box));
  EXPECT_TRUE(settle()) << "the link does not light up under the pointer";
  clickAt(kNeu, kLeft);
  EXPECT_TRUE(waitFor([&] { return freshBoard(); }));
}

// Without a window manager the frame is the box itself: it lies in the middle of the screen.
TEST_F(PlayTest, TheHelpBoxOpensInTheMiddleOfTheScreen) {
  clickAt(kInfo, kLeft);
  xsession::Window box = 0;
  ASSERT_TRUE(waitFor([&] { return (box = messageBox()) != 0; }));
  const QRect frame = xsession::frameGeometry(box);
  const QSize screen = xsession::screenSize();
  EXPECT_LE(std::abs(frame.x() - (screen.width() - frame.width()) / 2), 1) << frame.x();
  EXPECT_LE(std::abs(frame.y() - (screen.height() - frame.height()) / 2), 1) << frame.y();
  ASSERT_TRUE(clickOk(box));
}

class ScaledPlayTest : public GameSession, public ::testing::WithParamInterface<ScaleCase> {
 protected:
  static inline QImage plain;  // the window at 1x, as a fresh start shows it

  static void SetUpTestSuite();
  void SetUp() override {
    const ScaleCase c = GetParam();
    start({QString::fromLatin1(c.setting)}, c.expectedScale);
  }
};

void ScaledPlayTest::SetUpTestSuite() {
  plain = freshPicture();
}

// On a denser screen the classic look is the same picture with every pixel a uniform block.
TEST_P(ScaledPlayTest, WindowIsTheClassicPictureInWholeBlocks) {
  const QImage device = xsession::grab(window);
  ASSERT_EQ(plain.size(), QSize(190, 242));
  ASSERT_EQ(device.size(), plain.size() * scale);
  int wrong = 0;
  for (int y = 0; y < device.height(); ++y) {
    for (int x = 0; x < device.width(); ++x) {
      wrong += device.pixel(x, y) != plain.pixel(x / scale, y / scale);
    }
  }
  EXPECT_EQ(wrong, 0);
}

// Every device pixel of a cell answers for that cell, the last column and row included.
class ScaledCellTest : public ScaledPlayTest {};

TEST_P(ScaledCellTest, TheLastDevicePixelsOfACellBelongToIt) {
  const QPoint cell = cellOrigin(5, 5) * scale;
  const QPoint lastColumn =
      cell + QPoint(window::kCellSize * scale - 1, window::kCellSize / 2 * scale);
  const QPoint lastRow =
      cell + QPoint(window::kCellSize / 2 * scale, window::kCellSize * scale - 1);

  xsession::moveTo(window, lastColumn);
  xsession::click(kRight);
  ASSERT_TRUE(waitFor([&] { return cellHasText(5, 5); }));
  xsession::moveTo(window, lastRow);
  xsession::click(kRight);  // "!" becomes "?"
  xsession::click(kRight);  // and the mark is gone
  ASSERT_TRUE(settle());
  EXPECT_FALSE(cellHasText(5, 5));
  EXPECT_FALSE(cellHasText(6, 5));
  EXPECT_FALSE(cellHasText(5, 6));

  xsession::moveTo(window,
                   cell + QPoint(window::kCellSize * scale - 1, window::kCellSize * scale - 1));
  xsession::press(kLeft);
  EXPECT_TRUE(waitFor([&] { return !cellRaised(5, 5); })) << "another cell sank";
  xsession::release(kLeft);
  EXPECT_TRUE(waitFor([&] { return showsUncovered(5, 5); }))
      << "the release was not taken as on the cell";
  if (const xsession::Window box = messageBox()) {
    ASSERT_TRUE(closeMessageBox(box));
  }
}

INSTANTIATE_TEST_SUITE_P(Factors, ScaledPlayTest,
                         ::testing::Values(ScaleCase{"QT_SCALE_FACTOR=1.25", 1},
                                           ScaleCase{"QT_SCALE_FACTOR=1.5", 2},
                                           ScaleCase{"QT_SCALE_FACTOR=2", 2},
                                           ScaleCase{"QT_SCALE_FACTOR=3", 3}));
INSTANTIATE_TEST_SUITE_P(Factors, ScaledCellTest,
                         ::testing::Values(ScaleCase{"QT_SCALE_FACTOR=2", 2},
                                           ScaleCase{"QT_SCALE_FACTOR=3", 3}));

}  // namespace
