/*
 * Counts paint events per cell to show that a move, or a new deal, repaints the changed cells and
 * no others. The fixture shows the window, lets pending events run and then installs one counter
 * on all 81 cells. Each click is followed by another round of events, because repaints are
 * delivered later.
 */
#include <gtest/gtest.h>
#include <QTest>
#include <QTimer>

#include <map>

#include "shown_window.h"
#include "toolkit/panel.h"

namespace {

// Counts the paint events that reach each cell.
class PaintCounter : public QObject {
 public:
  std::map<QObject*, int> paints;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints[watched];
    // Returning false passes the event on, so the cell still paints as usual.
    return false;
  }
};

class RepaintTest : public ShownWindowTest {
 protected:
  PaintCounter counter;

  void SetUp() override {
    ShownWindowTest::SetUp();
    // Paints left over from showing the window must be handled before the filters go in, or they
    // would be counted too.
    QCoreApplication::processEvents();
    for (int i = 1; i <= 9; ++i) {
      for (int j = 1; j <= 9; ++j)
        window.cell(i, j)->installEventFilter(&counter);
    }
  }

  void click(Qt::MouseButton button, int i, int j) {
    clickCell(button, i, j);
    QCoreApplication::processEvents();
  }
  // A cell that has not painted has no entry yet; the lookup adds one with 0, which leaves the
  // total unchanged.
  int paintsOf(int i, int j) { return counter.paints[window.cell(i, j)]; }
  int totalPaints() {
    int total = 0;
    for (const auto& [cell, count] : counter.paints)
      total += count;
    return total;
  }
};

TEST_F(RepaintTest, AMarkRepaintsOnlyItsCellOnce) {
  click(Qt::RightButton, 4, 6);
  EXPECT_EQ(paintsOf(4, 6), 1);
  EXPECT_EQ(totalPaints(), 1);
}

TEST_F(RepaintTest, AnUncoveringRepaintsEachChangedCellOnceAndNoOther) {
  const auto [i, j] = find(window_input::empty);
  click(Qt::LeftButton, i, j);
  for (int a = 1; a <= 9; ++a) {
    for (int b = 1; b <= 9; ++b) {
      const bool changed = window.game().FieldState(a, b) == game::kUncovered;
      EXPECT_EQ(paintsOf(a, b), changed ? 1 : 0) << a << "," << b;
    }
  }
}

TEST_F(RepaintTest, ANewGameRepaintsOnlyCellsThatShowedSomething) {
  click(Qt::RightButton, 2, 2);
  click(Qt::RightButton, 8, 3);
  // Drops the paints of the two marks, so the total of 2 comes from the deal alone.
  counter.paints.clear();
  window_input::deal(window);
  QCoreApplication::processEvents();
  EXPECT_EQ(paintsOf(2, 2), 1);
  EXPECT_EQ(paintsOf(8, 3), 1);
  EXPECT_EQ(totalPaints(), 2);
}

// Nothing of the window wakes up the process while the clock stands; the running clock is the one
// timer.
TEST_F(RepaintTest, NoTimerRunsWhileTheClockStands) {
  const auto activeTimers = [&] {
    int active = 0;
    for (const QTimer* t : window.findChildren<QTimer*>())
      active += t->isActive() ? 1 : 0;
    return active;
  };
  EXPECT_EQ(activeTimers(), 0);
  const auto [i, j] = find(window_input::numbered);
  click(Qt::LeftButton, i, j);
  EXPECT_EQ(activeTimers(), 1);
  window_input::deal(window);
  EXPECT_EQ(activeTimers(), 0);
}

}  // namespace
