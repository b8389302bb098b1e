/*
 * Drives the running program through its X window and judges its state from screen grabs and the
 * window list. start() sets the window and scale that the instance methods rely on: pointer
 * positions are multiplied by the scale, and grabs are brought back to scale 1 before cells are
 * examined. As the program reacts in its own time, effects are polled for, not assumed.
 */
#include "game_screen.h"

#include "toolkit/metrics.h"

QString GameScreen::program;
bool GameScreen::sanitized = false;

bool GameScreen::start(QProcess& process, const QStringList& environment, int expectedScale,
                       const QStringList& command) {
  // Set before the waits below: cellRaised() goes through shot(), which converts by this scale.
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
  // Each poll overwrites picture, so the image that passes the check is the one returned, not a
  // later grab.
  xsession::waitFor([&] { return cellRaisedIn(picture = xsession::grab(w), 9, 9); });
  other.kill();
  other.waitForFinished();
  return picture;
}

QStringList GameScreen::limitedTo(int kib) {
  // bash takes the argument after the script as $0, so the program's path needs no escaping; exec
  // keeps the process and its limit.
  return {QStringLiteral("bash"), QStringLiteral("-c"),
          QStringLiteral("ulimit -v %1 && exec \"$0\"").arg(kib), program};
}

QImage GameScreen::shot() const {
  return atScaleOne(xsession::grab(window), scale);
}

bool GameScreen::showsUncovered(int i, int j) const {
  return showsUncoveredIn(shot(), i, j);
}

bool GameScreen::freshBoard() const {
  return freshBoardIn(shot());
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
  // Keys go to the focused window, so an earlier Return could miss the box.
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
  // Either condition ends the wait; asking boxOpen() again tells which one did.
  if (!xsession::waitFor([&] { return linkLit() || boxOpen(); }) || boxOpen()) return false;
  moveTo(QPoint(2, 2));
  return xsession::waitFor([&] { return !linkLit(); });
}
