/*
 * Checks the toolkit's widgets by their geometry, their painted pixels and their behaviour under
 * real events. Most tests build one widget, set it up and read its geometry or a grabbed image;
 * tables of cases cover bevels, placement on a screen and the ways to close a box. Many of the
 * expected sizes rest on the measures of the bitmap face that the first test pins down. The
 * closing tests go through a modal loop, so their input comes from a NextBox created beforehand.
 */
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>

#include "modal.h"
#include "pixels.h"
#include "toolkit/application.h"
#include "toolkit/form.h"
#include "toolkit/label.h"
#include "toolkit/message_box.h"
#include "toolkit/panel.h"
#include "toolkit/push_button.h"
#include "toolkit/timer.h"

namespace {

TEST(WindowFont, IsTheClassicBitmapFaceWithItsMeasures) {
  const tk::TFont font = tk::windowFont();
  // QFontInfo tells the face in use rather than the one asked for, so a substitute is noticed. The
  // widths below mean nothing for another face, hence the ASSERT.
  ASSERT_EQ(QFontInfo(font.face).family(), QStringLiteral("MS Sans Serif"));
  struct Case {
    const char* text;
    int width;
  };
  // "000" at 18 makes a digit 6 pixels wide, which leaves 3 of the 15 in " 10" for the space.
  for (const Case c : {Case{"restliche Mienen:", 80}, Case{"vergangene Zeit:", 81}, Case{" 10", 15},
                       Case{"000", 18}}) {
    EXPECT_EQ(tk::TCanvas::textExtent(font, QString::fromUtf8(c.text)), QSize(c.width, 13))
        << c.text;
  }
}

TEST(Label, SizesItselfToItsTextAndKeepsItsLeftEdge) {
  tk::TLabel label;
  label.move(12, 28);
  label.setCaption(QStringLiteral("vergangene Zeit:"));
  EXPECT_EQ(label.geometry(), QRect(12, 28, 81, 13));
  label.setCaption(QStringLiteral("1000"));
  // Four digits of 6 pixels make 24; the label shrinks from 81 while its left edge stays at 12.
  EXPECT_EQ(label.geometry(), QRect(12, 28, 24, 13));
}

TEST(Label, IsOpaqueOnButtonFace) {
  tk::TLabel label;
  // Blanks give the label a size without any glyph pixels, so both corners show the ground alone.
  label.setCaption(QStringLiteral("  "));
  const QImage image = paintedImage(label);
  EXPECT_EQ(pixelAt(image, 0, 0), rgb(common::colors::btnFace));
  EXPECT_EQ(pixelAt(image, image.width() - 1, image.height() - 1), rgb(common::colors::btnFace));
}

// One pair of bevels and the colours expected at five sampled pixels of the panel.
struct BevelCase {
  tk::TBevel outer, inner;
  // Colours of the top-left pixel, the pixel one in from it, the bottom-right pixel, the one in
  // from that, and of the top-right corner.
  common::TColor topLeft, topLeftInner, bottomRight, bottomRightInner, topRight;
};

class PanelBevelTest : public ::testing::TestWithParam<BevelCase> {};

// On a panel of 16 by 16 the outer bevel is the ring through 0 and 15, the inner one the ring
// through 1 and 14. The face is red, a colour no bevel uses, so a missing bevel shows as red.
TEST_P(PanelBevelTest, DrawsOuterThenInnerBevelOnePixelEach) {
  const BevelCase c = GetParam();
  tk::TPanel panel;
  panel.resize(16, 16);
  panel.setBevelOuter(c.outer);
  panel.setBevelInner(c.inner);
  panel.setColor(common::colors::red);
  const QImage image = paintedImage(panel);
  EXPECT_EQ(pixelAt(image, 0, 0), rgb(c.topLeft));
  EXPECT_EQ(pixelAt(image, 1, 1), rgb(c.topLeftInner));
  EXPECT_EQ(pixelAt(image, 15, 15), rgb(c.bottomRight));
  EXPECT_EQ(pixelAt(image, 14, 14), rgb(c.bottomRightInner));
  // The top and right edges meet here; in a raised bevel the corner belongs to the shadow.
  EXPECT_EQ(pixelAt(image, 15, 0), rgb(c.topRight));
  EXPECT_EQ(pixelAt(image, 8, 8), rgb(common::colors::red));
}

using tk::TBevel;
namespace c = common::colors;
// A lowered inner bevel swaps the two colours, so its top-left pixel is the shadow and its
// bottom-right one the highlight.
INSTANTIATE_TEST_SUITE_P(
    Kinds, PanelBevelTest,
    ::testing::Values(BevelCase{TBevel::Raised, TBevel::Raised, c::btnHighlight, c::btnHighlight,
                                c::btnShadow, c::btnShadow, c::btnShadow},
                      BevelCase{TBevel::Raised, TBevel::None, c::btnHighlight, c::red, c::btnShadow,
                                c::red, c::btnShadow},
                      BevelCase{TBevel::Raised, TBevel::Lowered, c::btnHighlight, c::btnShadow,
                                c::btnShadow, c::btnHighlight, c::btnShadow},
                      BevelCase{TBevel::None, TBevel::None, c::red, c::red, c::red, c::red,
                                c::red}));

TEST(Panel, CaptionIsCentredInItsOwnFontColour) {
  tk::TPanel panel;
  panel.resize(16, 16);
  panel.setColor(common::colors::white);
  // The panel's own font is taken and given back with only the colour changed.
  tk::TFont font = panel.textFont();
  font.color = common::colors::blue;
  panel.setTextFont(font);
  panel.setCaption(QStringLiteral("1"));
  const QImage image = paintedImage(panel);
  // The bounds start crossed, so they stay crossed if no blue pixel is found and the ASSERT below
  // reports it.
  int left = 16, right = -1;
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      if (image.pixelColor(x, y) != QColor(0, 0, 255)) continue;
      left = std::min(left, x);
      right = std::max(right, x);
    }
  }
  ASSERT_LE(left, right) << "no caption drawn";
  // Compares doubled centres to stay in whole numbers: blue in columns 6 to 8 gives 15 against 16.
  // A difference of 2 is one pixel off centre.
  EXPECT_LE(std::abs((left + right + 1) - 16), 2) << left << ".." << right;
}

