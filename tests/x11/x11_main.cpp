// The main window in this process, shown on a private X server and played with real input
// through the server's test extension: the window's own event path, with a test that knows the
// deal.

#include <gtest/gtest.h>
#include <QApplication>

#include "toolkit/application.h"
#include "x_session.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (!xsession::startServer(QStringLiteral("1024x768x24"))) {
    std::fprintf(stderr, "cannot start Xvfb\n");
    return 1;
  }
  int result = 0;
  {
    QApplication app(argc, argv);
    tk::initializeApplication();
    result = RUN_ALL_TESTS();
  }
  xsession::stopServer();
  return result;
}
