#include "game_session.h"

QString GameSession::program;

void GameSession::start(const QStringList& environment, int expectedScale) {
  scale = expectedScale;
  window = xsession::startProgram(game, program, environment);
  ASSERT_NE(window, 0U) << "no window; the program said: "
                        << game.readAllStandardError().toStdString();
  // Boxes open in the middle of the screen; out of their way, every pixel of the window shows.
  xsession::moveWindow(window, QPoint(0, 0));
  ASSERT_TRUE(xsession::waitFor([&] { return xsession::geometry(window).topLeft().isNull(); }));
  ASSERT_TRUE(xsession::waitFor([&] { return cellRaised(9, 9); })) << "the field was not painted";
}

void GameSession::TearDown() {
  if (HasFailure() && window != 0) {
    const QString path = QStringLiteral("%1.png").arg(
        QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    xsession::grab(window).save(path);
    std::printf("what the window showed: %s\n", qPrintable(path));
  }
  // A key or button left down would auto-repeat into, or be held for, the next test.
  EXPECT_EQ(xsession::heldInput(), QStringList()) << "input left held down";
  xsession::releaseAll();
  game.kill();
  game.waitForFinished();
}

QImage GameSession::shot() const {
  const QImage device = xsession::grab(window);
  if (scale == 1 || device.isNull()) return device;
  QImage plain(device.size() / scale, QImage::Format_RGB32);
  for (int y = 0; y < plain.height(); ++y) {
    for (int x = 0; x < plain.width(); ++x)
      plain.setPixel(x, y, device.pixel(x * scale, y * scale));
  }
  return plain;
}

QImage GameSession::freshPicture() {
  QProcess other;
  const xsession::Window w = xsession::startProgram(other, program, {});
  QImage picture;
  xsession::waitFor([&] { return cellRaisedIn(picture = xsession::grab(w), 9, 9); });
  other.kill();
  other.waitForFinished();
  return picture;
}

// A covered cell shows two raised frames: its second row and column are light.
bool GameSession::cellRaisedIn(const QImage& shot, int i, int j) {
  const QImage cell = cellIn(shot, i, j);
  return !cell.isNull() && cell.pixel(1, 1) == cell.pixel(0, 0) &&
         cell.pixel(1, 1) != cell.pixel(8, 12);
}

// Any pixel inside the bevels that differs from the cell's fill is text.
bool GameSession::cellHasText(int i, int j) const {
  const QImage cell = cellImage(i, j);
  for (int y = 2; y < 14; ++y) {
    for (int x = 2; x < 14; ++x) {
      if (cell.pixel(x, y) != cell.pixel(2, 2)) return true;
    }
  }
  return false;
}

bool GameSession::showsUncovered(int i, int j) const {
  if (cellHasText(i, j) || cellRed(i, j)) return true;
  if (cellRaised(i, j)) return false;
  for (const QPoint d : {QPoint(-1, 0), QPoint(1, 0), QPoint(0, -1), QPoint(0, 1)}) {
    const int a = i + d.x(), b = j + d.y();
    if (a >= 1 && a <= 9 && b >= 1 && b <= 9 && cellRaised(a, b)) return false;
  }
  return true;
}

bool GameSession::freshBoard() const {
  for (int i = 1; i <= 9; ++i) {
    for (int j = 1; j <= 9; ++j) {
      if (!cellRaised(i, j) || cellHasText(i, j) || cellRed(i, j)) return false;
    }
  }
  return true;
}

xsession::Window GameSession::messageBox() const {
  for (const xsession::Window w : xsession::windowsNamed(QStringLiteral("Quarzfink v1.0"))) {
    if (w != window) return w;
  }
  return 0;
}

void GameSession::closeMessageBox(xsession::Window box) const {
  ASSERT_TRUE(xsession::waitFor([&] { return xsession::focus() == box; }))
      << "the box never took the focus";
  xsession::tapKey(kReturnKey);
  ASSERT_TRUE(xsession::waitFor([&] { return messageBox() == 0; })) << "the box stayed open";
}

void GameSession::settle() const {
  const QRect link(59, 214, 70, 13);
  const auto linkLit = [&] {
    const QImage area = shot().copy(link);
    for (int y = 0; y < area.height(); ++y) {
      for (int x = 0; x < area.width(); ++x) {
        if (area.pixel(x, y) == qRgb(0, 0, 255)) return true;
      }
    }
    return false;
  };
  moveTo(link.center());
  ASSERT_TRUE(xsession::waitFor(linkLit)) << "the link did not light up";
  moveTo(QPoint(2, 2));
  ASSERT_TRUE(xsession::waitFor([&] { return !linkLit(); })) << "the link stayed lit";
}
