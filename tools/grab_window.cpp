// Saves what an X server shows of one window (or the whole screen) as a PNG file.
//
// usage: grab_window WINDOW-ID|root OUTPUT.png

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: grab_window WINDOW-ID|root OUTPUT.png\n");
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "xcb");
  int qtArgc = 1;
  QGuiApplication app(qtArgc, argv);
  const QString target = QString::fromLocal8Bit(argv[1]);
  bool ok = true;
  const WId id = target == QLatin1String("root") ? 0 : target.toULongLong(&ok, 0);
  if (!ok) {
    std::fprintf(stderr, "grab_window: not a window id: %s\n", argv[1]);
    return 2;
  }
  const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(id);
  if (shot.isNull() || !shot.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
    std::fprintf(stderr, "grab_window: cannot grab %s\n", argv[1]);
    return 1;
  }
  return 0;
}
