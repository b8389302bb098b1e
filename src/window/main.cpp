#include <QApplication>
#include <QIcon>

#include "toolkit/application.h"
#include "toolkit/font.h"
#include "window/main_window.h"

int main(int, char** argv) {
  // The game takes no command line; Qt sees only the program's name.
  int qtArgc = 1;
  tk::exitQuietlyWithoutDisplay("quarzfink");
  tk::preferX11();
  tk::useWholeScaleFactors();
  QApplication app(qtArgc, argv);
  tk::endStartupWatch();

  QGuiApplication::setDesktopFileName(QStringLiteral(APP_ID));
  tk::registerFonts();
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/quarzfink.ico")));
  MainWindow window;
  window.show();
  return QApplication::exec();
}
