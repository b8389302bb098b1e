// The real program under GNOME's dark style, as Qt's GTK platform theme hands it the desktop's
// palette: every mark, count, caption and frame measured from the X server's picture.

#include "game_session.h"
#include "ink.h"
#include "window/layout.h"

namespace {

using xsession::kLeft;
using xsession::kRight;
using xsession::waitFor;

class DarkSchemeTest : public GameSession {
 protected:
  void SetUp() override {
    // If no window appears, the fatal failure inside start() keeps the test body from running.
    start({QStringLiteral("QT_QPA_PLATFORMTHEME=gtk3"), QStringLiteral("GTK_THEME=Adwaita:dark")});
  }

  // Takes a rectangle relative to the border's top left corner and gives it in window coordinates,
  // as the picture is indexed.
  static QRect inBorder(const QRect& r) { return r.translated(window::kBorderGeometry.topLeft()); }

  // BORROWED(gtk-dark-palette): the README's picture of the dark look, made on Debian 12, with the
  // two colours that the palette itself hands over, its face and its text, as this desktop's
  // palette has them (GTK 3.24.49's dark text is #FFFFFF where 3.24.38's is #F0F0F0). Every other
  // colour is the game's own and stays as the picture has it.
  static QImage readmeUnder(const QImage& shown) {
    QImage expected = QImage(QStringLiteral(DARK_SCREENSHOT)).convertToFormat(QImage::Format_RGB32);
    const QRect captions = inBorder({8, 10, 118, 34});
    const Ink was = inkIn(expected, captions);
    const Ink is = inkIn(shown, captions);
    for (int y = 0; y < expected.height(); ++y) {
      for (int x = 0; x < expected.width(); ++x) {
        const QRgb pixel = expected.pixel(x, y);
        if (pixel == was.ground.rgb()) expected.setPixel(x, y, is.ground.rgb());
        if (pixel == was.most.rgb()) expected.setPixel(x, y, is.most.rgb());
      }
    }
    return expected;
  }

  // Cells showing a count: text on a flat cell that is not red.
  std::vector<std::pair<int, int>> counts(const QImage& shot) const {
    std::vector<std::pair<int, int>> shown;
    // Row 1 is left out: the test keeps its marks there and never clicks it to uncover.
    for (int i = 1; i <= 9; ++i) {
      for (int j = 2; j <= 9; ++j) {
        if (cellHasTextIn(shot, i, j) && !cellRaisedIn(shot, i, j) && !cellRedIn(shot, i, j))
          shown.emplace_back(i, j);
      }
    }
    return shown;
  }
};

TEST_F(DarkSchemeTest, MarksCountsCaptionsAndFramesStayReadable) {
  QImage s = shot();
  ASSERT_LT(tk::luminance(QColor(s.pixel(2, 2))), 0.1)
      << "the window is not dark: the GTK platform theme did not hand over the dark palette";
  const QImage start = s.convertToFormat(QImage::Format_RGB32);
  EXPECT_TRUE(start == readmeUnder(start))
      << "the start window differs from the README's picture of the dark look";

  // The captions, the counter and the clock; the buttons' captions and frames; the link.
  EXPECT_TRUE(textStands(s, inBorder({8, 10, 118, 34})))
      << "the captions, the counter and the clock";
  for (const QRect& button : {window::kNeuGeometry, window::kInfoGeometry}) {
    const QRect b = inBorder(button);
    EXPECT_TRUE(textStands(s, b.adjusted(1, 1, -1, -1))) << "a button's caption";
    EXPECT_TRUE(edgeStands(s, b.topLeft() + QPoint(0, 7), b.topLeft() + QPoint(2, 7)))
        << "a button's frame";
  }
  EXPECT_TRUE(textStands(s, kLink)) << "the link";
  const QPoint cell = cellOrigin(5, 5);
  for (const auto& [x, y] : {std::pair{0, 8}, {1, 8}, {15, 8}, {14, 8}})
    EXPECT_TRUE(edgeStands(s, cell + QPoint(x, y), cell + QPoint(8, 8))) << "a covered cell's edge";

  // The marks.
  clickCell(1, 1, kRight);
  clickCell(2, 1, kRight);
  clickCell(2, 1, kRight);
  ASSERT_TRUE(waitFor([&] {
    const QImage now = shot();
    return cellHasTextIn(now, 1, 1) && cellHasTextIn(now, 2, 1) &&
           cellIn(now, 2, 1) != cellIn(now, 1, 1);
  }));
  s = shot();
  EXPECT_TRUE(textStands(s, window::cellInWindow(1, 1).adjusted(2, 2, -2, -2))) << "\"!\"";
  EXPECT_TRUE(textStands(s, window::cellInWindow(2, 1).adjusted(2, 2, -2, -2))) << "\"?\"";

  // Counts: cells from the bottom right are uncovered until one shows, or a bomb ends the game.
  xsession::Window box = 0;
  for (int k = 0; k < 72 && counts(shot()).empty() && box == 0; ++k) {
    const int i = 9 - k % 9;
    const int j = 9 - k / 9;
    if (!cellRaised(i, j)) continue;
    clickCell(i, j, kLeft);
    ASSERT_TRUE(waitFor([&] { return showsUncovered(i, j) || (box = messageBox()) != 0; }));
    if (cellRed(i, j)) {
      ASSERT_TRUE(waitFor([&] { return (box = messageBox()) != 0; }));
    }
  }
  if (box != 0) {
    ASSERT_TRUE(closeMessageBox(box));
  }
  s = shot();
  const auto shown = counts(s);
  ASSERT_FALSE(shown.empty() && box == 0) << "neither a count nor a bomb showed";
  for (const auto& [i, j] : shown) {
    const QRect c = window::cellInWindow(i, j);
    const std::string where = std::to_string(i) + ", " + std::to_string(j);
    EXPECT_TRUE(textStands(s, c.adjusted(1, 1, -1, -1))) << "the count in " << where;
    EXPECT_TRUE(edgeStands(s, c.topLeft() + QPoint(0, 8), c.topLeft() + QPoint(2, 2)))
        << "the flat cell's edge in " << where;
  }
  for (int i = 1; i <= 9 && box != 0; ++i) {
    for (int j = 1; j <= 9; ++j) {
      if (!cellRedIn(s, i, j)) continue;
      const QRect c = window::cellInWindow(i, j);
      if (cellHasTextIn(s, i, j)) {
        EXPECT_TRUE(textStands(s, c.adjusted(1, 1, -1, -1))) << "the lost bomb's mark";
      }
      EXPECT_TRUE(edgeStands(s, c.topLeft() + QPoint(0, 8), c.topLeft() + QPoint(2, 2)))
          << "a bomb's lit edge";
      EXPECT_TRUE(edgeStands(s, c.topLeft() + QPoint(15, 8), c.topLeft() + QPoint(2, 2)))
          << "a bomb's shaded edge";
    }
  }
}

}  // namespace
