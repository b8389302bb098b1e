// The yardstick for a click that opens a large area: a plain Qt window of 9 x 9 push buttons where
// the game has its cells, that on a click of one button shows the same cells opened as the game
// does, flat and with their counts, and nothing of the game besides.
//
// usage: large_fill_grid I J OPENED   (as large_fill_game prints them)

#include <QApplication>
#include <QPushButton>
#include <QWidget>
#include <array>
#include <cstdio>

#include "window/layout.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: large_fill_grid I J OPENED\n");
    return 2;
  }
  QApplication app(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Raster"));
  window.setFixedSize(190, 242);
  std::array<std::array<QPushButton*, 10>, 10> buttons{};
  for (int i = 1; i <= 9; ++i) {
    for (int j = 1; j <= 9; ++j) {
      buttons[i][j] = new QPushButton(&window);
      buttons[i][j]->setGeometry(window::cellInWindow(i, j));
    }
  }
  const QStringList opened = QString::fromLocal8Bit(argv[3]).split(u' ');
  QObject::connect(buttons[std::atoi(argv[1])][std::atoi(argv[2])], &QPushButton::clicked, [&] {
    for (const QString& cell : opened) {
      const QStringList parts = cell.split(u',');
      QPushButton* button = buttons[parts[0].toInt()][parts[1].toInt()];
      button->setFlat(true);
      button->setText(parts[2] == u"0" ? QString() : parts[2]);
    }
  });
  window.show();
  return QApplication::exec();
}
