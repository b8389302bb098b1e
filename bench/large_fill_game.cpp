// The real program for the benchmark of a click that opens a large area: it deals until one click
// opens at least 40 cells, prints that cell and the cells it opens, and plays on.
//
// usage: large_fill_game

#include <QAbstractButton>
#include <cstdio>

#include "large_fill.h"
#include "window/game_main.h"
#include "window/main_window.h"

int main(int, char** argv) {
  return window::runGame(argv[0], [](window::MainWindow& window) {
    LargeFill fill = largestFill(window.game());
    while (fill.opened.size() < 40) {
      window.findChild<QAbstractButton*>(QStringLiteral("fb_neu"))->click();
      fill = largestFill(window.game());
    }
    std::printf("%s\n%s\n", qPrintable(fill.cell()), qPrintable(fill.opened.join(u' ')));
    std::fflush(stdout);
  });
}
