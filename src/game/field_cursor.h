#pragma once

namespace game {

class Game;

enum class CursorMove { Left, Right, Up, Down, RowStart, RowEnd, FieldStart, FieldEnd };

// The cell the keyboard acts on. It stops at the field's edges and outlives a new game.
class FieldCursor {
 public:
  int column() const { return column_; }
  int row() const { return row_; }
  // False when the move ends where it began, at an edge.
  bool move(CursorMove move);
  // To the nearest cell in the direction of move (Left, Right, Up or Down) that is still to be
  // played: covered and not marked "!". False, and the cursor stays, when there is none.
  bool moveToUnplayed(CursorMove move, const Game& game);

 private:
  int column_ = 1;
  int row_ = 1;
};

}  // namespace game
