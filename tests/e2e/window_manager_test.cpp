// Under a window manager (openbox) the window and its boxes ask for a frame with a caption and a
// close box only, and open with that frame in the middle of the screen.

#include "game_session.h"
#include "window/layout.h"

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

// A key held down since before the game started belongs to whatever had the keyboard then: its
// repeats into the new window do nothing. Pressed anew, it counts.
TEST_F(WindowManagerTest, AKeyHeldSinceBeforeTheStartDoesNothing) {
  constexpr std::uint32_t kF1 = 0xffbe;
  xsession::pressKey(kF1);
  const xsession::Window window =
      xsession::startProgram(game, GameScreen::kTitle, {GameScreen::program}, {});
  ASSERT_NE(window, 0U);
  ASSERT_TRUE(waitFor([&] { return xsession::focus() == window; }));
  xsession::countKeyPresses(window);
  const int before = xsession::keyPressesCounted();
  EXPECT_TRUE(waitFor([&] { return xsession::keyPressesCounted() > before + 3; }, 20000))
      << "the server did not repeat F1 into the window";
  // Tab shows which button has the keyboard once the program has had every key before it; had
  // F1's repeats opened the rules, the box would have it instead.
  const QRect buttons = window::kNeuGeometry.united(window::kInfoGeometry)
                            .translated(window::kBorderGeometry.topLeft());
  const QImage unfocused = xsession::grab(window, buttons);
  xsession::releaseKey(kF1);
  xsession::tapKey(0xff09);
  EXPECT_TRUE(waitFor([&] { return xsession::grab(window, buttons) != unfocused; }))
      << "Tab did not reach the window";
  EXPECT_EQ(xsession::windowsNamed(GameScreen::kTitle).size(), 1U) << "a box opened";
}

}  // namespace
