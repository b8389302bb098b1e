// Under a window manager (openbox) the window and its boxes ask for a frame with a caption and a
// close box only, and open with that frame in the middle of the screen.

#include "game_session.h"

namespace {

using xsession::waitFor;

const std::vector<std::uint32_t> kCloseBoxOnly = {0x3, 0x24, 0x1a, 0, 0};

class WindowManagerTest : public ::testing::Test {
 protected:
  static inline QProcess* manager = nullptr;

  static void SetUpTestSuite() {
    manager = new QProcess;
    manager->start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
    // A window mapped while the manager is still starting can go unmanaged.
    ASSERT_TRUE(waitFor([] { return xsession::windowManagerRunning(); }));
  }
  static void TearDownTestSuite() {
    manager->terminate();
    manager->waitForFinished();
    delete manager;
  }

  void TearDown() override {
    xsession::releaseAll();
    game.kill();
    game.waitForFinished();
  }

  // The frame lies in the middle of the screen once the manager has framed the window.
  static bool framedInTheMiddle(xsession::Window w) {
    if (xsession::property(w, "_NET_FRAME_EXTENTS").size() != 4) return false;
    const QRect frame = xsession::frameGeometry(w);
    const QSize screen = xsession::screenSize();
    return std::abs(frame.x() - (screen.width() - frame.width()) / 2) <= 1 &&
           std::abs(frame.y() - (screen.height() - frame.height()) / 2) <= 1;
  }

  QProcess game;
};

TEST_F(WindowManagerTest, TheWindowAndItsBoxesHaveACloseBoxOnlyAndOpenInTheMiddle) {
  const xsession::Window window =
      xsession::startProgram(game, GameScreen::kTitle, {GameScreen::program}, {});
  ASSERT_NE(window, 0U) << "no window; the program ended with " << game.exitCode() << ": "
                        << game.readAllStandardError().toStdString();
  EXPECT_TRUE(waitFor([&] { return framedInTheMiddle(window); }))
      << "frame at " << xsession::frameGeometry(window).x() << ","
      << xsession::frameGeometry(window).y();
  EXPECT_EQ(xsession::property(window, "_MOTIF_WM_HINTS"), kCloseBoxOnly);

  xsession::moveTo(window, GameScreen::kInfo);
  xsession::click(xsession::kLeft);
  xsession::Window box = 0;
  ASSERT_TRUE(waitFor([&] {
    for (const xsession::Window w : xsession::windowsNamed(GameScreen::kTitle)) {
      if (w != window) box = w;
    }
    return box != 0;
  }));
  EXPECT_TRUE(waitFor([&] { return framedInTheMiddle(box); }))
      << "frame at " << xsession::frameGeometry(box).x() << "," << xsession::frameGeometry(box).y();
  EXPECT_EQ(xsession::property(box, "_MOTIF_WM_HINTS"), kCloseBoxOnly);
}

}  // namespace
