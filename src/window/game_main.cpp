/*
 * Brings the program up in a fixed order, runs the event loop until it ends and returns the loop's
 * exit code. The startup object comes before QApplication and is told when the application exists
 * and when the window has been shown.
 */
#include "window/game_main.h"

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QIODevice>
#include <QString>

#include "platform/startup.h"
#include "toolkit/application.h"
#include "toolkit/icon_group.h"
#include "window/main_window.h"

namespace window {

int runGame(char* programPath, const std::function<void(MainWindow&)>& shown) {
  // The game takes no command line; Qt sees only the program's name.
  int qtArgc = 1;
  // Qt refers to this array and to qtArgc for as long as the application object lives, so both are
  // declared before app and outlast it.
  char* qtArgv[] = {programPath, nullptr};
  platform::Startup startup("quarzfink", MainWindow::kClientSize);
  QApplication app(qtArgc, qtArgv);
  startup.applicationCreated();

  QGuiApplication::setDesktopFileName(QStringLiteral(APP_ID));
  tk::initializeApplication();
  QFile iconFile(QStringLiteral(":/quarzfink.ico"));
  if (iconFile.open(QIODevice::ReadOnly)) {
    QApplication::setWindowIcon(tk::iconFromIconGroup(iconFile.readAll()));
  }
  MainWindow window;
  window.show();
  startup.windowShown();
  if (shown) shown(window);
  return QApplication::exec();
}

}  // namespace window
