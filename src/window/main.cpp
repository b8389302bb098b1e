#include "window/game_main.h"

int main(int, char** argv) {
  return runGame(argv[0]);
}
