#pragma once

namespace game {
class FieldMoves;
class Game;
}  // namespace game
namespace tk {
class TPanel;
}

namespace window {

class FieldCells;

// While it lives, assistive technology sees the field as a table of 9 rows and 9 columns, its
// children row by row, each cell a button that says what it is from the game alone and acts
// through the moves as the two mouse buttons do. A button, not a table cell: Orca reads a whole row
// of table cells whenever the cursor enters a new row, which buries the one cell the player went
// to. The field panel carries it, where the table and the cells' interfaces find it.
class FieldAccessibility {
 public:
  FieldAccessibility(const FieldCells& cells, const game::Game& game, game::FieldMoves& moves);
  ~FieldAccessibility();
  FieldAccessibility(const FieldAccessibility&) = delete;
  FieldAccessibility& operator=(const FieldAccessibility&) = delete;

  const FieldCells& cells() const { return cells_; }
  const game::Game& game() const { return game_; }
  game::FieldMoves& moves() const { return moves_; }

 private:
  const FieldCells& cells_;
  const game::Game& game_;
  game::FieldMoves& moves_;
};

// Tells listening assistive technology that the keyboard's cursor came to a cell.
void tellFocus(tk::TPanel* cell);

// BORROWED(cell-made-anew): tells of the focused cell again, as an accessible object made anew, so
// that a screen reader speaks it once more: Qt 6.4 sends a name or description change without the
// new text, which Orca 43 cannot speak, and Orca ignores a focus event for the object it already
// follows, but speaks a new object that takes the focus.
void tellCellAnew(tk::TPanel* cell);

}  // namespace window
