// The real window as the X server and a window manager see it: its title, a fixed client size,
// its icon, its place in the middle of the screen, and the picture the README shows.

#include <algorithm>

#include "game_session.h"

namespace {

class WindowTest : public ::testing::Test {
 protected:
  void TearDown() override {
    game.kill();
    game.waitForFinished();
  }
  QProcess game;
};

TEST_F(WindowTest, HasItsTitleAFixedSizeAnIconAndOpensInTheMiddle) {
  const xsession::Window window =
      xsession::startProgram(game, GameScreen::kTitle, {GameScreen::program}, {});
  ASSERT_NE(window, 0U);
  EXPECT_EQ(xsession::textProperty(window, "WM_NAME"), GameScreen::kTitle.toUtf8());
  EXPECT_EQ(xsession::textProperty(window, "_NET_WM_NAME"), GameScreen::kTitle.toUtf8());

  const QRect client = xsession::geometry(window);
  const QSize screen = xsession::screenSize();
  EXPECT_EQ(client.size(), QSize(190, 242));
  EXPECT_EQ(client.topLeft(), QPoint((screen.width() - 190) / 2, (screen.height() - 242) / 2));

  // WM_NORMAL_HINTS: flags, four unused values, then the minimum and the maximum size.
  const std::vector<std::uint32_t> hints = xsession::property(window, "WM_NORMAL_HINTS");
  ASSERT_GE(hints.size(), 9U);
  EXPECT_EQ(QSize(int(hints[5]), int(hints[6])), QSize(190, 242)) << "minimum size";
  EXPECT_EQ(QSize(int(hints[7]), int(hints[8])), QSize(190, 242)) << "maximum size";

  // _NET_WM_ICON: width, height and the pixels of each image in turn.
  const std::vector<std::uint32_t> icon = xsession::property(window, "_NET_WM_ICON");
  std::vector<QSize> sizes;
  for (std::size_t at = 0; at + 2 <= icon.size(); at += 2 + std::size_t{icon[at]} * icon[at + 1]) {
    sizes.emplace_back(int(icon[at]), int(icon[at + 1]));
  }
  EXPECT_NE(std::find(sizes.begin(), sizes.end(), QSize(32, 32)), sizes.end())
      << "no 32 px icon among " << sizes.size() << " in " << icon.size() << " values";
}

// Under the default light palette the window opens exactly as docs/screenshot.png shows it.
TEST_F(WindowTest, OpensAsTheReadmeShowsIt) {
  const QImage expected = QImage(QStringLiteral(SCREENSHOT)).convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(expected.size(), QSize(190, 242));
  const xsession::Window window =
      xsession::startProgram(game, GameScreen::kTitle, {GameScreen::program}, {});
  ASSERT_NE(window, 0U);
  QImage shown;
  const bool same = xsession::waitFor([&] {
    shown = xsession::grab(window).convertToFormat(QImage::Format_RGB32);
    return shown == expected;
  });
  int differing = 0;
  for (int y = 0; !same && y < std::min(shown.height(), expected.height()); ++y) {
    for (int x = 0; x < std::min(shown.width(), expected.width()); ++x)
      differing += shown.pixel(x, y) != expected.pixel(x, y) ? 1 : 0;
  }
  EXPECT_TRUE(same) << differing << " pixels differ; the window is " << shown.width() << " x "
                    << shown.height();
}

}  // namespace
