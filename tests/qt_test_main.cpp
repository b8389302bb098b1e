#include <gtest/gtest.h>
#include <QApplication>

#include "toolkit/application.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Headless unless told otherwise; test discovery at build time runs this too.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  tk::initializeApplication();
  return RUN_ALL_TESTS();
}
