// The real program, ending after its first painted frame.
#include "first_frame.h"
#include "window/game_main.h"
#include "window/main_window.h"

int main(int, char** argv) {
  return window::runGame(argv[0], [](window::MainWindow& window) { reportFirstFrame(window); });
}
