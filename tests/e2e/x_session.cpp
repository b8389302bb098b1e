/*
 * Runs Xvfb as a child process and observes it through xdotool's printed output and Qt's screen
 * grab. startServer has to succeed before a QGuiApplication is built, because it sets the display
 * and platform that this process and its children pick up. Window ids travel as decimal strings
 * from windowsNamed to grab.
 */
#include "x_session.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QProcess>
#include <QScreen>

namespace xsession {
namespace {

// Stays set when startServer fails, so stopServer can still end the process.
QProcess* server = nullptr;

}  // namespace

bool startServer(const QString& screen) {
  server = new QProcess;
  // -noreset: without it the server resets whenever its last client leaves, and a client
  // connecting at that moment fails.
  server->start(QStringLiteral("Xvfb"),
                {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-noreset"),
                 QStringLiteral("-nolisten"), QStringLiteral("tcp"), QStringLiteral("-screen"),
                 QStringLiteral("0"), screen});
  if (!server->waitForStarted(10000)) return false;
  QByteArray number;
  // The display number may arrive in pieces and is complete only with its newline: "99\n" becomes
  // DISPLAY ":99".
  while (!number.contains('\n')) {
    if (!server->waitForReadyRead(10000)) return false;
    number += server->readAllStandardOutput();
  }
  qputenv("DISPLAY", ":" + number.trimmed());
  qputenv("QT_QPA_PLATFORM", "xcb");
  return true;
}

void stopServer() {
  if (server == nullptr) return;
  server->terminate();
  server->waitForFinished(5000);
  delete server;
  server = nullptr;
}

QString run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  // A command that cannot start or overruns raises no error; the caller gets whatever was printed,
  // perhaps nothing.
  process.waitForFinished(10000);
  return QString::fromLocal8Bit(process.readAllStandardOutput());
}

QString xdotool(const QStringList& arguments) {
  return run(QStringLiteral("xdotool"), arguments);
}

// The pattern is anchored because xdotool would otherwise match longer titles too.
QStringList windowsNamed(const QString& title) {
  return xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                  QStringLiteral("--name"), QStringLiteral("^%1$").arg(title)})
      .split(u'\n', Qt::SkipEmptyParts);
}

QImage grab(const QString& window) {
  return QGuiApplication::primaryScreen()
      ->grabWindow(window.toULongLong())
      .toImage()
      .convertToFormat(QImage::Format_RGB32);
}

}  // namespace xsession
