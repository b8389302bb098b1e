#include "game/field_cursor.h"

#include <algorithm>

#include "game/field_grid.h"

namespace game {

void FieldCursor::move(CursorMove move) {
  switch (move) {
    case CursorMove::Left:
      column_ = std::max(column_ - 1, 1);
      break;
    case CursorMove::Right:
      column_ = std::min(column_ + 1, kFieldSize);
      break;
    case CursorMove::Up:
      row_ = std::max(row_ - 1, 1);
      break;
    case CursorMove::Down:
      row_ = std::min(row_ + 1, kFieldSize);
      break;
    case CursorMove::RowStart:
      column_ = 1;
      break;
    case CursorMove::RowEnd:
      column_ = kFieldSize;
      break;
    case CursorMove::FieldStart:
      column_ = row_ = 1;
      break;
    case CursorMove::FieldEnd:
      column_ = row_ = kFieldSize;
      break;
  }
}

}  // namespace game
