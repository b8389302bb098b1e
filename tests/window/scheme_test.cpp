/*
 * Paints the main window under four palettes and judges its text, edges and marks by the pixels.
 * Each scheme's flag picks the measure: the light one must keep the classic colours, the others
 * must reach a contrast ratio. The fixture sets the application palette, which the whole process
 * shares, and puts the platform's back after each test. A last test without the fixture switches
 * the palette during a game and compares pictures and screen reader texts before and after.
 */
#include <gtest/gtest.h>
#include <QAccessible>
#include <QApplication>
#include <QPalette>
#include <QTest>
#include <algorithm>
#include <functional>

#include "game/game.h"
#include "ink.h"
#include "modal.h"
#include "pixels.h"
#include "toolkit/contrast.h"
#include "toolkit/label.h"
#include "toolkit/message_box.h"
#include "toolkit/panel.h"
#include "toolkit/push_button.h"
#include "window/field_cells.h"
#include "window/layout.h"
#include "window/main_window.h"
#include "window_input.h"

namespace {

QPalette schemePalette(QColor face, QColor text, QColor light, QColor dark) {
  // The constructor derives a full palette from the face colour, so roles not set below still fit
  // it. setColor without a group sets the active, inactive and disabled colours alike.
  QPalette palette(face);
  for (const auto role : {QPalette::Window, QPalette::Button, QPalette::Base})
    palette.setColor(role, face);
  for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
    palette.setColor(role, text);
  palette.setColor(QPalette::Light, light);
  palette.setColor(QPalette::Dark, dark);
  return palette;
}

// One row of the test table. The function receives the platform's palette so that the light row
// can pass it through unchanged; the flag decides whether exact colours or contrast are checked.
struct Scheme {
  const char* name;
  // From the palette the platform gives.
  std::function<QPalette(const QPalette&)> palette;
  // The light look keeps the classic colours, whatever their contrast.
  bool classic;
};
// GoogleTest finds this by argument-dependent lookup and prints the name for a failing parameter
// instead of the object's bytes.
void PrintTo(const Scheme& s, std::ostream* os) {
  *os << s.name;
}

// The live test at the end takes the dark scheme as kSchemes[1] and expects its colours, so that
// row must stay second.
const Scheme kSchemes[] = {
    {"light", [](const QPalette& platform) { return platform; }, true},
    // As GNOME's dark style hands it to Qt through the GTK platform theme.
    {"dark",
     [](const QPalette&) {
       // Against the face of 50, the light 75 has a contrast of about 1.5:1 and the dark 33 about
       // 1.3:1. Both are below the 3:1 asked of edges, so these two roles as they stand would not
       // do for the bevels.
       return schemePalette(QColor(50, 50, 50), QColor(240, 240, 240), QColor(75, 75, 75),
                            QColor(33, 33, 33));
     },
     false},
    {"white on black",
     [](const QPalette&) { return schemePalette(Qt::black, Qt::white, Qt::white, Qt::black); },
     false},
    {"black on white",
     [](const QPalette&) { return schemePalette(Qt::white, Qt::black, Qt::white, Qt::black); },
     false},
};

// The shortest way round the colour wheel between two hues.
int hueDistance(int a, int b) {
  // Hues 350 and 10 differ by 340 one way and by 20 the other; the smaller number is the distance.
  const int d = std::abs(a - b) % 360;
  return std::min(d, 360 - d);
}

// The window is a member, so it is built under the platform's palette and meets the scheme as a
// palette change in SetUp, before it is first shown.
class SchemeTest : public ::testing::TestWithParam<Scheme> {
 protected:
  void SetUp() override {
    QApplication::setPalette(GetParam().palette(platform));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  }
  // Runs even when an ASSERT in SetUp fails, so a scheme does not leak into the next test, which
  // would take it for the platform's palette.
  void TearDown() override { QApplication::setPalette(platform); }

  QWidget* control(const char* name) const {
    return window.findChild<QWidget*>(QString::fromLatin1(name));
  }
  // In window coordinates, which are also the pixel coordinates of the painted image.
  QRect areaOf(const char* name) const {
    const QWidget* w = control(name);
    return QRect(w->mapTo(&window, QPoint(0, 0)), w->size());
  }
  void key(Qt::Key k, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(window.windowHandle(), k, modifiers);
  }

