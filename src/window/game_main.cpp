#include "window/game_main.h"

#include <QApplication>
#include <QFile>

#include "toolkit/application.h"
#include "toolkit/font.h"
#include "toolkit/icon_group.h"
#include "window/main_window.h"

int runGame(char* programPath, const std::function<void(MainWindow&)>& shown) {
  // The game takes no command line; Qt sees only the program's name.
  int qtArgc = 1;
  char* qtArgv[] = {programPath, nullptr};
  tk::exitQuietlyWithoutDisplay("quarzfink");
  tk::preferX11();
  tk::useWholeScaleFactors();
  QApplication app(qtArgc, qtArgv);
  tk::endStartupWatch();

  QGuiApplication::setDesktopFileName(QStringLiteral(APP_ID));
  tk::registerFonts();
  QFile iconFile(QStringLiteral(":/quarzfink.ico"));
  if (iconFile.open(QIODevice::ReadOnly)) {
    QApplication::setWindowIcon(tk::iconFromIconGroup(iconFile.readAll()));
  }
  MainWindow window;
  window.show();
  if (shown) shown(window);
  return QApplication::exec();
}
