#include "game/field_cursor.h"

#include <algorithm>

#include "game/game.h"

namespace game {

bool FieldCursor::move(CursorMove move) {
  const int column = column_, row = row_;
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
  // Left in column 1 clamps to 1 again and gives false, which is what ends the loop in
  // moveToUnplayed.
  return column_ != column || row_ != row;
}

bool FieldCursor::moveToUnplayed(CursorMove move, const Game& game) {
  FieldCursor ahead = *this;
  while (ahead.move(move)) {
    if (game.stillToPlay(ahead.column_, ahead.row_)) {
      *this = ahead;
      return true;
    }
  }
  return false;
}

}  // namespace game
