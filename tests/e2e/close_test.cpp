// Closing the window ends the program with status 0: mid-game, while the clock runs, and after a
// message box that was open when the close was first asked for (the window takes no input while a
// box is open, so that first request is ignored, as on the classic desktop).

#include "game_session.h"

namespace {

using xsession::kLeft;
using xsession::kRight;
using xsession::waitFor;

class CloseTest : public GameSession {
 protected:
  void SetUp() override { start(); }

  void expectCleanEnd() {
    xsession::askToClose(window);
    ASSERT_TRUE(game.waitForFinished(10000)) << "still running after the close";
    EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(game.exitCode(), 0);
  }
};

TEST_F(CloseTest, MidGame) {
  clickCell(5, 5, kRight);
  ASSERT_TRUE(waitFor([&] { return cellHasText(5, 5); }));
  expectCleanEnd();
}

TEST_F(CloseTest, WhileTheClockRuns) {
  // Uncover cells of fresh deals until one is no bomb; then the clock runs.
  for (int attempt = 0; attempt < 20 && !HasFatalFailure(); ++attempt) {
    moveTo(cellCentre(1 + attempt % 9, 5));
    xsession::press(kLeft);
    xsession::release(kLeft);
    xsession::Window box = 0;
    ASSERT_TRUE(
        waitFor([&] { return (box = messageBox()) != 0 || showsUncovered(1 + attempt % 9, 5); }));
    if (box == 0) box = messageBox();
    if (box == 0) break;
    ASSERT_TRUE(closeMessageBox(box));
    clickAt(kNeu, kLeft);
    ASSERT_TRUE(waitFor([&] { return freshBoard(); }));
  }
  ASSERT_EQ(messageBox(), 0U) << "every attempt hit a bomb";
  const QImage standing = clockImage();
  ASSERT_TRUE(waitFor([&] { return clockImage() != standing; })) << "the clock does not run";
  expectCleanEnd();
}

TEST_F(CloseTest, AfterAMessageBoxThatWasOpenAtTheFirstRequest) {
  clickAt(kInfo, kLeft);
  xsession::Window box = 0;
  ASSERT_TRUE(waitFor([&] { return (box = messageBox()) != 0; }));
  xsession::askToClose(window);
  ASSERT_TRUE(clickOk(box));
  ASSERT_TRUE(settle());  // the program has handled the request by now, and answers
  ASSERT_EQ(game.state(), QProcess::Running) << "closed behind an open message box";
  expectCleanEnd();
}

}  // namespace
