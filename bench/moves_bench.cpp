// Work per move: a new game, a full flood fill from a corner of an empty board, and clicks through
// the real window (offscreen) with their repaint: one that uncovers a number, whose work does not
// depend on the window's random deal, and one that opens a large area of a deal dealt anew until
// it has one of 40 cells or more.
//
// usage: moves_bench [benchmark options]   times them with Google Benchmark
//        moves_bench --count-instructions  does each once, for callgrind to count

#include <benchmark/benchmark.h>
#include <valgrind/callgrind.h>
#include <QApplication>
#include <QCursor>
#include <QTest>

#include <cstring>
#include <deque>
#include <random>

#include "game/game.h"
#include "large_fill.h"
#include "toolkit/application.h"
#include "toolkit/panel.h"
#include "window/main_window.h"
#include "window_input.h"

namespace {

// The rules alone, drawing from a generator and showing nothing.
class NullWindow : public game::GameWindow {
 public:
  void setCellRaised(int, int, bool) override {}
  void setCellCaption(int, int, std::string_view) override {}
  void setCellFontColor(int, int, common::TColor) override {}
  void setCellColor(int, int, common::TColor) override {}
  void setTimerEnabled(bool) override {}
  void setBombCountCaption(std::string_view, int) override {}
  void setTimeCaption(std::string_view, std::int64_t) override {}
  bool pointerOnCell(int, int) const override { return true; }
  void showBox(std::string_view) override {}
  int drawBelowNine() override {
    if (packed_.empty()) return std::uniform_int_distribution<int>(0, 8)(random_);
    const int draw = packed_.front();
    packed_.pop_front();
    return draw;
  }

  // The next deal packs its bombs into the bottom-right corner, columns 5 to 9 of the last two
  // rows: a fill from (1, 1) then opens nearly the whole board.
  void packNextDeal() {
    for (int i = 9; i >= 5; --i) {
      for (int j = 9; j >= 8; --j)
        packed_.insert(packed_.end(), {i - 1, j - 1});
    }
  }

 private:
  std::mt19937 random_{12345};
  std::deque<int> packed_;
};

// A deal whose fill from (1, 1) opens nearly the whole board.
void packBombsInTheCorner(NullWindow& window, game::Game& game) {
  window.packNextDeal();
  game.fb_neuClick();
}

// The fill from (1, 1), as the middle button's release there starts it.
void fillFromTheCorner(game::Game& game) {
  game.releaseOn(1, 1, true);
}

// A covered cell showing a number in the window's current deal.
QPoint numberedCellOf(const window::MainWindow& window) {
  const auto [i, j] = window_input::findCell(window, window_input::numbered);
  return window_input::cellCentre(window, i, j);
}

// Press and release where the pointer already is, then the repaint.
void clickAndRepaint(window::MainWindow& window, QPoint at) {
  QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, at);
  QCoreApplication::processEvents();
}

// Deals anew until a click opens at least 40 cells; where to click.
QPoint largeFillOf(window::MainWindow& window) {
  LargeFill fill;
  while (fill.opened.size() < 40) {
    window_input::deal(window);
    fill = largestFill(window.game());
  }
  QCoreApplication::processEvents();
  return window_input::cellCentre(window, fill.i, fill.j);
}

window::MainWindow* shownWindow() {
  static window::MainWindow* window = [] {
    auto* w = new window::MainWindow;
    w->show();
    if (!QTest::qWaitForWindowExposed(w)) qFatal("the window did not show");
    return w;
  }();
  return window;
}

void NewGame(benchmark::State& state) {
  NullWindow window;
  game::Game game(window);
  for (auto _ : state)
    game.fb_neuClick();
}
BENCHMARK(NewGame);

void FloodFillFromCorner(benchmark::State& state) {
  NullWindow window;
  game::Game game(window);
  packBombsInTheCorner(window, game);
  for (auto _ : state)
    fillFromTheCorner(game);
}
BENCHMARK(FloodFillFromCorner);

void ClickThroughWindow(benchmark::State& state) {
  window::MainWindow& window = *shownWindow();
  for (auto _ : state) {
    state.PauseTiming();
    window_input::deal(window);
    QCoreApplication::processEvents();
    const QPoint at = numberedCellOf(window);
    QCursor::setPos(window.mapToGlobal(at));
    state.ResumeTiming();
    clickAndRepaint(window, at);
  }
}
BENCHMARK(ClickThroughWindow);

void ClickOpeningALargeArea(benchmark::State& state) {
  window::MainWindow& window = *shownWindow();
  for (auto _ : state) {
    state.PauseTiming();
    const QPoint at = largeFillOf(window);
    QCursor::setPos(window.mapToGlobal(at));
    state.ResumeTiming();
    clickAndRepaint(window, at);
  }
}
BENCHMARK(ClickOpeningALargeArea);

// Counts a move's instructions between callgrind's toggles and dumps them under its name.
template <typename Move>
void countMove(const char* name, Move move) {
  CALLGRIND_TOGGLE_COLLECT;
  move();
  CALLGRIND_TOGGLE_COLLECT;
  CALLGRIND_DUMP_STATS_AT(name);
}

// Each move once, counted by callgrind.
int countInstructions() {
  NullWindow null;
  game::Game game(null);
  game.fb_neuClick();
  countMove("new game", [&] { game.fb_neuClick(); });

  packBombsInTheCorner(null, game);
  countMove("flood fill from a corner", [&] { fillFromTheCorner(game); });

  window::MainWindow& window = *shownWindow();
  window_input::deal(window);
  QCoreApplication::processEvents();
  const QPoint at = numberedCellOf(window);
  QCursor::setPos(window.mapToGlobal(at));
  countMove("click uncovering a number, with repaint", [&] { clickAndRepaint(window, at); });

  const QPoint large = largeFillOf(window);
  QCursor::setPos(window.mapToGlobal(large));
  countMove("click opening 40 cells or more, with repaint",
            [&] { clickAndRepaint(window, large); });
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  int qtArgc = 1;
  QApplication app(qtArgc, argv);
  tk::initializeApplication();
  if (argc > 1 && std::strcmp(argv[1], "--count-instructions") == 0) return countInstructions();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