TEST(Timer, StartsOffWithAOneSecondPeriodAndTicksOnlyWhileOn) {
  tk::TTimer timer;
  EXPECT_FALSE(timer.enabled());
  EXPECT_EQ(timer.interval(), 1000);
  QSignalSpy ticks(&timer, &tk::TTimer::timer);
  // The inner QTimer is looked at directly, so that being off can be checked without waiting for a
  // tick that must not come.
  const QTimer* clock = timer.findChild<QTimer*>();
  ASSERT_NE(clock, nullptr);
  EXPECT_FALSE(clock->isActive());
  timer.setEnabled(true);
  // 1500 ms leave room for the tick due after 1000 ms but end before a second one.
  EXPECT_TRUE(ticks.wait(1500));
  EXPECT_EQ(ticks.count(), 1);
  // Off, nothing is left to tick.
  timer.setEnabled(false);
  EXPECT_FALSE(clock->isActive());
}

// The area to centre in, the size of the window and the top-left position expected for it.
struct CentreCase {
  QRect desktop;
  QSize window;
  QPoint expected;
};

class FormCentreTest : public ::testing::TestWithParam<CentreCase> {};

TEST_P(FormCentreTest, CentresOnTheDesktopNeverBeyondTopLeft) {
  const CentreCase c = GetParam();
  EXPECT_EQ(tk::Centring::centredPosition(c.desktop, c.window), c.expected);
}

// Each coordinate is the area's origin plus half the spare room, rounded down: (1024 - 190) / 2 =
// 417, and 1025 gives 417 too. On the second screen 1920 + (1280 - 300) / 2 = 2410. A window
// larger than its area would get a negative offset and is put at the origin instead.
INSTANTIATE_TEST_SUITE_P(
    Desktops, FormCentreTest,
    ::testing::Values(CentreCase{QRect(0, 0, 1024, 768), QSize(190, 242), QPoint(417, 263)},
                      CentreCase{QRect(0, 0, 1025, 769), QSize(190, 242), QPoint(417, 263)},
                      // Two screens side by side count as one wide desktop.
                      CentreCase{QRect(0, 0, 3840, 1080), QSize(190, 242), QPoint(1825, 419)},
                      CentreCase{QRect(0, 0, 100, 100), QSize(190, 242), QPoint(0, 0)},
                      // A box on a second screen, right of the first.
                      CentreCase{QRect(1920, 0, 1280, 1024), QSize(300, 100), QPoint(2410, 462)}));

// The usable area of a screen, a window's frame and the top-left position it should end up with.
struct KeepCase {
  QRect screen;
  QRect frame;
  QPoint expected;
};

