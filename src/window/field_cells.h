#pragma once

#include <QPoint>
#include <optional>
#include <utility>

#include "game/field_cursor.h"
#include "game/field_grid.h"
#include "window/layout.h"

namespace tk {
class TForm;
class TPanel;
}  // namespace tk

namespace window {

// A cell shows its look through its inner bevel: raised while covered, none once pressed or
// uncovered. The outer raised frame stays either way.
void SetFieldRaised(tk::TPanel* cell, bool raised);

// The field as the ways into it see it: the panel ground and its cells, each reached by its place
// (found by its name among the window's components once, when the window has made them), and the
// keyboard's cursor cell.
class FieldCells {
 public:
  using Cell = std::pair<int, int>;

  FieldCells(const tk::TForm& form, tk::TPanel& ground);

  tk::TPanel* field() const { return &ground_; }
  tk::TPanel* cell(int i, int j) const { return cells_(i, j); }
  // The cell under a point of ground, if any.
  std::optional<Cell> cellAt(QPoint inField) const;

  // The cell the keyboard acts on, and the focus of a screen reader while the field has the
  // keyboard.
  game::FieldCursor& cursor() { return cursor_; }
  const game::FieldCursor& cursor() const { return cursor_; }
  Cell cursorAt() const { return {cursor_.column(), cursor_.row()}; }
  tk::TPanel* cursorCell() const { return cell(cursor_.column(), cursor_.row()); }
  bool hasKeyboard() const;

 private:
  tk::TPanel& ground_;
  game::FieldGrid<tk::TPanel*> cells_;
  game::FieldCursor cursor_;
};

}  // namespace window
