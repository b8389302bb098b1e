/*
 * Paints one canvas operation at a time onto a small white image and compares the result pixel by
 * pixel, mostly as rows and columns of '#' and '.'. The fixture's paint opens a painter, binds the
 * canvas to it for the length of one lambda and releases both before the image is read. Pen, brush
 * and font are set on the canvas beforehand and carry over to the next paint within the same test.
 */
#include "toolkit/canvas.h"

#include <gtest/gtest.h>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <algorithm>

#include "pixels.h"

namespace {

const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);

class CanvasTest : public ::testing::Test {
 protected:
  QImage image{20, 16, QImage::Format_RGB32};
  tk::TCanvas canvas;

  // A new QImage holds undefined pixels until it is filled.
  void SetUp() override { image.fill(kWhite); }

  template <typename Draw>
  void paint(Draw draw) {
    // The painter is declared first so that the binding is released before it, and both are gone
    // when paint returns.
    QPainter painter(&image);
    const tk::TCanvasBinding binding(canvas, painter);
    draw();
  }
};

// A device that cannot be painted on (here an image that could not be made, as one too large for
// the memory) leaves the painter inactive; every operation then draws nothing instead of failing.
TEST(CanvasOnAnInactivePainter, DrawsNothingAndDoesNotFail) {
  // A default QImage has no pixels, so the painter cannot begin on it.
  QImage none;
  QPainter painter(&none);
  ASSERT_FALSE(painter.isActive());
  tk::TCanvas canvas;
  canvas.font = tk::windowFont();
  const tk::TCanvasBinding binding(canvas, painter);
  canvas.fillRect({0, 0, 10, 10});
  canvas.rectangle({0, 0, 10, 10});
  canvas.moveTo(0, 0);
  canvas.lineTo(9, 9);
  canvas.drawFocusRect({0, 0, 10, 10});
  canvas.drawText(QStringLiteral("&Neu"), {0, 0, 30, 15});
  canvas.font.face.setUnderline(true);
  canvas.drawText(QStringLiteral("quarzfinken.de"), {0, 0, 80, 13});
  EXPECT_FALSE(painter.isActive());
}

TEST_F(CanvasTest, RectangleFramesTheOutermostPixelsAndLeavesOutRightAndBottomEdges) {
  canvas.pen.color = common::colors::black;
  canvas.brush = {common::colors::red, tk::BrushStyle::Solid};
  // Left 2, top 3, right 7, bottom 8 cover columns 2 to 6 and rows 3 to 7.
  paint([&] { canvas.rectangle({2, 3, 7, 8}); });

  EXPECT_EQ(rowOf(image, 3, kBlack, 0, 9), "..#####..");
  EXPECT_EQ(rowOf(image, 7, kBlack, 0, 9), "..#####..");
  EXPECT_EQ(rowOf(image, 5, kBlack, 0, 9), "..#...#..");
  EXPECT_EQ(rowOf(image, 5, QColor(255, 0, 0), 0, 9), "...###...");
  EXPECT_EQ(rowOf(image, 8, kBlack, 0, 9), ".........");
}

TEST_F(CanvasTest, ClearBrushLeavesTheInsideAlone) {
  canvas.brush.style = tk::BrushStyle::Clear;
  paint([&] { canvas.rectangle({0, 0, 5, 5}); });
  EXPECT_EQ(rowOf(image, 2, kBlack, 0, 6), "#...#.");
}

TEST_F(CanvasTest, LinesLeaveOutTheirEndPoint) {
  paint([&] {
    canvas.moveTo(1, 6);
    canvas.lineTo(1, 1);
    // This line starts on the corner 1,1 that the first one left out as its end, so the two join
    // without a gap.
    canvas.lineTo(6, 1);
  });
  EXPECT_EQ(rowOf(image, 1, kBlack, 0, 8), ".#####..");
  EXPECT_EQ(columnOf(image, 1, kBlack).substr(0, 8), ".######.");
  EXPECT_EQ(columnOf(image, 1, kBlack).substr(6, 1), "#");  // the start point is drawn
  EXPECT_EQ(image.pixelColor(6, 1), kWhite);                // the end point is not
}

TEST_F(CanvasTest, FocusRectInvertsEveryOtherPixelOfTheOutlineOnce) {
  // On black, an inverted pixel turns white and can be counted.
  image.fill(QColor(0, 0, 0));
  paint([&] { canvas.drawFocusRect({1, 1, 8, 7}); });
  // The outline spans columns 1 to 7 and rows 1 to 6, and the pixels whose x + y is even are
  // inverted: 1, 3, 5, 7 in row 1 but 2, 4, 6 in row 6. A corner inverted once for each side would
  // be black again.
  EXPECT_EQ(rowOf(image, 1, kWhite, 0, 10), ".#.#.#.#..");
  EXPECT_EQ(rowOf(image, 6, kWhite, 0, 10), "..#.#.#...");
  EXPECT_EQ(columnOf(image, 1, kWhite).substr(0, 8), ".#.#.#..");
  EXPECT_EQ(columnOf(image, 7, kWhite).substr(0, 8), ".#.#.#..");
  EXPECT_EQ(rowOf(image, 3, kWhite, 2, 7), ".....");  // inside untouched

  // Inverting the same pixels again takes the focus rectangle away.
  paint([&] { canvas.drawFocusRect({1, 1, 8, 7}); });
  EXPECT_EQ(rowOf(image, 1, kWhite), std::string(20, '.'));
}

