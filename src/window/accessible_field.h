#pragma once

class QObject;
namespace game {
class FieldMoves;
class Game;
}  // namespace game

namespace window {

class FieldCells;

// What assistive technology reads of one window's field and plays it through. While it lives, that
// field is seen as a table of cells (FieldAccessible), each a CellAccessible.
class AccessibleField {
 public:
  AccessibleField(const FieldCells& cells, const game::Game& game, game::FieldMoves& moves);
  ~AccessibleField();
  AccessibleField(const AccessibleField&) = delete;
  AccessibleField& operator=(const AccessibleField&) = delete;

  // The field that holds object, the field's panel or one of its cells; null for any other.
  static AccessibleField* of(const QObject* object);

  const FieldCells& cells() const { return cells_; }
  const game::Game& game() const { return game_; }
  game::FieldMoves& moves() const { return moves_; }

 private:
  const FieldCells& cells_;
  const game::Game& game_;
  game::FieldMoves& moves_;
};

}  // namespace window
