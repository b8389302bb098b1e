// The floor: the least Qt Widgets program with a window of the game's size, ending after its
// first painted frame.
#include <QApplication>
#include <QWidget>

#include "first_frame.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Quarzfink v1.0"));
  window.setFixedSize(190, 242);
  window.show();
  reportFirstFrame(window);
  return QApplication::exec();
}