  // A cell showing a count as the game shows one: flat, in the count's colour.
  void showCount(int i, int j, int count) {
    // Only the panel changes; the game behind it still holds whatever was dealt there.
    tk::TPanel* cell = window.cell(i, j);
    window::SetFieldRaised(cell, false);
    tk::TFont font = cell->textFont();
    // The table is indexed by the count itself, so count 1 takes entry 1, not entry 0.
    font.color = game::NumberColors[static_cast<std::size_t>(count)];
    cell->setTextFont(font);
    cell->setCaption(QString::number(count));
  }

  // Text must stand 4.5:1 against its ground in a readable scheme; the light one keeps `classic`.
  void expectText(const QImage& image, const QRect& area, const char* what,
                  QColor classic = QColor()) {
    if (!GetParam().classic) {
      EXPECT_TRUE(textStands(image, area)) << what;
      return;
    }
    const Ink ink = inkIn(image, area);
    // ASSERT leaves only this helper, not the calling test, so one blank area does not stop the
    // checks of the others.
    ASSERT_GT(ink.pixels, 0) << what << ": nothing drawn";
    // Without a classic colour, it is enough under the light scheme that something is drawn.
    if (classic.isValid()) {
      EXPECT_EQ(ink.most.name(), classic.name()) << what;
    }
  }

  // The keyboard on the field, its cursor on a cell.
  void cursorTo(int i, int j) {
    // Two Tabs lead from "Neu", where the focus starts, over "?" to the field. If the field
    // already has the focus, they would lead away from it.
    if (QApplication::focusWidget() != control("ground")) {
      key(Qt::Key_Tab);
      key(Qt::Key_Tab);
    }
    ASSERT_EQ(QApplication::focusWidget(), control("ground"));
    // Starts from cell (1, 1) wherever the cursor was, so i - 1 steps right and j - 1 steps down
    // reach the cell: (3, 1) takes two steps right and none down.
    key(Qt::Key_Home, Qt::ControlModifier);
    for (int n = 1; n < i; ++n)
      key(Qt::Key_Right);
    for (int n = 1; n < j; ++n)
      key(Qt::Key_Down);
  }

  // An edge must stand 3:1 against the face it bounds in a readable scheme.
  void expectEdge(const QImage& image, QPoint edge, QPoint face, const char* what) {
    // Under the light scheme this checks nothing; a test that wants a classic edge colour compares
    // it itself.
    if (!GetParam().classic) {
      EXPECT_TRUE(edgeStands(image, edge, face)) << what;
    }
  }

