/*
 * Finds cells by name and by point, relying on the column and row that each cell's object name
 * carries.
 */
#include "window/field_cells.h"

#include "toolkit/form.h"
#include "toolkit/panel.h"

namespace window {

void SetFieldRaised(tk::TPanel* cell, bool raised) {
  cell->setBevelInner(raised ? tk::TBevel::Raised : tk::TBevel::None);
}

QString FieldName(int column, int row) {
  return QStringLiteral("f%1_%2").arg(column).arg(row);
}

// Takes one digit each at positions 1 and 3, enough since both numbers end at 9: "f3_7" gives 3
// and 7.
void ParseFieldName(const QString& name, int& column, int& row) {
  column = name.mid(1, 1).toInt();
  row = name.mid(3, 1).toInt();
}

tk::TPanel* FieldCells::cell(int i, int j) const {
  return static_cast<tk::TPanel*>(form_.findComponent(FieldName(i, j)));
}

bool FieldCells::hasKeyboard() const {
  return ground_.hasFocus();
}

std::optional<FieldCells::Cell> FieldCells::cellAt(QPoint inField) const {
  const QWidget* under = ground_.childAt(inField);
  // childAt gives the innermost widget, or null on bare ground; only a direct child of ground has
  // a cell's name to parse.
  if (under == nullptr || under->parentWidget() != &ground_) return std::nullopt;
  Cell cell;
  ParseFieldName(under->objectName(), cell.first, cell.second);
  return cell;
}

}  // namespace window
