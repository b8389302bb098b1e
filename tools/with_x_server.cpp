// Runs a command under a private X server that lives as long as the command.
//
// usage: with_x_server [--screen WxHxD] [--grab TITLE OUT.png] COMMAND [ARGUMENT...]
//   --grab: once a window named TITLE shows a painted picture, saves it to OUT.png and ends the
//   command.

#include <QCoreApplication>
#include <QProcess>
#include <cstdio>

#include "x_session.h"

namespace {

// A window that has not been painted yet shows one colour only.
bool painted(const QImage& image) {
  if (image.isNull()) return false;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) != image.pixel(0, 0)) return true;
    }
  }
  return false;
}

int grab(QProcess& command, const QString& title, const QString& path) {
  xsession::Window window = 0;
  QImage picture;
  const bool shown = xsession::waitFor([&] {
    const std::vector<xsession::Window> found = xsession::windowsNamed(title);
    window = found.empty() ? 0 : found.front();
    return window != 0 && painted(picture = xsession::grab(window));
  });
  command.kill();
  command.waitForFinished();
  if (!shown || !picture.save(path, "PNG")) {
    std::fprintf(stderr, "with_x_server: no painted window named %s\n", qPrintable(title));
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QStringList arguments = app.arguments().mid(1);
  QString screen = QStringLiteral("1024x768x24");
  QString title, path;
  if (arguments.value(0) == QLatin1String("--screen")) {
    screen = arguments.value(1);
    arguments = arguments.mid(2);
  }
  if (arguments.value(0) == QLatin1String("--grab")) {
    title = arguments.value(1);
    path = arguments.value(2);
    arguments = arguments.mid(3);
  }
  if (arguments.isEmpty()) {
    std::fprintf(
        stderr,
        "usage: with_x_server [--screen WxHxD] [--grab TITLE OUT.png] COMMAND [ARGUMENT...]\n");
    return 2;
  }
  if (!xsession::startServer(screen)) {
    std::fprintf(stderr, "with_x_server: cannot start Xvfb\n");
    return 1;
  }
  QProcess command;
  command.setProcessChannelMode(QProcess::ForwardedChannels);
  command.start(arguments.first(), arguments.mid(1));
  int status = 1;
  if (!command.waitForStarted()) {
    std::fprintf(stderr, "with_x_server: cannot start %s\n", qPrintable(arguments.first()));
  } else if (!title.isEmpty()) {
    status = grab(command, title, path);
  } else {
    command.waitForFinished(-1);
    status = command.exitStatus() == QProcess::NormalExit ? command.exitCode() : 1;
  }
  xsession::stopServer();
  return status;
}