  // Read while the fixture is constructed, before SetUp replaces the palette; TearDown depends on
  // it.
  const QPalette platform = QApplication::palette();
  window::MainWindow window;
};

// Every glyph, frame and edge of the window, measured from what it paints: under the light scheme
// in the classic colours, under a dark or high-contrast one readable against what lies behind.
TEST_P(SchemeTest, CaptionsCounterClockLinkAndButtonsStayReadable) {
  const QImage image = paintedImage(window);
  for (const char* name : {"l1", "l2", "l_bombcount", "l_timeleft", "l_link"})
    expectText(image, areaOf(name), name, rgb(common::colors::windowText));
  for (const char* name : {"fb_neu", "fb_info"}) {
    const QRect button = areaOf(name);
    // Cuts off the one-pixel border, which would otherwise count as ink beside the caption.
    expectText(image, button.adjusted(1, 1, -1, -1), name, rgb(common::colors::windowText));
    // Row 7 is the middle of the 15-pixel button: x 0 lies on its border and x 2 on its face.
    expectEdge(image, button.topLeft() + QPoint(0, 7), button.topLeft() + QPoint(2, 7), name);
    if (GetParam().classic) {
      EXPECT_EQ(image.pixel(button.topLeft()), qRgb(0, 0, 0)) << name;
    }
  }
}

TEST_P(SchemeTest, TheMarksAndTheCursorsFrameStayReadable) {
  // One right click puts "!" on (1, 1), and two put "?" on (2, 1). The cursor then goes to a third
  // cell so that its frame does not mix with either mark.
  window_input::clickCell(window, Qt::RightButton, 1, 1);
  window_input::clickCell(window, Qt::RightButton, 2, 1);
  window_input::clickCell(window, Qt::RightButton, 2, 1);
  cursorTo(3, 1);
  const QImage image = paintedImage(window);
  // Cutting 2 pixels from each side removes both bevels and leaves the inner 12 by 12 pixels of
  // the cell.
  expectText(image, window::cellInWindow(1, 1).adjusted(2, 2, -2, -2), "\"!\"", Qt::black);
  expectText(image, window::cellInWindow(2, 1).adjusted(2, 2, -2, -2), "\"?\"", Qt::black);
  expectText(image, window::cellInWindow(3, 1).adjusted(2, 2, -2, -2), "the cursor's frame");
}

// Told apart by hue where they have one, in the classic order of hues; else by lightness.
TEST_P(SchemeTest, TheEightCountsStayReadableAndApart) {
  // Each count stands in the bottom row, in the column of its own number, so count 3 is in cell
  // (3, 9).
  for (int count = 1; count <= 8; ++count)
    showCount(count, 9, count);
  const QImage image = paintedImage(window);
  std::vector<QColor> counts;
  for (int count = 1; count <= 8; ++count) {
    const QRect cell = window::cellInWindow(count, 9);
    const std::string what = "count " + std::to_string(count);
    const QColor classic = rgb(game::NumberColors[static_cast<std::size_t>(count)]);
    expectText(image, cell.adjusted(1, 1, -1, -1), what.c_str(), classic);
    counts.push_back(inkIn(image, cell.adjusted(1, 1, -1, -1)).most);
    // A flat cell keeps only its outer bevel, so the edges are at x 0 and x 15, and (2, 2) is
    // already face.
    expectEdge(image, cell.topLeft() + QPoint(0, 8), cell.topLeft() + QPoint(2, 2),
               (what + "'s flat cell, lit edge").c_str());
    expectEdge(image, cell.topLeft() + QPoint(15, 8), cell.topLeft() + QPoint(2, 2),
               (what + "'s flat cell, shaded edge").c_str());
  }
  for (std::size_t a = 0; a < counts.size(); ++a) {
    const QColor classic = rgb(game::NumberColors[a + 1]);
    // hsvHue gives -1 for greys and black; such a classic colour has no hue to keep. The others
    // may shift by up to 30 degrees to become readable.
    if (classic.hsvHue() >= 0) {
      EXPECT_LE(hueDistance(counts[a].hsvHue(), classic.hsvHue()), 30) << "count " << a + 1;
    }
    for (std::size_t b = a + 1; b < counts.size(); ++b) {
      const int hueA = counts[a].hsvHue();
      const int hueB = counts[b].hsvHue();
      // Two counts differ by hue when just one of them has a hue, or when their hues are at least
      // 20 degrees apart. Hues 350 and 15 pass with 25; hues 230 and 240 are too close and need a
      // contrast of 1.5, as do two greys.
      const bool byHue =
          (hueA >= 0) != (hueB >= 0) || (hueA >= 0 && hueB >= 0 && hueDistance(hueA, hueB) >= 20);
      EXPECT_TRUE(byHue || tk::contrast(counts[a], counts[b]) >= 1.5)
          << "counts " << a + 1 << " and " << b + 1 << ": " << counts[a].name().toStdString()
          << ", " << counts[b].name().toStdString();
    }
  }
}

TEST_P(SchemeTest, ACoveredCellStandsUp) {
  const QImage image = paintedImage(window);
  const QRect covered = window::cellInWindow(5, 5);
  // The middle of a cell without a caption, so this is bare face. A covered cell has two bevels,
  // hence the two edge pixels on either side: 0 and 1, 14 and 15.
  const QPoint face = covered.topLeft() + QPoint(8, 8);
  for (const auto& [x, y, what] : {std::tuple{0, 8, "outer lit edge"},
                                   {1, 8, "inner lit edge"},
                                   {15, 8, "outer shaded edge"},
                                   {14, 8, "inner shaded edge"}})
    expectEdge(image, covered.topLeft() + QPoint(x, y), face, what);
}

TEST_P(SchemeTest, TheLinkUnderThePointerAndWithTheFocusStaysReadable) {
  // Puts the focus on the field, from where one Tab reaches the link.
  cursorTo(1, 1);
  key(Qt::Key_Tab);
  window_input::moveTo(window, areaOf("l_link").center());
  // The underline shows that the label has noticed the pointer; painting sooner could catch the
  // link in its resting look.
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return qobject_cast<tk::TLabel*>(control("l_link"))->textFont().face.underline(); }));
  const QImage image = paintedImage(window);
  expectText(image, areaOf("l_link"), "the link under the pointer, with the focus's frame");
  if (GetParam().classic) {
    // Leaves out the outermost pixels, where the focus frame would count as ink beside the blue
    // text.
    const Ink ink = inkIn(image, areaOf("l_link").adjusted(1, 1, -1, -1));
    EXPECT_EQ(ink.most.name(), QColor(Qt::blue).name()) << "the link under the pointer";
  }
}

