// Plays the real program on a real Wayland compositor, as a player's desktop delivers the input:
// what differs from X11 or could. The pointer's position at a release is known there only from the
// window's own last mouse event, and the window draws itself at a whole output scale.
// usage: wayland_play_tests PROGRAM VIRTUAL_POINTER

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>

#include "field_picture.h"
#include "sway_session.h"
#include "window/layout.h"

namespace {

QString program;
SwaySession* session = nullptr;

const QString kTitle = QStringLiteral("Quarzfink v1.0");
constexpr QSize kWindowSize{190, 242};
constexpr int kLeft = 1;
constexpr int kMiddle = 2;
constexpr int kRight = 3;
// Where the pointer rests while pictures are taken: grim draws it, and this is off the window.
constexpr QPoint kAside{5, 5};

bool waitFor(const std::function<bool()>& condition) {
  return QTest::qWaitFor(condition, 10000);
}

class WaylandPlayTest : public ::testing::Test, public FieldPicture {
 protected:
  void SetUp() override { ASSERT_TRUE(startGame()) << "no painted game window on Wayland"; }
  void TearDown() override {
    endGame();
    if (scale != 1) {
      EXPECT_TRUE(session->setScale(1));
    }
  }

  // The game afresh, once its window is painted and has the keyboard.
  bool startGame() {
    game = session->launch({program}, {QStringLiteral("QT_QPA_PLATFORM=wayland")});
    return waitFor([&] {
      const auto found = gameWindow();
      if (!found || !found->focused) return false;
      window = found->area;
      return cellRaisedIn(shot(), 9, 9);
    });
  }
  void endGame() {
    if (!game) return;
    game->kill();
    game->waitForFinished(5000);
    game.reset();
  }

  std::optional<SwaySession::Shown> gameWindow() const {
    for (const SwaySession::Shown& w : session->windowsTitled(kTitle)) {
      if (w.area.size() == kWindowSize) return w;
    }
    return std::nullopt;
  }
  // The message boxes: the program's other windows.
  int boxes() const {
    const auto all = session->windowsTitled(kTitle);
    return static_cast<int>(std::count_if(all.begin(), all.end(), [](const SwaySession::Shown& w) {
      return w.area.size() != kWindowSize;
    }));
  }
  // The window as grim gives it, at the output's scale.
  QImage deviceShot() const { return session->grab(window); }
  // The window as it would look at scale 1: one pixel of each block the scale makes.
  QImage shot() const { return atScaleOne(deviceShot(), scale); }

  // A point of a cell near its bottom right corner, so that the pointer's picture leaves the
  // cell's frame and its middle in view.
  QPoint onCell(int i, int j) const {
    return window.topLeft() + window::cellInWindow(i, j).topLeft() + QPoint(13, 13);
  }
  void click(int button, int i, int j) {
    ASSERT_TRUE(session->moveTo(onCell(i, j)));
    ASSERT_TRUE(session->press(button));
    ASSERT_TRUE(session->release(button));
    ASSERT_TRUE(session->moveTo(kAside));
  }
  void key(const char* name) { ASSERT_TRUE(session->keys({QStringLiteral("-k"), name})); }
  // A lost game's box closed by Return, once it has opened.
  void closeAnyBox() {
    const QImage now = shot();
    bool lost = false;
    for (int i = 1; i <= 9; ++i) {
      for (int j = 1; j <= 9; ++j)
        lost = lost || cellRedIn(now, i, j);
    }
    if (!lost) return;
    ASSERT_TRUE(waitFor([&] { return boxes() > 0; })) << "no box for the lost game";
    key("Return");
    ASSERT_TRUE(waitFor([&] { return boxes() == 0; })) << "the box did not close";
  }

  QImage counter() const {
    return shot().copy(
        QRect(window::kBorderGeometry.topLeft() + window::kBombCountAt, QSize(18, 13)));
  }
  // The keyboard's cursor: the dotted frame inside the cell's bevels, every other pixel of the
  // face inverted.
  static bool cursorOn(const QImage& picture, int i, int j) {
    const QImage cell = cellIn(picture, i, j);
    for (const int inset : {1, 2}) {
      bool dotted = true;
      for (int x = inset; x < inset + 10 && dotted; x += 2)
        dotted = ((cell.pixel(x, inset) ^ cell.pixel(x + 1, inset)) & 0xffffff) == 0xffffff;
      if (dotted) return true;
    }
    return false;
  }

