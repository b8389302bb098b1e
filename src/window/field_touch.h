#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>
#include <optional>
#include <utility>

#include "game/cell_touch.h"
#include "window/field_cells.h"

class QEventPoint;
namespace game {
class FieldMoves;
class Game;
}  // namespace game

namespace window {

// The field played by touch: the first finger on a cell is followed, as game::CellTouch tells, and
// further fingers are ignored until it lifts. Taps elsewhere in the window reach the controls as
// clicks, which Qt makes of the touches that nothing takes.
class FieldTouch : public QObject {
 public:
  FieldTouch(const FieldCells& cells, const game::Game& game, game::FieldMoves& moves);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  static constexpr std::chrono::milliseconds kLongPress{500};
  using Cell = FieldCells::Cell;

  void follow(const QEventPoint& point);
  void end(game::CellTouch::Effect effect);
  void apply(Cell cell, game::CellTouch::Effect effect);
  std::optional<Cell> cellAt(const QEventPoint& point) const;

  const FieldCells& cells_;
  const game::Game& game_;
  game::FieldMoves& moves_;
  game::CellTouch touch_;
  QTimer longPress_;
  int finger_ = -1;
  std::optional<Cell> touched_;
};

}  // namespace window
