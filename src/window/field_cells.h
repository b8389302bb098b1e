#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <optional>
#include <utility>

#include "game/field_cursor.h"
#include "window/layout.h"

namespace tk {
class TForm;
class TPanel;
}  // namespace tk

namespace window {

// The 81 cells tile ground from (6, 6), 16 x 16 pixels each: column i, row j from 1 to 9.
inline constexpr int kCellSize = 16;
constexpr QRect cellGeometry(int column, int row) {
  return QRect(6 + kCellSize * (column - 1), 6 + kCellSize * (row - 1), kCellSize, kCellSize);
}
// The same in the window's coordinates.
constexpr QRect cellInWindow(int column, int row) {
  return cellGeometry(column, row)
      .translated(kBorderGeometry.topLeft() + kGroundGeometry.topLeft());
}

// A cell shows its look through its inner bevel: raised while covered, none once pressed or
// uncovered. The outer raised frame stays either way.
void SetFieldRaised(tk::TPanel* cell, bool raised);

// "f3_7" names the cell of column 3, row 7.
QString FieldName(int column, int row);
void ParseFieldName(const QString& name, int& column, int& row);

// The field as the ways into it see it: the panel ground and its cells, each found by its name
// among the window's components, and the keyboard's cursor cell.
class FieldCells {
 public:
  using Cell = std::pair<int, int>;

  FieldCells(const tk::TForm& form, tk::TPanel& ground) : form_(form), ground_(ground) {}

  tk::TPanel* field() const { return &ground_; }
  tk::TPanel* cell(int i, int j) const;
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
  const tk::TForm& form_;
  tk::TPanel& ground_;
  game::FieldCursor cursor_;
};

}  // namespace window
