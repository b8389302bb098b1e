#pragma once

#include <QElapsedTimer>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QThread>

// A private X server for the test run, and the real program and xdotool talking to it.
namespace xsession {

// Starts Xvfb on a free display and points this process, and what it starts, at it.
bool startServer(const QString& screen);
void stopServer();

// Runs a command to its end and returns its standard output.
QString run(const QString& program, const QStringList& arguments);
QString xdotool(const QStringList& arguments);

// The visible top-level windows whose title is exactly title.
QStringList windowsNamed(const QString& title);

// What the server shows of a window.
QImage grab(const QString& window);

// Waits up to timeoutMs for condition; true once it holds.
template <typename Condition>
bool waitFor(Condition condition, int timeoutMs = 3000) {
  QElapsedTimer timer;
  timer.start();
  while (!condition()) {
    if (timer.elapsed() > timeoutMs) return false;
    QThread::msleep(20);
  }
  return true;
}

}  // namespace xsession
