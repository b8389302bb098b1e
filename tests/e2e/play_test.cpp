// Plays the real program in a real X server with xdotool: the same events a player's mouse makes.

#include <gtest/gtest.h>
#include <QGuiApplication>
#include <QProcess>

#include "x_session.h"

namespace {

using xsession::waitFor;
using xsession::xdotool;

const QString kTitle = QStringLiteral("Quarzfink v1.0");
QString program;

QString startProgram(QProcess& process, const QStringList& environment);

enum Button { kLeft = 1, kMiddle = 2, kRight = 3 };

class PlayTest : public ::testing::Test {
 protected:
  QProcess game;
  QString window;

  void SetUp() override {
    window = startProgram(game, {});
    ASSERT_FALSE(window.isEmpty());
    ASSERT_TRUE(waitFor([&] { return cellRaised(1, 1); }));
  }

  void TearDown() override {
    if (HasFailure()) {
      const QString path = QStringLiteral("%1.png").arg(
          QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name()));
      shot().save(path);
      std::printf("what the window showed: %s\n", qPrintable(path));
    }
    game.kill();
    game.waitForFinished();
  }

  // Where a cell lies in the window: group box, then ground, then the cell's own place.
  static QPoint cellOrigin(int i, int j) {
    return QPoint(6 + 10 + 16 * (i - 1) + 6, 6 + 48 + 16 * (j - 1) + 6);
  }

  QImage shot() const { return xsession::grab(window); }
  QImage cellImage(int i, int j) const {
    return shot().copy(QRect(cellOrigin(i, j), QSize(16, 16)));
  }
  // A covered cell shows two raised frames: its second row and column are light.
  bool cellRaised(int i, int j) const {
    const QImage cell = cellImage(i, j);
    return cell.pixel(1, 1) == cell.pixel(0, 0) && cell.pixel(1, 1) != cell.pixel(8, 12);
  }
  bool cellRed(int i, int j) const { return cellImage(i, j).pixel(8, 13) == qRgb(255, 0, 0); }
  // Any pixel inside the bevels that differs from the cell's fill is text.
  bool cellHasText(int i, int j) const {
    const QImage cell = cellImage(i, j);
    for (int y = 2; y < 14; ++y) {
      for (int x = 2; x < 14; ++x) {
        if (cell.pixel(x, y) != cell.pixel(2, 2)) return true;
      }
    }
    return false;
  }
  // Uncovered: a number, a hit bomb (red), or an empty area that opened its neighbours.
  bool showsUncovered(int i, int j) const {
    if (cellHasText(i, j) || cellRed(i, j)) return true;
    for (const QPoint d : {QPoint(-1, 0), QPoint(1, 0), QPoint(0, -1), QPoint(0, 1)}) {
      const int a = i + d.x(), b = j + d.y();
      if (a >= 1 && a <= 9 && b >= 1 && b <= 9 && !cellRaised(a, b)) return true;
    }
    return false;
  }
  QImage clockImage() const { return shot().copy(106, 34, 30, 13); }

  void moveTo(QPoint p) {
    xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), window,
             QString::number(p.x()), QString::number(p.y())});
  }
  void moveToCell(int i, int j) { moveTo(cellOrigin(i, j) + QPoint(8, 8)); }
  void down(Button b) { xdotool({QStringLiteral("mousedown"), QString::number(b)}); }
  void up(Button b) { xdotool({QStringLiteral("mouseup"), QString::number(b)}); }

  // The message box: the other window carrying the program's title.
  QString messageBox() const {
    for (const QString& w : xsession::windowsNamed(kTitle)) {
      if (w != window) return w;
    }
    return {};
  }
  void closeMessageBox(const QString& box) {
    xdotool({QStringLiteral("key"), QStringLiteral("--window"), box, QStringLiteral("Return")});
    ASSERT_TRUE(waitFor([&] { return messageBox().isEmpty(); }));
  }
};

TEST_F(PlayTest, LeftClickSinksTheCellAndUncoversIt) {
  moveToCell(5, 5);
  down(kLeft);
  ASSERT_TRUE(waitFor([&] { return !cellRaised(5, 5); }));
  up(kLeft);
  EXPECT_TRUE(waitFor([&] { return showsUncovered(5, 5); }));
  EXPECT_FALSE(cellRaised(5, 5));
}

TEST_F(PlayTest, LeftPressDraggedOffTheCellRaisesItAndLeavesTheClock) {
  const QImage clockBefore = clockImage();
  moveToCell(3, 3);
  down(kLeft);
  ASSERT_TRUE(waitFor([&] { return !cellRaised(3, 3); }));
  moveToCell(7, 7);
  up(kLeft);
  EXPECT_TRUE(waitFor([&] { return cellRaised(3, 3); }));
  EXPECT_TRUE(cellRaised(7, 7));
  QThread::msleep(1300);
  EXPECT_EQ(clockImage(), clockBefore);
  EXPECT_TRUE(messageBox().isEmpty());
}