// A game lost by the keyboard: the hit bomb's "X" on red inside the cursor's frame, the box's text
// and its button.
TEST_P(SchemeTest, ALossByTheKeyboardStaysReadable) {
  // Taken before the loss, while (5, 5) is still covered and bare, for the comparison with the
  // bombs' red further down.
  const QColor coveredFace(
      paintedImage(window).pixel(window::cellInWindow(5, 5).topLeft() + QPoint(8, 8)));
  const auto bomb = window_input::findCell(window, window_input::bomb);
  // Columns start at 1, so 0 stands for no cell found.
  ASSERT_NE(bomb.first, 0);
  QImage boxImage;
  QRect boxText;
  QRect boxButton;
  {
    // Set up before the key that loses the game. The callback paints and measures the box while it
    // is open and stores the results in variables outside the block, which outlive both the box
    // and this helper.
    NextBox box([&](tk::TMessageBox& b) {
      boxImage = paintedImage(b);
      const QRect button = b.okButton()->geometry();
      // The text area is everything above the button, over the full width of the box.
      boxText = QRect(0, 0, b.width(), button.top());
      boxButton = button.adjusted(3, 3, -3, -3);
    });
    cursorTo(bomb.first, bomb.second);
    key(Qt::Key_Space);
    ASSERT_TRUE(QTest::qWaitFor([&] { return box.closed(); }));
  }
  // The cursor's frame belongs to the focused field, so the picture must wait until the closed box
  // has given the focus back.
  ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == control("ground"); }));
  const QImage image = paintedImage(window);
  const QRect hit = window::cellInWindow(bomb.first, bomb.second);
  expectText(image, hit.adjusted(1, 1, -1, -1), "\"X\" on the hit bomb, in the cursor's frame");
  // Confirms that the cell measured is the bomb that was hit: the colour behind its "X" must be
  // red.
  EXPECT_EQ(inkIn(image, hit.adjusted(1, 1, -1, -1)).ground.name(), QColor(Qt::red).name());
  expectEdge(image, hit.topLeft() + QPoint(0, 8), hit.topLeft() + QPoint(2, 2),
             "the hit bomb's lit edge");
  expectEdge(image, hit.topLeft() + QPoint(15, 8), hit.topLeft() + QPoint(2, 2),
             "the hit bomb's shaded edge");
  if (!GetParam().classic) {
    EXPECT_GE(tk::contrast(Qt::red, coveredFace), 3.0) << "the bombs' red";
  }
  ASSERT_FALSE(boxImage.isNull());
  expectText(boxImage, boxText, "the box's text", Qt::black);
  expectText(boxImage, boxButton, "the box's button");
}