TEST_F(CanvasTest, TextIsCentredAndClippedToItsRectangle) {
  canvas.font = tk::windowFont();
  canvas.font.color = common::colors::black;
  const QSize extent = tk::TCanvas::textExtent(canvas.font, QStringLiteral("W"));
  paint([&] { canvas.drawText(QStringLiteral("W"), {0, 0, 20, 16}); });

  int left = 20, right = -1, top = 16, bottom = -1;
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 20; ++x) {
      if (image.pixelColor(x, y) != kBlack) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  // The division rounds down, so an odd pixel of spare room goes to the right or below: a width of
  // 11 would start at 4.
  const int boxLeft = (20 - extent.width()) / 2;
  const int boxTop = (16 - extent.height()) / 2;
  EXPECT_GE(left, boxLeft);
  EXPECT_LT(right, boxLeft + extent.width());
  EXPECT_GE(top, boxTop);
  EXPECT_LT(bottom, boxTop + extent.height());

  image.fill(kWhite);
  // The rectangle is only 4 by 4 pixels, far less than the text needs, so the glyphs have to be
  // cut on every side.
  paint([&] { canvas.drawText(QStringLiteral("WWWW"), {5, 4, 9, 8}); });
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 20; ++x) {
      const bool inside = x >= 5 && x < 9 && y >= 4 && y < 8;
      if (!inside) {
        ASSERT_EQ(image.pixelColor(x, y), kWhite) << x << "," << y;
      }
    }
  }
}

TEST_F(CanvasTest, AmpersandUnderlinesTheNextCharacterAndTwoShowOne) {
  canvas.font = tk::windowFont();
  canvas.font.color = common::colors::black;
  const QFontMetrics metrics(canvas.font.face);

  // The marking ampersand takes no width, and a doubled one takes the width of one.
  EXPECT_EQ(tk::TCanvas::textExtent(canvas.font, QStringLiteral("&Neu")).width(),
            metrics.horizontalAdvance(QStringLiteral("Neu")));
  EXPECT_EQ(tk::TCanvas::textExtent(canvas.font, QStringLiteral("a&&b")).width(),
            metrics.horizontalAdvance(QStringLiteral("a&b")));

  paint([&] { canvas.drawText(QStringLiteral("a&&b"), {0, 0, 20, 16}); });
  // The top of the centred text, plus the ascent down to the baseline, plus one row. With no
  // character marked, this row stays empty.
  const int underlineRow = (16 - metrics.height()) / 2 + metrics.ascent() + 1;
  EXPECT_EQ(rowOf(image, underlineRow, kBlack), std::string(20, '.'));

  image.fill(kWhite);
  paint([&] { canvas.drawText(QStringLiteral("&Neu"), {0, 0, 20, 16}); });
  const int x = (20 - metrics.horizontalAdvance(QStringLiteral("Neu"))) / 2;
  const int n = metrics.horizontalAdvance(QStringLiteral("N"));
  // The underline is exactly as wide as the N; the two pixels after it must be blank.
  EXPECT_EQ(rowOf(image, underlineRow, kBlack, x, x + n + 2),
            std::string(static_cast<size_t>(n), '#') + "..");
}

TEST_F(CanvasTest, BoldWithoutABoldFaceIsDrawnTwiceOnePixelApart) {
  canvas.font = tk::windowFont();
  canvas.font.color = common::colors::black;
  canvas.font.face.setBold(true);
  // The doubling applies only where the face has no bold of its own, so this premise is checked
  // first.
  ASSERT_TRUE(tk::needsSyntheticBold(canvas.font.face));
  // The second stroke, one pixel to the right, widens the text by one.
  EXPECT_EQ(tk::TCanvas::textExtent(canvas.font, QStringLiteral("!")).width(),
            QFontMetrics(canvas.font.face).horizontalAdvance(QStringLiteral("!")) + 1);

  paint([&] { canvas.drawText(QStringLiteral("!"), {0, 0, 20, 16}); });
  int widest = 0;
  for (int y = 0; y < 16; ++y) {
    const std::string row = rowOf(image, y, kBlack);
    // Counts the black pixels of a whole row, which works because "!" has a single stroke.
    widest = std::max(widest, static_cast<int>(std::count(row.begin(), row.end(), '#')));
  }
  EXPECT_EQ(widest, 2);  // the one-pixel stroke of "!" doubled
}

}  // namespace
