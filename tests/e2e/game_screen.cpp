#include "game_screen.h"

#include "toolkit/metrics.h"

QString GameScreen::program;
bool GameScreen::sanitized = false;

bool GameScreen::start(QProcess& process, const QStringList& environment, int expectedScale,
                       const QStringList& command) {
  scale = expectedScale;
  window = xsession::startProgram(process, kTitle,
                                  command.isEmpty() ? QStringList{program} : command, environment);
  if (window == 0) return false;
  xsession::moveWindow(window, QPoint(0, 0));
  return xsession::waitFor([&] { return xsession::geometry(window).topLeft().isNull(); }) &&
         xsession::waitFor([&] { return cellRaised(9, 9); });
}

QImage GameScreen::freshPicture() {
  QProcess other;
  const xsession::Window w = xsession::startProgram(other, kTitle, {program}, {});
  QImage picture;
  xsession::waitFor([&] { return cellRaisedIn(picture = xsession::grab(w), 9, 9); });
  other.kill();
  other.waitForFinished();
  return picture;
}

QStringList GameScreen::limitedTo(int kib) {
  return {QStringLiteral("bash"), QStringLiteral("-c"),
          QStringLiteral("ulimit -v %1 && exec \"$0\"").arg(kib), program};
}

QImage GameScreen::shot() const {
  const QImage device = xsession::grab(window);
  if (scale == 1 || device.isNull()) return device;
  QImage plain(device.size() / scale, QImage::Format_RGB32);
  for (int y = 0; y < plain.height(); ++y) {
    for (int x = 0; x < plain.width(); ++x)
      plain.setPixel(x, y, device.pixel(x * scale, y * scale));
  }
  return plain;
}

// A covered cell shows two raised frames: its second row and column are light.
bool GameScreen::cellRaisedIn(const QImage& shot, int i, int j) {
  const QImage cell = cellIn(shot, i, j);
  return !cell.isNull() && cell.pixel(1, 1) == cell.pixel(0, 0) &&
         cell.pixel(1, 1) != cell.pixel(8, 12);
}

// Any pixel inside the bevels that differs from the cell's fill is text.
bool GameScreen::cellHasTextIn(const QImage& shot, int i, int j) {
  const QImage cell = cellIn(shot, i, j);
  for (int y = 2; y < 14; ++y) {
    for (int x = 2; x < 14; ++x) {
      if (cell.pixel(x, y) != cell.pixel(2, 2)) return true;
    }
  }
  return false;
}

bool GameScreen::showsUncovered(int i, int j) const {
  if (cellHasText(i, j) || cellRed(i, j)) return true;
  if (cellRaised(i, j)) return false;
  for (const QPoint d : {QPoint(-1, 0), QPoint(1, 0), QPoint(0, -1), QPoint(0, 1)}) {
    const int a = i + d.x(), b = j + d.y();
    if (a >= 1 && a <= 9 && b >= 1 && b <= 9 && cellRaised(a, b)) return false;
  }
  return true;
}

bool GameScreen::freshBoard() const {
  const QImage picture = shot();
  const QImage fresh = cellIn(picture, 1, 1);
  if (!cellRaisedIn(picture, 1, 1)) return false;
  for (int i = 1; i <= 9; ++i) {
    for (int j = 1; j <= 9; ++j) {
      if (cellIn(picture, i, j) != fresh) return false;
    }
  }
  return true;
}

xsession::Window GameScreen::messageBox() const {
  for (const xsession::Window w : xsession::windowsNamed(kTitle)) {
    if (w != window) return w;
  }
  return 0;
}

QPoint GameScreen::okButtonOf(xsession::Window box) {
  const QSize size = xsession::geometry(box).size();
  return QPoint(size.width() / 2,
                size.height() - tk::kBoxMargin - tk::kPushButtonSize.height() / 2);
}

bool GameScreen::closeMessageBox(xsession::Window box) const {
  if (!xsession::waitFor([&] { return xsession::focus() == box; })) return false;
  xsession::tapKey(kReturnKey);
  return xsession::waitFor([&] { return messageBox() == 0; });
}

bool GameScreen::clickOk(xsession::Window box) const {
  xsession::moveTo(box, okButtonOf(box));
  xsession::click(xsession::kLeft);
  return xsession::waitFor([&] { return messageBox() == 0; });
}

bool GameScreen::settle() const {
  const auto linkLit = [&] {
    const QImage area = shot().copy(kLink);
    for (int y = 0; y < area.height(); ++y) {
      for (int x = 0; x < area.width(); ++x) {
        if (area.pixel(x, y) == qRgb(0, 0, 255)) return true;
      }
    }
    return false;
  };
  const auto boxOpen = [&] { return messageBox() != 0; };
  moveTo(kLink.center());
  if (!xsession::waitFor([&] { return linkLit() || boxOpen(); }) || boxOpen()) return false;
  moveTo(QPoint(2, 2));
  return xsession::waitFor([&] { return !linkLit(); });
}
