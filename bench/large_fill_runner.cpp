// A click that opens a large area, timed from outside as a player sees it: from the release of the
// button to the first pixels of the field that change, and to the last opened cell that changes,
// for the game and for a plain Qt grid of buttons that shows the same cells opened, in turns.
//
// usage: large_fill_runner RUNS GAME GRID   (under an X server of its own: with_x_server)

#include <QGuiApplication>
#include <QProcess>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <vector>

#include "large_fill.h"
#include "window/layout.h"
#include "x_session.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Sample {
  double first;  // milliseconds from the release to the first changed pixel of the field
  double whole;  // to the moment every opened cell has changed
};

QRect fieldArea() {
  return window::cellInWindow(1, 1).united(window::cellInWindow(9, 9));
}

// The field as the server shows it, asked in one round trip, in the field's own pixels.
QImage field(xsession::Window window) {
  return xsession::grab(window, fieldArea());
}

QRect inField(const QRect& cell) {
  return cell.translated(-fieldArea().topLeft());
}

bool differ(const QImage& a, const QImage& b, const QRect& area) {
  return a.copy(area) != b.copy(area);
}

// Once the window shows the same field three times in a row, it has painted its first frame.
bool painted(xsession::Window window) {
  QImage last;
  int same = 0;
  return xsession::waitFor([&] {
    const QImage now = field(window);
    same = !now.isNull() && now == last ? same + 1 : 0;
    last = now;
    return same >= 3;
  });
}

std::optional<Sample> clickAndWatch(xsession::Window window, const LargeFill& fill) {
  if (!painted(window)) return std::nullopt;
  const QRect target = window::cellInWindow(fill.i, fill.j);
  const QImage rest = field(window);
  xsession::moveTo(window, target.center());
  xsession::press(xsession::kLeft);
  QImage before;
  // The press shows first: the cell sinks, the button goes down.
  if (!xsession::waitFor([&] {
        before = field(window);
        return !before.isNull() && differ(before, rest, inField(target));
      })) {
    xsession::release(xsession::kLeft);
    return std::nullopt;
  }
  std::vector<QRect> opened;
  for (const QString& cell : fill.opened) {
    const QStringList parts = cell.split(u',');
    const QRect area = window::cellInWindow(parts[0].toInt(), parts[1].toInt());
    if (area != target) opened.push_back(inField(area));
  }
  xsession::release(xsession::kLeft);
  const Clock::time_point released = Clock::now();
  std::optional<double> first;
  const auto since = [&] {
    return std::chrono::duration<double, std::milli>(Clock::now() - released).count();
  };
  while (since() < 5000) {
    const QImage now = field(window);
    if (now.isNull()) continue;
    if (!first && now != before) first = since();
    if (first && std::all_of(opened.begin(), opened.end(),
                             [&](const QRect& cell) { return differ(now, before, cell); })) {
      return Sample{*first, since()};
    }
  }
  return std::nullopt;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: large_fill_runner RUNS GAME GRID\n");
    return 2;
  }
  QGuiApplication app(argc, argv);
  const int runs = std::atoi(argv[1]);
  std::vector<double> gameFirst, gameWhole, gridFirst, gridWhole;
  for (int run = 0; run < runs; ++run) {
    QProcess game;
    const xsession::Window gameWindow = xsession::startProgram(
        game, QStringLiteral("Quarzfink v1.0"), {QString::fromLocal8Bit(argv[2])}, {});
    // Its two lines may have come while the window was awaited.
    const auto line = [&] {
      while (!game.canReadLine() && game.waitForReadyRead(10000)) {
      }
      return QString::fromLocal8Bit(game.readLine()).trimmed();
    };
    LargeFill fill;
    if (gameWindow != 0) {
      const QStringList cell = line().split(u' ');
      fill = {cell.value(0).toInt(), cell.value(1).toInt(), line().split(u' ')};
    }
    std::optional<Sample> ofGame;
    if (fill.opened.size() >= 40) ofGame = clickAndWatch(gameWindow, fill);
    game.kill();
    game.waitForFinished();
    QProcess grid;
    const xsession::Window gridWindow =
        xsession::startProgram(grid, QStringLiteral("Raster"),
                               {QString::fromLocal8Bit(argv[3]), QString::number(fill.i),
                                QString::number(fill.j), fill.opened.join(u' ')},
                               {});
    std::optional<Sample> ofGrid;
    if (gridWindow != 0) ofGrid = clickAndWatch(gridWindow, fill);
    grid.kill();
    grid.waitForFinished();
    if (!ofGame || !ofGrid) {
      std::fprintf(stderr, "large_fill_runner: a run failed (%s%s%s)\n",
                   gameWindow == 0 ? "the game shows no window" : "",
                   fill.opened.size() < 40 ? ", the game told no click" : "",
                   !ofGame ? ", the game's click" : ", the grid's click");
      return 1;
    }
    gameFirst.push_back(ofGame->first);
    gameWhole.push_back(ofGame->whole);
    gridFirst.push_back(ofGrid->first);
    gridWhole.push_back(ofGrid->whole);
  }
  std::printf(
      "a click that opens %d cells or more, medians of %d alternating runs:\n"
      "  first changed pixels: game %.2f ms, plain grid %.2f ms (ratio %.2f)\n"
      "  every opened cell changed: game %.2f ms, plain grid %.2f ms (ratio %.2f)\n",
      40, runs, median(gameFirst), median(gridFirst), median(gameFirst) / median(gridFirst),
      median(gameWhole), median(gridWhole), median(gameWhole) / median(gridWhole));
  return 0;
}