// Everything a player learns of the game without seeing colours: the captions, the cells' lie, and
// what a screen reader is told of every control.
QStringList whatIsTold(const window::MainWindow& window) {
  QStringList told;
  for (QWidget* w : window.findChildren<QWidget*>()) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
    // A widget without an accessible interface tells a screen reader nothing and is left out.
    if (face == nullptr) continue;
    told << w->objectName() + QLatin1Char(':') + face->text(QAccessible::Name) + QLatin1Char('|') +
                face->text(QAccessible::Description);
    // Parts that a control reports as accessible children are included with their own names and
    // descriptions.
    for (int k = 0; k < face->childCount(); ++k) {
      QAccessibleInterface* child = face->child(k);
      told << child->text(QAccessible::Name) + QLatin1Char('|') +
                  child->text(QAccessible::Description);
    }
  }
  for (int i = 1; i <= 9; ++i) {
    for (int j = 1; j <= 9; ++j) {
      const tk::TPanel* cell = window.cell(i, j);
      // "^" stands for a raised cell and "_" for a flat one, so a covered cell marked "!" gives
      // "!^".
      told << cell->caption() + (cell->bevelInner() == tk::TBevel::Raised ? "^" : "_");
    }
  }
  return told;
}

// Counts the paints of every control while it lives.
class PaintWatch : public QObject {
 public:
  // The list is taken once: the window itself and controls created later are not watched, and the
  // listed ones must outlive this object, whose destructor uses their pointers.
  explicit PaintWatch(const QWidget& window) : widgets_(window.findChildren<QWidget*>()) {
    for (QWidget* w : widgets_)
      w->installEventFilter(this);
  }
  ~PaintWatch() override {
    for (QWidget* w : widgets_)
      w->removeEventFilter(this);
  }
  // Whether every control that shows has painted since.
  bool allPainted() const {
    for (const QWidget* w : widgets_) {
      // A hidden control gets no paint event, so waiting for it would never end in success.
      if (w->isVisible() && !painted_.contains(w)) return false;
    }
    return true;
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) painted_.insert(watched);
    // Returning false passes the event on, so the control still paints.
    return false;
  }

 private:
  QList<QWidget*> widgets_;
  QSet<const QObject*> painted_;
};

// A scheme that changes while a game runs repaints the whole window at once, in the new colours,
// and changes nothing of the game or of what a screen reader is told; changed back, the window
// is again exactly as it was.
TEST(LiveScheme, APaletteChangeRepaintsAtOnceAndChangesNothingElse) {
  const QPalette platform = QApplication::palette();
  window::MainWindow window;
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  const auto open = window_input::findCell(window, window_input::numbered);
  window_input::clickCell(window, Qt::LeftButton, open.first, open.second);
  // A bomb is still covered after a numbered cell was opened, so the right click can mark it.
  const auto marked = window_input::findCell(window, window_input::bomb);
  window_input::clickCell(window, Qt::RightButton, marked.first, marked.second);
  const QStringList told = whatIsTold(window);
  const QImage light = paintedImage(window);

  {
    // Must be in place before the palette changes, so that only paints after this point count.
    const PaintWatch watch(window);
    QApplication::setPalette(kSchemes[1].palette(platform));
    EXPECT_TRUE(QTest::qWaitFor([&] { return watch.allPainted(); }));
  }
  const QImage dark = paintedImage(window);
  // Pixel (2, 2) lies outside the group box, which starts at (6, 6), and shows the bare window.
  EXPECT_EQ(QColor(dark.pixel(2, 2)), QColor(50, 50, 50)) << "the window's face";
  const Ink mark =
      inkIn(dark, window::cellInWindow(marked.first, marked.second).adjusted(2, 2, -2, -2));
  EXPECT_EQ(mark.most, QColor(240, 240, 240)) << "the \"!\" in the scheme's text colour";
  EXPECT_EQ(whatIsTold(window), told);

  {
    const PaintWatch watch(window);
    QApplication::setPalette(platform);
    EXPECT_TRUE(QTest::qWaitFor([&] { return watch.allPainted(); }));
  }
  // Compares the whole picture pixel for pixel, so any colour left over from the dark scheme
  // fails.
  EXPECT_TRUE(paintedImage(window) == light);
  EXPECT_EQ(whatIsTold(window), told);
}

std::string schemeName(const ::testing::TestParamInfo<Scheme>& scheme) {
  std::string name = scheme.param.name;
  // GoogleTest accepts only letters, digits and underscores in these names, so "white on black"
  // becomes "white_on_black".
  std::replace(name.begin(), name.end(), ' ', '_');
  return name;
}

INSTANTIATE_TEST_SUITE_P(Schemes, SchemeTest, ::testing::ValuesIn(kSchemes), schemeName);

}  // namespace