class FormKeptTest : public ::testing::TestWithParam<KeepCase> {};

// The two axes are settled separately. A frame past the right or bottom edge moves back just far
// enough; one that begins before the left or top edge, or does not fit, starts at that edge.
TEST_P(FormKeptTest, MovesTheShortestWayOntoTheScreenCaptionFirst) {
  const KeepCase c = GetParam();
  EXPECT_EQ(tk::Centring::keptWithin(c.screen, c.frame), c.expected);
}

// In the second case x may go up to 640 - 190 = 450, so 417 stays, while y may go only to 480 -
// 242 = 238. On the second screen the limits are 1920 + 1280 - 190 = 3010 and 30 + 994 - 242 =
// 782.
INSTANTIATE_TEST_SUITE_P(
    Screens, FormKeptTest,
    ::testing::Values(
        // Whole on the screen: it stays.
        KeepCase{QRect(0, 0, 640, 480), QRect(417, 200, 190, 242), QPoint(417, 200)},
        // The screen became smaller under the centred window.
        KeepCase{QRect(0, 0, 640, 480), QRect(417, 263, 190, 242), QPoint(417, 238)},
        KeepCase{QRect(0, 0, 320, 480), QRect(417, 263, 190, 242), QPoint(130, 238)},
        // Above or left of the screen.
        KeepCase{QRect(0, 0, 640, 480), QRect(-50, -20, 190, 242), QPoint(0, 0)},
        // Taller than the screen: its top edge on the screen's.
        KeepCase{QRect(0, 0, 800, 600), QRect(227, 21, 570, 726), QPoint(227, 0)},
        KeepCase{QRect(0, 0, 500, 600), QRect(227, 21, 570, 726), QPoint(0, 0)},
        // A second screen, right of the first, beneath a panel.
        KeepCase{QRect(1920, 30, 1280, 994), QRect(3100, 900, 190, 242), QPoint(3010, 782)}));

TEST(Form, HasAFixedSizeAndOnlyACloseBox) {
  tk::TForm form(QStringLiteral("Titel"), QSize(190, 242));
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Titel"));
  // Equal minimum and maximum sizes are what keeps the form from being resized.
  EXPECT_EQ(form.minimumSize(), QSize(190, 242));
  EXPECT_EQ(form.maximumSize(), QSize(190, 242));
  const Qt::WindowFlags flags = form.windowFlags();
  EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
}

// Closing a box destroys its OK button while it holds the focus; the focus change that causes
// must not reach the half-destroyed button.
TEST(PushButton, CanBeDestroyedWhileItHoldsTheFocus) {
  QWidget window;
  auto* other = new tk::TPushButton(QStringLiteral("A"), &window);
  auto* focused = new tk::TPushButton(QStringLiteral("B"), &window);
  focused->move(0, 30);
  window.show();
  // A widget has the focus only while its window is active, so this comes before setFocus.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  focused->setFocus();
  ASSERT_TRUE(focused->hasFocus());
  // Deleting a child takes it off its parent's list, so the window does not delete it a second
  // time; the other button is left to the window.
  delete focused;
  other->setFocus();
  EXPECT_TRUE(other->hasFocus());
}

TEST(MessageBox, CarriesTheApplicationTitleAndBreaksLinesAtLfCr) {
  // The title is set for the whole application and is still in force in later tests.
  tk::setApplicationTitle(QStringLiteral("Titel"));
  const tk::TMessageBox box(nullptr, QStringLiteral("eins\n\rzwei & drei"));
  EXPECT_EQ(box.windowTitle(), QStringLiteral("Titel"));
  EXPECT_EQ(box.text(), QStringLiteral("eins\n\rzwei & drei"));
  // The pair LF CR makes one break, not two, and the ampersand is kept as plain text.
  EXPECT_EQ(box.lines(), QStringList({QStringLiteral("eins"), QStringLiteral("zwei & drei")}));
  EXPECT_EQ(box.findChildren<QAbstractButton*>().size(), 1);
  EXPECT_EQ(box.okButton()->text(), QStringLiteral("OK"));
}

