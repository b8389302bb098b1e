/*
 * Checks how the button paints, takes the focus and schedules repaints. The painting tests hand
 * PaintButton an image and chosen state bits, so they need no shown window, and then compare exact
 * pixels. What is drawn depends on the request's bits, the button's own properties and the active
 * flag that setButtonStyle sets, and the tests vary these separately. Tests of paint events or
 * keyboard focus show a real window and wait for it first.
 */
#include "controls/flat_button.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QPainter>
#include <QTest>

#include "pixels.h"

namespace {

using controls::TFlatButton;

// Opens the hook and counts the paints that reach the button.
class ProbedFlatButton : public TFlatButton {
 public:
  using TFlatButton::setButtonStyle;
  // Showing the window paints too, so a test sets this to 0 just before the step it measures.
  int paints = 0;

 protected:
  void paintEvent(QPaintEvent* event) override {
    ++paints;
    TFlatButton::paintEvent(event);
  }
};

// Magenta is none of the colours the tests look for, so a pixel the button leaves unpainted cannot
// pass for frame, fill or caption.
QImage paintRequest(TFlatButton& button, unsigned state) {
  QImage image(button.size(), QImage::Format_RGB32);
  image.fill(Qt::magenta);
  QPainter painter(&image);
  button.PaintButton(tk::TDrawItem{painter, state});
  return image;
}

// Returns the smallest rectangle around the pixels of exactly this colour, or a null one if there
// are none. Matches at (2,3) and (5,4) give QRect(2, 3, 4, 2). The loops include right() and
// bottom(), which in QRect are the last column and row inside.
QRect pixelsOf(const QImage& image, QRgb color, const QRect& within) {
  QRect box;
  for (int y = within.top(); y <= within.bottom(); ++y) {
    for (int x = within.left(); x <= within.right(); ++x) {
      if (image.pixel(x, y) == color) box |= QRect(x, y, 1, 1);
    }
  }
  return box;
}

// qRgb sets full alpha, as QImage::pixel reports it for RGB32 images, so a plain == works.
const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kWhite = qRgb(255, 255, 255);

TEST(FlatButton, StartsAs75By23WhiteWithABlackFrame) {
  ProbedFlatButton button;
  EXPECT_EQ(button.size(), QSize(75, 23));
  EXPECT_EQ(button.color(), common::colors::white);
  EXPECT_EQ(button.borderColor(), common::colors::black);
  EXPECT_TRUE(button.showFocus());
  EXPECT_FALSE(button.isActive());
  EXPECT_TRUE(button.focusPolicy() & Qt::TabFocus);
  EXPECT_EQ(button.sizeHint(), QSize(75, 23));
  // The hint follows the current size instead of staying at the starting 75 by 23.
  button.resize(33, 15);
  EXPECT_EQ(button.sizeHint(), QSize(33, 15));
}

TEST(FlatButton, FramesTheOutermostPixelsAndFillsTheRest) {
  TFlatButton button;
  button.resize(33, 15);
  button.setColor(common::colors::red);
  button.setBorderColor(common::colors::blue);
  const QImage image = paintRequest(button, 0);
  const QColor blue(0, 0, 255);
  // At 33 by 15 the frame is columns 0 and 32 and rows 0 and 14, which leaves 31 filled pixels in
  // row 7.
  EXPECT_EQ(rowOf(image, 0, blue), std::string(33, '#'));
  EXPECT_EQ(rowOf(image, 14, blue), std::string(33, '#'));
  EXPECT_EQ(columnOf(image, 0, blue), std::string(15, '#'));
  EXPECT_EQ(columnOf(image, 32, blue), std::string(15, '#'));
  EXPECT_EQ(rowOf(image, 7, QColor(255, 0, 0)), framed('.', 31, '#'));
}

TEST(FlatButton, PressedShowsAShadowInsideTopAndLeftAndShiftsTheCaption) {
  TFlatButton button;
  button.resize(33, 15);
  button.setText(QStringLiteral("Neu"));
  const QImage up = paintRequest(button, 0);
  const QImage down = paintRequest(button, tk::ODS_SELECTED);
  const QColor shadow = tk::resolve(common::colors::btnShadow);

  EXPECT_EQ(rowOf(down, 1, shadow), framed('.', 31, '#'));
  EXPECT_EQ(columnOf(down, 1, shadow), framed('.', 13, '#'));
  EXPECT_EQ(rowOf(down, 0, QColor(0, 0, 0)), std::string(33, '#'));
  EXPECT_EQ(rowOf(up, 1, shadow), std::string(33, '.'));

  // Columns 2 to 30 and rows 2 to 12 leave out the frame and the pressed shadow, so any black
  // found here belongs to the caption.
  const QRect inside(2, 2, 29, 11);
  const QRect captionUp = pixelsOf(up, kBlack, inside);
  ASSERT_FALSE(captionUp.isEmpty());
  EXPECT_EQ(pixelsOf(down, kBlack, inside), captionUp.translated(1, 1));
}

// The three conditions for the focus rectangle, and whether it is then drawn.
struct FocusCase {
  bool active, focusBit, showFocus, drawn;
};

class FlatButtonFocusTest : public ::testing::TestWithParam<FocusCase> {};

TEST_P(FlatButtonFocusTest, DrawsTheFocusRectangleOnlyWhenAllThreeHold) {
  const FocusCase c = GetParam();
  ProbedFlatButton button;
  button.setColor(common::colors::black);
  button.setShowFocus(c.showFocus);
  button.setButtonStyle(c.active);
  const QImage image = paintRequest(button, c.focusBit ? tk::ODS_FOCUS : 0);
  // On black, the dotted outline 3 pixels in shows as inverted, white pixels.
  EXPECT_EQ(rowOf(image, 3, QColor(255, 255, 255), 3, 9), c.drawn ? "#.#.#." : "......");
  // One row further in, columns 4 to 8 stay black: the outline is a single pixel thick.
  EXPECT_EQ(rowOf(image, 4, QColor(255, 255, 255), 4, 9), ".....");
}

// All three conditions hold once, then each fails alone, so no two of them can be enough.
INSTANTIATE_TEST_SUITE_P(Conditions, FlatButtonFocusTest,
                         ::testing::Values(FocusCase{true, true, true, true},
                                           FocusCase{false, true, true, false},
                                           FocusCase{true, false, true, false},
                                           FocusCase{true, true, false, false}));

TEST(FlatButton, FocusRectangleClipsTheCaption) {
  ProbedFlatButton button;
  button.resize(33, 15);
  button.setText(QStringLiteral("Neu"));
  // The focus bit alone would not do: the button must be active as well for the rectangle to
  // appear and clip.
  button.setButtonStyle(true);
  const QImage image = paintRequest(button, tk::ODS_FOCUS);
  const QRect caption = pixelsOf(image, kBlack, QRect(1, 1, 31, 13));
  ASSERT_FALSE(caption.isEmpty());
  // Three pixels in from each edge of 15 rows leaves rows 3 to 11. On the white fill the inverted
  // outline is black too, so the measured box takes in both outline and caption.
  EXPECT_GE(caption.top(), 3);
  EXPECT_LE(caption.bottom(), 11);  // only 9 rows of the 13-row line remain
}

struct DisabledCase {
  bool enabled, disabledBit, embossed;
};

class FlatButtonDisabledTest : public ::testing::TestWithParam<DisabledCase> {};

TEST_P(FlatButtonDisabledTest, EmbossesTheCaptionOnlyWhenBothSayDisabled) {
  const DisabledCase c = GetParam();
  TFlatButton button;
  button.resize(33, 15);
  button.setText(QStringLiteral("Neu"));
  // Red keeps the fill apart from the three colours searched for below.
  button.setColor(common::colors::red);
  button.setEnabled(c.enabled);
  const QImage image = paintRequest(button, c.disabledBit ? tk::ODS_DISABLED : 0);
  const QRect inside(1, 1, 31, 13);
  const QRect shadow = pixelsOf(image, rgb(common::colors::btnShadow), inside);
  const QRect highlight = pixelsOf(image, rgb(common::colors::btnHighlight), inside);
  const QRect plain = pixelsOf(image, kBlack, inside);
  if (c.embossed) {
    EXPECT_TRUE(plain.isEmpty());
    ASSERT_FALSE(shadow.isEmpty());
    // The highlight copy lies one pixel right of and below the shadow copy. Only the bottom right
    // corners are compared, because the copies overlap, while the highlight's last row and column
    // lie beyond the shadow whichever is drawn on top.
    EXPECT_EQ(highlight.bottomRight(), shadow.bottomRight() + QPoint(1, 1));
  } else {
    EXPECT_FALSE(plain.isEmpty());
    EXPECT_TRUE(shadow.isEmpty());
    EXPECT_TRUE(highlight.isEmpty());
  }
}

// Covers all four combinations of the widget's own state and the request's bit; a disagreement
// either way leaves the caption plain.
INSTANTIATE_TEST_SUITE_P(States, FlatButtonDisabledTest,
                         ::testing::Values(DisabledCase{false, true, true},
                                           DisabledCase{false, false, false},
                                           DisabledCase{true, true, false},
                                           DisabledCase{true, false, false}));

TEST(FlatButton, EmptyCaptionLeavesFrameAndFillOnly) {
  TFlatButton button;
  button.resize(33, 15);
  // The focus bit is set, but a fresh button is not active, so no outline may show up among the
  // black pixels.
  const QImage image = paintRequest(button, tk::ODS_FOCUS);
  EXPECT_EQ(pixelsOf(image, kWhite, QRect(0, 0, 33, 15)), QRect(1, 1, 31, 13));
  EXPECT_EQ(pixelsOf(image, kBlack, QRect(1, 1, 31, 13)), QRect());
}

TEST(FlatButton, AmpersandUnderlinesInsteadOfShowing) {
  TFlatButton button;
  button.resize(33, 15);
  button.setText(QStringLiteral("&Neu"));
  const QImage prefixed = paintRequest(button, 0);
  button.setText(QStringLiteral("Neu"));
  const QImage plain = paintRequest(button, 0);
  const QRect text = pixelsOf(plain, kBlack, QRect(1, 1, 31, 13));
  ASSERT_FALSE(text.isEmpty());
  // Down to the caption's last row both images must match, so the "&" neither shows nor shifts the
  // letters.
  for (int y = 0; y <= text.bottom(); ++y) {
    EXPECT_EQ(rowOf(prefixed, y, QColor(kBlack)), rowOf(plain, y, QColor(kBlack))) << "row " << y;
  }
  // A line under "N" alone, below the text.
  const QRect line =
      pixelsOf(prefixed, kBlack, QRect(1, text.bottom() + 1, 31, 13 - text.bottom()));
  // The search ran from the row below the text to row 13, the last inside the frame: text ending
  // in row 10 would leave rows 11 to 13.
  ASSERT_FALSE(line.isEmpty());
  EXPECT_EQ(line.height(), 1);
  EXPECT_LE(line.right(), text.left() + 8);
}

// A probed button in a shown window, with every paint of the showing done.
class ShownFlatButton : public ::testing::Test {
 protected:
  QWidget window;
  // Becomes a child of the window in SetUp, and the window then deletes it.
  ProbedFlatButton* button = new ProbedFlatButton;

