// The end-to-end tests share one private X server; each test starts the program afresh.

#include <cstring>

#include "game_session.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  GameScreen::sanitized = argc == 3 && std::strcmp(argv[1], "--sanitized") == 0;
  if (argc != (GameScreen::sanitized ? 3 : 2)) {
    std::fprintf(stderr, "usage: %s [--sanitized] PROGRAM\n", argv[0]);
    return 2;
  }
  GameScreen::program = QString::fromLocal8Bit(argv[argc - 1]);
  if (!xsession::startServer(QStringLiteral("2560x1600x24"))) {
    std::fprintf(stderr, "cannot start Xvfb\n");
    return 1;
  }
  const int result = RUN_ALL_TESTS();
  xsession::stopServer();
  return result;
}