  std::unique_ptr<QProcess> game;
  QRect window;
  int scale = 1;
};

TEST_F(WaylandPlayTest, TheMouseMarksAndUncovers) {
  const QImage counterBefore = counter();
  click(kRight, 1, 1);
  EXPECT_TRUE(waitFor([&] { return cellHasTextIn(shot(), 1, 1) && counter() != counterBefore; }))
      << "no \"!\" and no 09 after a right click";
  EXPECT_TRUE(cellRaisedIn(shot(), 1, 1));

  click(kLeft, 5, 5);
  EXPECT_TRUE(waitFor([&] { return showsUncoveredIn(shot(), 5, 5) || boxes() > 0; }));
  closeAnyBox();
}

// Off the cell before the release: nothing is uncovered and the cell comes back up; back on it,
// the release uncovers it.
TEST_F(WaylandPlayTest, APressMovedOffUncoversNothingAndBackOnUncovers) {
  ASSERT_TRUE(session->moveTo(onCell(3, 3)));
  ASSERT_TRUE(session->press(kLeft));
  ASSERT_TRUE(waitFor([&] { return !cellRaisedIn(shot(), 3, 3); })) << "the cell did not sink";
  ASSERT_TRUE(session->moveTo(onCell(7, 7)));
  ASSERT_TRUE(session->release(kLeft));
  // A mark where the release was shows that it has been handled, and left that cell covered.
  ASSERT_TRUE(session->press(kRight));
  ASSERT_TRUE(session->release(kRight));
  ASSERT_TRUE(session->moveTo(kAside));
  EXPECT_TRUE(waitFor([&] { return cellHasTextIn(shot(), 7, 7); }));
  EXPECT_TRUE(cellRaisedIn(shot(), 3, 3));
  EXPECT_FALSE(cellHasTextIn(shot(), 3, 3));
  EXPECT_EQ(boxes(), 0);

  ASSERT_TRUE(session->moveTo(onCell(3, 3)));
  ASSERT_TRUE(session->press(kLeft));
  ASSERT_TRUE(waitFor([&] { return !cellRaisedIn(shot(), 3, 3); }));
  ASSERT_TRUE(session->moveTo(onCell(4, 4)));
  ASSERT_TRUE(session->moveTo(onCell(3, 3)));
  ASSERT_TRUE(session->release(kLeft));
  ASSERT_TRUE(session->moveTo(kAside));
  EXPECT_TRUE(waitFor([&] { return showsUncoveredIn(shot(), 3, 3) || boxes() > 0; }));
  closeAnyBox();
}

// The middle button steps the mark on the way down and uncovers on the way up, but not a "!".
// Only the left button sinks a cell: a count it uncovers stays raised.
TEST_F(WaylandPlayTest, TheMiddleButtonMarksDownAndUncoversUp) {
  click(kRight, 1, 1);
  click(kRight, 1, 1);
  click(kMiddle, 4, 4);
  ASSERT_TRUE(waitFor([&] {
    const QImage now = shot();
    return cellHasTextIn(now, 1, 1) && cellHasTextIn(now, 4, 4) &&
           cellIn(now, 1, 1) != cellIn(now, 4, 4);
  })) << "no \"?\" and \"!\"";
  const QImage unsure = cellIn(shot(), 1, 1);
  const QImage bang = cellIn(shot(), 4, 4);
  click(kMiddle, 4, 4);
  EXPECT_TRUE(waitFor([&] {
    const QImage now = shot();
    return (showsUncoveredIn(now, 4, 4) && cellIn(now, 4, 4) != unsure &&
            cellIn(now, 4, 4) != bang) ||
           boxes() > 0;
  })) << "the second click did not uncover";
  closeAnyBox();
}

// Tab onto the field, a mark, arrows, Space held, the rules box opened and closed by keys with the
// keyboard back on the field, a new game.
TEST_F(WaylandPlayTest, TheKeyboardPlaysARound) {
  const QImage counterBefore = counter();
  key("Tab");
  key("Tab");
  ASSERT_TRUE(waitFor([&] { return cursorOn(shot(), 1, 1); })) << "no cursor after Tab, Tab";
  ASSERT_TRUE(session->keys({QStringLiteral("m")}));
  EXPECT_TRUE(waitFor([&] { return counter() != counterBefore; })) << "M marked nothing";
  key("Right");
  key("Right");
  key("Down");
  ASSERT_TRUE(waitFor([&] { return cursorOn(shot(), 3, 2); }));
  EXPECT_TRUE(cellHasTextIn(shot(), 1, 1)) << "no \"!\" after M";

  // Space held: the cell lies sunk while the key is down and is uncovered when it comes up.
  const auto hold = session->launch(
      {QStringLiteral("wtype"), QStringLiteral("-P"), QStringLiteral("space"), QStringLiteral("-s"),
       QStringLiteral("1500"), QStringLiteral("-p"), QStringLiteral("space")});
  ASSERT_TRUE(hold->waitForStarted(10000));
  EXPECT_TRUE(waitFor([&] { return !cellRaisedIn(shot(), 3, 2); })) << "the cell did not sink";
  EXPECT_FALSE(hold->waitForFinished(0)) << "the key came up before the cell was seen sunk";
  ASSERT_TRUE(hold->waitForFinished(10000));
  key("Right");
  ASSERT_TRUE(waitFor([&] { return cursorOn(shot(), 4, 2) || boxes() > 0; }));
  if (boxes() > 0) {
    closeAnyBox();
    key("Right");
    ASSERT_TRUE(waitFor([&] { return cursorOn(shot(), 4, 2); }));
  }
  EXPECT_TRUE(showsUncoveredIn(shot(), 3, 2)) << "Space uncovered nothing";

  // The rules box, closed by Return: the keyboard is back on the field.
  key("F1");
  ASSERT_TRUE(waitFor([&] { return boxes() == 1; })) << "no rules box after F1";
  key("Return");
  ASSERT_TRUE(waitFor([&] { return boxes() == 0; })) << "Return did not close the rules box";
  key("Left");
  EXPECT_TRUE(waitFor([&] { return cursorOn(shot(), 3, 2); })) << "the keyboard did not come back";

  key("F2");
  EXPECT_TRUE(waitFor([&] {
    const QImage now = shot();
    return counter() == counterBefore && !cellHasTextIn(now, 1, 1) && cellRaisedIn(now, 3, 2);
  })) << "F2 dealt no new game";
}

// At output scale 2 the window is the 1x picture with every pixel doubled.
TEST_F(WaylandPlayTest, AtScaleTwoTheWindowIsThePictureDoubled) {
  ASSERT_TRUE(session->moveTo(kAside));
  const QImage plain = shot();
  endGame();
  ASSERT_TRUE(session->setScale(2));
  scale = 2;
  ASSERT_TRUE(startGame()) << "no window at scale 2";
  const QImage expected = plain.scaled(plain.size() * 2);
  QImage doubled;
  EXPECT_TRUE(waitFor([&] { return (doubled = deviceShot()) == expected; }))
      << "the window at scale 2 is " << doubled.width() << " x " << doubled.height();
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  QCoreApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s PROGRAM VIRTUAL_POINTER\n", argv[0]);
    return 2;
  }
  SwaySession desktop;
  const QString failed = desktop.start(QString::fromLocal8Bit(argv[2]));
  if (!failed.isEmpty()) {
    std::fprintf(stderr, "cannot start the Wayland desktop: %s\n", qPrintable(failed));
    return 1;
  }
  program = desktop.copied(QString::fromLocal8Bit(argv[1]));
  if (program.isEmpty()) {
    std::fprintf(stderr, "cannot copy %s\n", argv[1]);
    return 1;
  }
  session = &desktop;
  return RUN_ALL_TESTS();
}
