#pragma once

namespace game {

enum class CursorMove { Left, Right, Up, Down, RowStart, RowEnd, FieldStart, FieldEnd };

// The cell the keyboard acts on. It stops at the field's edges and outlives a new game.
class FieldCursor {
 public:
  int column() const { return column_; }
  int row() const { return row_; }
  void move(CursorMove move);

 private:
  int column_ = 1;
  int row_ = 1;
};

}  // namespace game
