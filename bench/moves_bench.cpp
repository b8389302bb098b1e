// Work per move: a new game, a full flood fill from a corner of an empty board, and a click
// through the real window (offscreen) with its repaint. The click uncovers a number, so its work
// does not depend on the window's random deal.
//
// usage: moves_bench [benchmark options]   times them with Google Benchmark
//        moves_bench --count-instructions  does each once, for callgrind to count

#include <benchmark/benchmark.h>
#include <valgrind/callgrind.h>
#include <QApplication>
#include <QCursor>
#include <QTest>

#include <cstring>
#include <random>

#include "game/game.h"
#include "toolkit/font.h"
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
  void setBombCountCaption(std::string_view) override {}
  void setTimeCaption(std::string_view) override {}
  std::string timeCaption() const override { return "000"; }
  bool pointerOnCell(int, int) const override { return true; }
  void showBox(std::string_view) override {}
  int drawBelowNine() override { return std::uniform_int_distribution<int>(0, 8)(random_); }

 private:
  std::mt19937 random_{12345};
};

// Bombs packed into the bottom-right corner: a fill from (1, 1) opens nearly the whole board.
void packBombsInTheCorner(game::Game& game) {
  game.FieldContent.fill(0);
  int placed = 0;
  for (int i = 9; i >= 1 && placed < game::kBombCount; --i) {
    for (int j = 9; j >= 8 && placed < game::kBombCount; --j, ++placed) {
      game.FieldContent(i, j) = game::kBomb;
    }
  }
  for (int i = 1; i <= 9; ++i) {
    for (int j = 1; j <= 9; ++j)
      game.FieldContent(i, j) = game.CountNeighbourBombs(i, j);
  }
}

// A covered cell showing a number in the window's current deal.
QPoint numberedCellOf(const MainWindow& window) {
  const auto [i, j] = window_input::findCell(window, window_input::numbered);
  return window_input::cellCentre(window, i, j);
}

// Press and release where the pointer already is, then the repaint.
void clickAndRepaint(MainWindow& window, QPoint at) {
  QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, at);
  QCoreApplication::processEvents();
}

MainWindow* shownWindow() {
  static MainWindow* window = [] {
    auto* w = new MainWindow;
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
  packBombsInTheCorner(game);
  for (auto _ : state)
    game.StartReveal(1, 1);
}
BENCHMARK(FloodFillFromCorner);

void ClickThroughWindow(benchmark::State& state) {
  MainWindow& window = *shownWindow();
  for (auto _ : state) {
    state.PauseTiming();
    window.fb_neuClick();
    QCoreApplication::processEvents();
    const QPoint at = numberedCellOf(window);
    QCursor::setPos(window.mapToGlobal(at));
    state.ResumeTiming();
    clickAndRepaint(window, at);
  }
}
BENCHMARK(ClickThroughWindow);

// Each move once, counted by callgrind between the toggles and dumped under its own name.
int countInstructions() {
  NullWindow null;
  game::Game game(null);
  game.fb_neuClick();
  CALLGRIND_TOGGLE_COLLECT;
  game.fb_neuClick();
  CALLGRIND_TOGGLE_COLLECT;
  CALLGRIND_DUMP_STATS_AT("new game");

  packBombsInTheCorner(game);
  CALLGRIND_TOGGLE_COLLECT;
  game.StartReveal(1, 1);
  CALLGRIND_TOGGLE_COLLECT;
  CALLGRIND_DUMP_STATS_AT("flood fill from a corner");

  MainWindow& window = *shownWindow();
  window.fb_neuClick();
  QCoreApplication::processEvents();
  const QPoint at = numberedCellOf(window);
  QCursor::setPos(window.mapToGlobal(at));
  CALLGRIND_TOGGLE_COLLECT;
  clickAndRepaint(window, at);
  CALLGRIND_TOGGLE_COLLECT;
  CALLGRIND_DUMP_STATS_AT("click uncovering a number, with repaint");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  int qtArgc = 1;
  QApplication app(qtArgc, argv);
  tk::registerFonts();
  if (argc > 1 && std::strcmp(argv[1], "--count-instructions") == 0) return countInstructions();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
