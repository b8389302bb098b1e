/*
 * Paints one window at device pixel ratio 1 and again at the parameter scale, then compares the
 * two images pixel by pixel. The sizes are asserted first because the loops index the large image
 * by coordinates taken from the small one.
 */
#include <gtest/gtest.h>
#include <QImage>

#include "window/main_window.h"

namespace {

QImage renderAt(QWidget& widget, int scale) {
  QImage image(widget.size() * scale, QImage::Format_RGB32);
  image.setDevicePixelRatio(scale);
  widget.render(&image);
  return image;
}

class HighDpiTest : public ::testing::TestWithParam<int> {};

// Every pixel of the classic look, text included, becomes a uniform block of scale × scale.
TEST_P(HighDpiTest, EveryPixelBecomesAUniformBlock) {
  const int scale = GetParam();
  MainWindow window;
  const QImage small = renderAt(window, 1);
  const QImage large = renderAt(window, scale);
  ASSERT_EQ(large.size(), small.size() * scale);
  int wrong = 0;
  QPoint first;
  for (int y = 0; y < small.height(); ++y) {
    for (int x = 0; x < small.width(); ++x) {
      for (int dy = 0; dy < scale; ++dy) {
        for (int dx = 0; dx < scale; ++dx) {
          // At scale 3, small pixel (10, 4) covers x 30 to 32 and y 12 to 14.
          if (large.pixel(x * scale + dx, y * scale + dy) != small.pixel(x, y) && wrong++ == 0) {
            first = QPoint(x, y);
          }
        }
      }
    }
  }
  EXPECT_EQ(wrong, 0) << "first at " << first.x() << "," << first.y();
}

INSTANTIATE_TEST_SUITE_P(Scales, HighDpiTest, ::testing::Values(2, 3));

}  // namespace
