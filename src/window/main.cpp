/*
 * Passes argv[0] alone to runGame and exits with its result.
 */
#include "window/game_main.h"

int main(int, char** argv) {
  return window::runGame(argv[0]);
}
