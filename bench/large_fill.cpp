#include "large_fill.h"

#include <deque>
#include <utility>

#include "game/field_grid.h"
#include "game/game.h"

namespace {

// What a click on an empty cell opens: the empty cells joined to it by orthogonal steps between
// empty cells, and every orthogonal neighbour of those.
QStringList opens(const game::Game& game, int i, int j) {
  game::FieldGrid<bool> seen;
  QStringList opened;
  std::deque<std::pair<int, int>> next{{i, j}};
  seen(i, j) = true;
  while (!next.empty()) {
    const auto [a, b] = next.front();
    next.pop_front();
    const int count = game.FieldContent(a, b);
    opened << QStringLiteral("%1,%2,%3").arg(a).arg(b).arg(count);
    if (count != 0) continue;
    for (const auto& [c, d] : {std::pair{a - 1, b}, {a + 1, b}, {a, b - 1}, {a, b + 1}}) {
      if (game::insideField(c, d) && !std::exchange(seen(c, d), true)) next.push_back({c, d});
    }
  }
  return opened;
}

}  // namespace

LargeFill largestFill(const game::Game& game) {
  LargeFill best;
  game::forEachCell([&](int i, int j) {
    if (game.FieldContent(i, j) != 0) return;
    QStringList opened = opens(game, i, j);
    if (opened.size() > best.opened.size()) best = {i, j, std::move(opened)};
  });
  return best;
}
