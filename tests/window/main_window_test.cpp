/*
 * Builds the main window without showing it and checks its starting state: the tree of controls,
 * the painted frames, the 81 cells, the dealt bombs and the idle timer. Controls are looked up by
 * object name and cells by column and row, both counted from 1. Each fixture test owns a window,
 * so a caption or timer changed in one cannot reach the next. The last two tests do without the
 * fixture and try the helpers that parse a cell's name and flatten or raise a cell.
 */
#include "window/main_window.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QTimer>

#include "controls/flat_button.h"
#include "modal.h"
#include "pixels.h"
#include "toolkit/application.h"
#include "toolkit/group_box.h"
#include "toolkit/label.h"
#include "toolkit/panel.h"
#include "toolkit/timer.h"
#include "window/field_cells.h"
#include "window/layout.h"
#include "window_input.h"

namespace {

class MainWindowTest : public ::testing::Test {
 protected:
  // GoogleTest constructs the fixture anew for each test, and this window with it.
  window::MainWindow window;

  // Searches the whole tree below the window, not only its direct children, and gives null when no
  // widget has the name.
  QWidget* control(const char* name) const {
    return window.findChild<QWidget*>(QString::fromLatin1(name));
  }
  // Tries a label first and takes everything else for a button. The name must belong to one of the
  // two, because the second cast is used without a test for null.
  QString captionOf(const char* name) const {
    if (auto* l = qobject_cast<tk::TLabel*>(control(name))) return l->caption();
    return qobject_cast<QAbstractButton*>(control(name))->text();
  }
};

// One expected control. The geometry is relative to the parent, an empty parent name matches a
// parent that has no object name, and a null caption means that the caption is not compared.
struct Place {
  const char* name;
  const char* parent;
  QRect geometry;
  const char* caption;
};

TEST_F(MainWindowTest, LaysOutTheControlTree) {
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Quarzfink v1.0"));
  EXPECT_EQ(window.size(), QSize(190, 242));
  // Positions count from the parent's corner: "fb_neu" at x 130 inside "border" at x 6 stands at x
  // 136 in the window.
  const Place places[] = {
      {"border", "", QRect(6, 6, 177, 229), nullptr},
      {"l_bombcount", "border", QRect(100, 12, 15, 13), " 10"},
      {"l_timeleft", "border", QRect(100, 28, 18, 13), "000"},
      {"l1", "border", QRect(12, 12, 80, 13), "restliche Mienen:"},
      {"l2", "border", QRect(12, 28, 81, 13), "vergangene Zeit:"},
      {"l_link", "border", QRect(53, 208, 70, 13), nullptr},
      {"ground", "border", QRect(10, 48, 155, 155), nullptr},
      {"fb_neu", "border", QRect(130, 12, 33, 15), "Neu"},
      {"fb_info", "border", QRect(130, 26, 33, 15), "?"},
  };
  for (const Place& p : places) {
    // A missing control ends the test here, since the lines below dereference it. A wrong value is
    // only recorded, so the remaining rows are still checked.
    QWidget* w = control(p.name);
    ASSERT_NE(w, nullptr) << p.name;
    EXPECT_EQ(w->geometry(), p.geometry) << p.name;
    EXPECT_EQ(w->parentWidget()->objectName(), QString::fromLatin1(p.parent)) << p.name;
    if (p.caption != nullptr) {
      EXPECT_EQ(captionOf(p.name), QString::fromUtf8(p.caption)) << p.name;
    }
  }
  // Created in this order, so later controls lie above earlier ones.
  const QObjectList children = control("border")->children();
  QStringList order;
  for (const QObject* child : children)
    order << child->objectName();
  // children() holds QObjects of every kind, so a helper object added under "border" fails this
  // comparison even if it is no widget.
  EXPECT_EQ(order, QStringList({"l_bombcount", "l_timeleft", "l1", "l2", "l_link", "ground",
                                "fb_neu", "fb_info"}));
}

TEST_F(MainWindowTest, InfoButtonCoversTheLastRowOfNew) {
  QWidget* border = control("border");
  // "fb_neu" fills rows 12 to 26 and "fb_info" starts at row 26, so they share that one row, and
  // the button created later gets it. The x range is their common width, 130 to 162.
  for (int x = 130; x < 163; ++x) {
    EXPECT_EQ(border->childAt(x, 26), control("fb_info")) << x;
    EXPECT_EQ(border->childAt(x, 25), control("fb_neu")) << x;
  }
}

TEST_F(MainWindowTest, FlatButtonsUseButtonFaceWithoutFocusRectangleAndTabInOrder) {
  for (const char* name : {"fb_neu", "fb_info"}) {
    auto* b = qobject_cast<controls::TFlatButton*>(control(name));
    ASSERT_NE(b, nullptr) << name;
    EXPECT_EQ(b->color(), common::colors::btnFace);
    EXPECT_EQ(b->borderColor(), common::colors::black);
    EXPECT_FALSE(b->showFocus());
  }
  // The focus chain links widgets whatever their focus policy, so a widget of any kind created
  // between the two buttons breaks this.
  EXPECT_EQ(control("fb_neu")->nextInFocusChain(), control("fb_info"));
}

// The assembled window at scale 1: the group box's etched frame, ground's raised outer and lowered
// inner bevel, and button face under the labels, ground and cells.
TEST_F(MainWindowTest, DrawsTheFramesAndColoursOfItsLayout) {
  // The image has window coordinates. The sums below start from the corner of "border" (6, 6), of
  // "ground" (6 + 10, 6 + 48 = 16, 54) or of cell (1, 1) (16 + 6, 54 + 6 = 22, 60). With a width
  // of 155, the last column of "ground" is 16 + 154.
  const QImage image = paintedImage(window);
  const QRgb face = rgb(common::colors::btnFace);
  const QRgb light = rgb(common::colors::btnHighlight);
  const QRgb dark = rgb(common::colors::btnShadow);
  struct Pixel {
    const char* what;
    QPoint at;
    QRgb expected;
  } const pixels[] = {
      {"window", QPoint(2, 2), face},
      {"group box frame, dark line", QPoint(6 + 20, 6 + 5), dark},
      {"group box frame, light line", QPoint(6 + 20, 6 + 6), light},
      {"group box frame, left dark", QPoint(6, 6 + 100), dark},
      {"group box frame, left light", QPoint(6 + 1, 6 + 100), light},
      {"group box frame, bottom dark", QPoint(6 + 100, 6 + 227), dark},
      {"group box frame, bottom light", QPoint(6 + 100, 6 + 228), light},
      {"inside the group box", QPoint(6 + 5, 6 + 100), face},
      {"ground, outer bevel top", QPoint(16 + 50, 54), light},
      {"ground, inner bevel top", QPoint(16 + 50, 55), dark},
      {"ground, outer bevel left", QPoint(16, 54 + 50), light},
      {"ground, inner bevel left", QPoint(17, 54 + 50), dark},
      {"ground, outer bevel bottom", QPoint(16 + 50, 54 + 154), dark},
      {"ground, inner bevel bottom", QPoint(16 + 50, 54 + 153), light},
      {"ground, outer bevel right", QPoint(16 + 154, 54 + 50), dark},
      {"ground, inner bevel right", QPoint(16 + 153, 54 + 50), light},
      {"ground's fill", QPoint(16 + 3, 54 + 3), face},
      {"a cell's fill", QPoint(22 + 8, 60 + 8), face},
      {"label l1 behind its text", QPoint(18, 18 + 12), face},
  };
  for (const Pixel& p : pixels) {
    // The names compare red, green and blue without alpha, and a failure prints them as readable
    // hex colours.
    EXPECT_EQ(QColor(image.pixel(p.at)).name(), QColor(p.expected).name()) << p.what;
  }
}

TEST_F(MainWindowTest, TimerIsOffWithAOneSecondPeriod) {
  EXPECT_FALSE(window_input::timerOf(window)->enabled());
  EXPECT_EQ(window_input::timerOf(window)->interval(), 1000);
}

TEST_F(MainWindowTest, PlacesEightyOneRaisedEmptyCellsOnGround) {
  auto* ground = control("ground");
  int cells = 0;
  for (int i = 1; i <= 9; ++i) {
    for (int j = 1; j <= 9; ++j) {
      tk::TPanel* cell = window.cell(i, j);
      ASSERT_NE(cell, nullptr);
      ++cells;
      EXPECT_EQ(cell->parentWidget(), ground);
      // The helper that the other tests place the pointer by.
      EXPECT_EQ(cell->geometry(), window::cellGeometry(i, j));
      EXPECT_EQ(cell->bevelInner(), tk::TBevel::Raised);
      EXPECT_EQ(cell->bevelOuter(), tk::TBevel::Raised);
      EXPECT_EQ(cell->caption(), QString());
      EXPECT_EQ(cell->color(), common::colors::btnFace);
      EXPECT_TRUE(cell->textFont().face.bold());
      EXPECT_EQ(cell->focusPolicy(), Qt::NoFocus);
    }
  }
  EXPECT_EQ(cells, 81);
  // Where the layout puts them: the corners and one cell inside.
  EXPECT_EQ(window.cell(1, 1)->geometry(), QRect(6, 6, 16, 16));
  // Column comes first and cells are 16 apart, starting at 6: column 9 gives 6 + 8 * 16 = 134, and
  // cell (3, 7) gives 38 and 102. These literal numbers hold the layout in place even if
  // cellGeometry and the window change together.
  EXPECT_EQ(window.cell(9, 1)->geometry(), QRect(134, 6, 16, 16));
  EXPECT_EQ(window.cell(1, 9)->geometry(), QRect(6, 134, 16, 16));
  EXPECT_EQ(window.cell(3, 7)->geometry(), QRect(38, 102, 16, 16));
  EXPECT_EQ(window.cell(9, 9)->geometry(), QRect(134, 134, 16, 16));
  EXPECT_EQ(window.cell(9, 1)->pos(), QPoint(134, 6));
  EXPECT_EQ(window.cell(1, 9)->pos(), QPoint(6, 134));
  EXPECT_EQ(window.cell(9, 9)->pos(), QPoint(134, 134));
  EXPECT_EQ(window.findChild<tk::TPanel*>(QStringLiteral("f3_7")), window.cell(3, 7));
}

TEST_F(MainWindowTest, DealsAGameOfTenBombsAtStart) {
  // Each comparison adds 0 or 1, so the sum is the number of bomb cells.
  int bombs = 0;
  for (int i = 1; i <= 9; ++i) {
    for (int j = 1; j <= 9; ++j)
      bombs += window.game().FieldContent(i, j) == game::kBomb;
  }
  EXPECT_EQ(bombs, 10);
  EXPECT_TRUE(window.game().GameRunning());
}

TEST_F(MainWindowTest, NewDealsAFreshGame) {
  // The mark and the running timer are set directly instead of played, so the test does not depend
  // on where the bombs lie.
  window.cell(4, 4)->setCaption(QStringLiteral("!"));
  window_input::timerOf(window)->setEnabled(true);
  qobject_cast<QAbstractButton*>(control("fb_neu"))->click();
  EXPECT_FALSE(window_input::timerOf(window)->enabled());
  EXPECT_EQ(window.cell(4, 4)->caption(), QString());
  EXPECT_EQ(captionOf("l_bombcount"), QStringLiteral(" 10"));
  EXPECT_EQ(captionOf("l_timeleft"), QStringLiteral("000"));
}

TEST_F(MainWindowTest, TwoRunsDealDifferentGames) {
  window::MainWindow other;
  // One differing cell is enough. Ten bombs fit into 81 cells in about 1.9 trillion ways, so two
  // evenly drawn deals practically never match.
  bool differ = false;
  for (int i = 1; i <= 9; ++i) {
    for (int j = 1; j <= 9; ++j) {
      differ = differ || window.game().FieldContent(i, j) != other.game().FieldContent(i, j);
    }
  }
  EXPECT_TRUE(differ);
}

TEST_F(MainWindowTest, MessageBoxesCarryTheWindowCaption) {
  EXPECT_EQ(tk::applicationTitle(), QStringLiteral("Quarzfink v1.0"));
  QString title;
  // Must exist before showMessage is called: the callback reads the title while the box is open,
  // and the title is compared after the call has returned.
  const NextBox box([&](tk::TMessageBox& shown) { title = shown.windowTitle(); });
  tk::showMessage(&window, QStringLiteral("x"));
  EXPECT_EQ(title, QStringLiteral("Quarzfink v1.0"));
}

TEST(FieldNames, ParseGivesColumnAndRow) {
  struct Case {
    const char* name;
    int column, row;
  };
  // "f9_1" and "f1_9" together reveal a swap of column and row. Both outputs start at 0, which is
  // no valid column or row, so one left unset shows up.
  for (const Case c : {Case{"f9_1", 9, 1}, Case{"f1_9", 1, 9}, Case{"f3_7", 3, 7}}) {
    int column = 0, row = 0;
    window::ParseFieldName(QString::fromLatin1(c.name), column, row);
    EXPECT_EQ(column, c.column) << c.name;
    EXPECT_EQ(row, c.row) << c.name;
    EXPECT_EQ(window::FieldName(c.column, c.row), QString::fromLatin1(c.name));
  }
}

TEST(SetFieldRaised, FlatLeavesTheOuterRaisedFrameAndNothingElse) {
  tk::TPanel cell;
  cell.resize(16, 16);
  cell.setBevelInner(tk::TBevel::Raised);
  cell.setCaption(QStringLiteral("?"));
  // Red differs from both bevel colours, so a pixel tells whether a bevel or the fill was painted
  // there.
  cell.setColor(common::colors::red);

  window::SetFieldRaised(&cell, false);
  // The second call checks that flattening a flat cell changes nothing more.
  window::SetFieldRaised(&cell, false);
  const QImage flat = paintedImage(cell);
  EXPECT_EQ(pixelAt(flat, 0, 0), rgb(common::colors::btnHighlight));
  EXPECT_EQ(pixelAt(flat, 15, 15), rgb(common::colors::btnShadow));
  // Pixels (1, 1) and (14, 14) belong to the inner bevel's ring. With that bevel gone, the fill
  // reaches out to the outer ring at 0 and 15.
  EXPECT_EQ(pixelAt(flat, 1, 1), rgb(common::colors::red));
  EXPECT_EQ(pixelAt(flat, 14, 14), rgb(common::colors::red));
  EXPECT_EQ(cell.caption(), QStringLiteral("?"));
  EXPECT_EQ(cell.color(), common::colors::red);

  window::SetFieldRaised(&cell, true);
  const QImage raised = paintedImage(cell);
  EXPECT_EQ(pixelAt(raised, 1, 1), rgb(common::colors::btnHighlight));
  EXPECT_EQ(pixelAt(raised, 14, 14), rgb(common::colors::btnShadow));
}

}  // namespace