TEST_F(PlayTest, RightPressOnOneCellReleasedOnAnotherMarksOnlyTheFirst) {
  moveToCell(2, 2);
  down(kRight);
  ASSERT_TRUE(waitFor([&] { return cellHasText(2, 2); }));
  moveToCell(8, 8);
  up(kRight);
  QThread::msleep(300);
  EXPECT_TRUE(cellRaised(2, 2));
  EXPECT_TRUE(cellRaised(8, 8));
  EXPECT_FALSE(cellHasText(8, 8));
}

TEST_F(PlayTest, MiddleReleaseUncoversTheCellUnderThePointerAfterAPressElsewhere) {
  moveTo(QPoint(20, 25));  // on the group box, off the field
  down(kMiddle);
  moveToCell(6, 4);
  up(kMiddle);
  // Nothing sank the cell: a number shows on a raised cell.
  EXPECT_TRUE(waitFor([&] { return showsUncovered(6, 4); }));
}

TEST_F(PlayTest, ALossShowsTheBoxWithTheProgramsTitleAndThenIgnoresTheField) {
  QString box;
  for (int j = 1; j <= 9 && box.isEmpty(); ++j) {
    for (int i = 1; i <= 9 && box.isEmpty(); ++i) {
      if (!cellRaised(i, j)) continue;
      moveToCell(i, j);
      down(kLeft);
      up(kLeft);
      waitFor([&] { return !cellRaised(i, j); });
      waitFor([&] { return !(box = messageBox()).isEmpty(); }, 300);
    }
  }
  ASSERT_FALSE(box.isEmpty()) << "no bomb was hit";
  EXPECT_EQ(xsession::run(QStringLiteral("xprop"),
                          {QStringLiteral("-id"), box, QStringLiteral("WM_NAME")})
                .trimmed(),
            QStringLiteral("WM_NAME(STRING) = \"Quarzfink v1.0\""));
  closeMessageBox(box);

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
  const QImage before = shot();
  moveToCell(covered.x(), covered.y());
  down(kLeft);
  up(kLeft);
  down(kRight);
  up(kRight);
  QThread::msleep(300);
  EXPECT_EQ(shot(), before);
}

// Starts the program with extra environment and returns its window, or an empty string.
QString startProgram(QProcess& process, const QStringList& environment) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const QString& entry : environment) {
    env.insert(entry.section(u'=', 0, 0), entry.section(u'=', 1));
  }
  process.setProcessEnvironment(env);
  process.start(program, {});
  if (!process.waitForStarted() ||
      !waitFor([&] { return !xsession::windowsNamed(kTitle).isEmpty(); })) {
    return {};
  }
  QThread::msleep(500);  // first paint
  return xsession::windowsNamed(kTitle).first();
}

QImage shotOfFreshWindow(const QStringList& environment) {
  QProcess process;
  const QString window = startProgram(process, environment);
  const QImage image = window.isEmpty() ? QImage() : xsession::grab(window);
  process.kill();
  process.waitForFinished();
  return image;
}

struct ScaleCase {
  const char* factor;
  int expectedScale;  // whole factors only
};

class ScaledScreenTest : public ::testing::TestWithParam<ScaleCase> {};

// On a denser screen the classic look is the same picture with every pixel a uniform block.
TEST_P(ScaledScreenTest, WindowIsTheClassicPictureInWholeBlocks) {
  const ScaleCase c = GetParam();
  const QImage plain = shotOfFreshWindow({});
  const QImage scaled =
      shotOfFreshWindow({QStringLiteral("QT_SCALE_FACTOR=%1").arg(QLatin1String(c.factor))});
  ASSERT_EQ(plain.size(), QSize(190, 242));
  ASSERT_EQ(scaled.size(), plain.size() * c.expectedScale);
  int wrong = 0;
  for (int y = 0; y < scaled.height(); ++y) {
    for (int x = 0; x < scaled.width(); ++x) {
      wrong += scaled.pixel(x, y) != plain.pixel(x / c.expectedScale, y / c.expectedScale);
    }
  }
  EXPECT_EQ(wrong, 0);
}

INSTANTIATE_TEST_SUITE_P(Factors, ScaledScreenTest,
                         ::testing::Values(ScaleCase{"1.25", 1}, ScaleCase{"1.5", 2},
                                           ScaleCase{"2", 2}, ScaleCase{"3", 3}));

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: e2e_play_tests PROGRAM\n");
    return 2;
  }
  program = QString::fromLocal8Bit(argv[1]);
  if (!xsession::startServer(QStringLiteral("1024x768x24"))) {
    std::fprintf(stderr, "cannot start Xvfb\n");
    return 1;
  }
  int result = 0;
  {
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    result = RUN_ALL_TESTS();
  }
  xsession::stopServer();
  return result;
}