  void SetUp() override {
    window.resize(100, 40);
    // Parented before the window is shown, because show() also shows the children present at that
    // moment.
    button->setParent(&window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QApplication::processEvents();
  }
};

TEST_F(ShownFlatButton, HookRepaintsAtOnceOnlyOnAChangedValue) {
  // Starts from whatever the flag is once the window is up, so the test does not depend on which
  // widget has the focus.
  const bool current = button->isActive();
  button->paints = 0;
  button->setButtonStyle(current);
  EXPECT_EQ(button->paints, 0);
  button->setButtonStyle(!current);
  // No events are processed in between, so a count of 1 means the paint ran inside the call.
  EXPECT_EQ(button->paints, 1);
  EXPECT_EQ(button->isActive(), !current);
  button->setButtonStyle(!current);
  EXPECT_EQ(button->paints, 1);
}

// The button-style hook repaints at once (above); a property write, also of the value already
// held, a new font and an enabled change only schedule a repaint, so that several changes in a row
// paint once.
TEST_F(ShownFlatButton, EveryPropertyWriteSchedulesARepaintEvenOfTheSameValue) {
  // The first four write back the value already held; the last flips the enabled state, a real
  // change.
  const std::function<void()> writes[] = {
      [&] { button->setColor(button->color()); },
      [&] { button->setBorderColor(button->borderColor()); },
      [&] { button->setShowFocus(button->showFocus()); },
      [&] { button->setTextFont(button->textFont()); },
      [&] { button->setEnabled(!button->isEnabled()); },
  };
  for (const auto& write : writes) {
    button->paints = 0;
    write();
    EXPECT_EQ(button->paints, 0);  // deferred
    QApplication::processEvents();
    EXPECT_EQ(button->paints, 1);
  }
}

TEST(FlatButton, SpaceAndEnterClickItWhileFocused) {
  QWidget window;
  auto* button = new TFlatButton(&window);
  window.show();
  // Keyboard focus takes effect only in an active window, hence the wait before setFocus.
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  button->setFocus();
  int clicks = 0;
  QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
  QTest::keyClick(button, Qt::Key_Space);
  // Return is the main keyboard's key and Enter the keypad's; Qt tells them apart, so both are
  // tried.
  QTest::keyClick(button, Qt::Key_Return);
  QTest::keyClick(button, Qt::Key_Enter);
  EXPECT_EQ(clicks, 3);
}

// Nothing calls setButtonStyle here: moving the focus alone must set the flag on one button and
// clear it on the other. Going to the second and back checks both directions.
TEST(FlatButton, FocusWithinTheWindowDrivesTheHook) {
  QWidget window;
  auto* first = new TFlatButton(&window);
  auto* second = new TFlatButton(&window);
  // Puts it clear of the first button, which is 23 pixels high.
  second->move(0, 30);
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

  second->setFocus();
  EXPECT_TRUE(second->isActive());
  EXPECT_FALSE(first->isActive());
  first->setFocus();
  EXPECT_TRUE(first->isActive());
  EXPECT_FALSE(second->isActive());
}

}  // namespace
