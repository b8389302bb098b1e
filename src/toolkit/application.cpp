#include "toolkit/application.h"

#include <QGuiApplication>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace tk {
namespace {

QString title;
const char* program = "";

void startupMessageHandler(QtMsgType type, const QMessageLogContext&, const QString&) {
  // Qt's platform plugin reports a missing display as a fatal error and aborts; before the
  // application object exists nothing else reaches here.
  if (type == QtFatalMsg || type == QtCriticalMsg) {
    std::fprintf(stderr, "%s: keine grafische Anzeige erreichbar (DISPLAY oder WAYLAND_DISPLAY)\n",
                 program);
    std::_Exit(1);
  }
}

}  // namespace

QString applicationTitle() {
  return title;
}

void setApplicationTitle(const QString& newTitle) {
  title = newTitle;
  // With the display name equal to the window title, Qt adds no suffix to the title bar.
  QGuiApplication::setApplicationDisplayName(newTitle);
}

void preferX11() {
  if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) return;
  // Only a Wayland session names its display; elsewhere trying Wayland just prints errors.
  qputenv("QT_QPA_PLATFORM",
          qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ? "xcb" : "xcb;wayland");
}

void useWholeScaleFactors() {
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
  bool ok = false;
  const double factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
  if (ok && factor > 0) {
    qputenv("QT_SCALE_FACTOR", QByteArray::number(std::max(1L, std::lround(factor))));
  }
}

void exitQuietlyWithoutDisplay(const char* programName) {
  program = programName;
  qInstallMessageHandler(startupMessageHandler);
}

void endStartupWatch() {
  qInstallMessageHandler(nullptr);
}

}  // namespace tk