// No line is wider than five eighths of the screen (500 of the offscreen screen's 800 pixels), and
// the words stay in their order.
TEST(MessageBox, WrapsLongLinesBetweenWords) {
  QStringList words;
  for (int k = 0; k < 120; ++k)
    words << QStringLiteral("Wort%1").arg(k);
  // The long paragraph is followed by a forced break, so wrapping and given breaks are checked
  // together.
  const tk::TMessageBox box(nullptr, words.join(u' ') + QStringLiteral("\n\rEnde"));
  ASSERT_GT(box.lines().size(), 3);
  for (const QString& line : box.lines()) {
    EXPECT_LE(tk::TCanvas::textExtent(tk::windowFont(), line).width(), 500) << line.toStdString();
  }
  // Joining all lines but the last with blanks must give back the words, which shows that none was
  // lost, split or moved.
  EXPECT_EQ(box.lines().mid(0, box.lines().size() - 1).join(u' '), words.join(u' '));
  EXPECT_EQ(box.lines().last(), QStringLiteral("Ende"));
}

TEST(MessageBox, OpensWithItsFrameInTheMiddleOfTheScreenAndTheOkButtonCentredBelow) {
  tk::TMessageBox box(nullptr, QStringLiteral("Dieses Feld war vermient!"));
  box.show();
  // The frame around the box is compared, so the box has to be on the screen first.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
  const QRect screen = box.screen()->geometry();
  const QRect frame = box.frameGeometry();
  // One pixel of tolerance, as an odd difference in size cannot be halved evenly.
  EXPECT_LE(std::abs(frame.center().x() - screen.center().x()), 1);
  EXPECT_LE(std::abs(frame.center().y() - screen.center().y()), 1);
  const QRect ok = box.okButton()->geometry();
  EXPECT_EQ(ok.size(), QSize(75, 23));
  EXPECT_LE(std::abs(ok.center().x() - box.rect().center().x()), 1);
  // QRect::bottom() is the last row inside the button, hence the extra 1: in a box 100 high, a
  // button whose last row is 87 leaves 12 below it.
  EXPECT_EQ(box.height() - ok.bottom() - 1, 12);
  EXPECT_TRUE(box.okButton()->hasFocus());
}

// The text is the window's face in window text on the button face.
TEST(MessageBox, DrawsItsTextInTheWindowsFace) {
  tk::TMessageBox box(nullptr, QStringLiteral("0"));
  const QImage image = paintedImage(box);
  const QSize zero = tk::TCanvas::textExtent(tk::windowFont(), QStringLiteral("0"));
  int text = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      // The text begins 12 pixels from the left and the top, and a single "0" takes just its
      // extent from there.
      const bool inZero = QRect(QPoint(12, 12), zero).contains(x, y);
      const bool inButton = box.okButton()->geometry().contains(x, y);
      if (inZero && image.pixel(x, y) == rgb(common::colors::windowText)) ++text;
      // Outside the digit and the button every pixel must be plain button face, so a stray line or
      // a misplaced glyph fails here.
      if (!inZero && !inButton) {
        ASSERT_EQ(image.pixel(x, y), rgb(common::colors::btnFace)) << x << "," << y;
      }
    }
  }
  // The bitmap face's "0" is a one-pixel outline with no grey in it.
  EXPECT_GT(text, 10);
}

// A name for the case and the input that should close the box.
struct CloseCase {
  const char* how;
  std::function<void(tk::TMessageBox&)> close;
};

class MessageBoxCloseTest : public ::testing::TestWithParam<CloseCase> {};

// The NextBox has to exist before showMessage, which returns only once the box is closed. Its
// handler runs inside the box's event loop and notes whether the input alone has hidden the box.
TEST_P(MessageBoxCloseTest, Closes) {
  bool closed = false;
  const NextBox box({}, {}, [&](tk::TMessageBox& shown) {
    GetParam().close(shown);
    closed = !shown.isVisible();
  });
  tk::showMessage(nullptr, QStringLiteral("x"));
  EXPECT_TRUE(closed);
}

// The click and Space go to the button, Return and Escape to the box itself. The last argument
// names each test after its case instead of a number.
INSTANTIATE_TEST_SUITE_P(
    Ways, MessageBoxCloseTest,
    ::testing::Values(
        CloseCase{"ok",
                  [](tk::TMessageBox& b) { QTest::mouseClick(b.okButton(), Qt::LeftButton); }},
        CloseCase{"return", [](tk::TMessageBox& b) { QTest::keyClick(&b, Qt::Key_Return); }},
        CloseCase{"space",
                  [](tk::TMessageBox& b) { QTest::keyClick(b.okButton(), Qt::Key_Space); }},
        CloseCase{"escape", [](tk::TMessageBox& b) { QTest::keyClick(&b, Qt::Key_Escape); }}),
    [](const ::testing::TestParamInfo<CloseCase>& c) { return std::string(c.param.how); });

}  // namespace
