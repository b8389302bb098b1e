// The floors: the least Qt Widgets programs with a window of the game's size, ending after their
// first painted frame. "bare" shows nothing; "text" shows one line of text, which makes it load
// the font configuration as every window with text must.
//
// usage: startup_floor bare|text

#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <cstring>

#include "first_frame.h"

int main(int argc, char** argv) {
  const bool text = argc > 1 && std::strcmp(argv[1], "text") == 0;
  int qtArgc = 1;
  QApplication app(qtArgc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Quarzfink v1.0"));
  window.setFixedSize(190, 242);
  if (text) new QLabel(QStringLiteral("restliche Mienen:"), &window);
  window.show();
  reportFirstFrame(window);
  return QApplication::exec();
}
