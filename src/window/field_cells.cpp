/*
 * Looks up the cell panels by name once, at construction, and from then on leads from a place to
 * its panel and from a point to a place.
 */
#include "window/field_cells.h"

#include "toolkit/form.h"
#include "toolkit/panel.h"

namespace window {

void SetFieldRaised(tk::TPanel* cell, bool raised) {
  cell->setBevelInner(raised ? tk::TBevel::Raised : tk::TBevel::None);
}

FieldCells::FieldCells(const tk::TForm& form, tk::TPanel& ground) : ground_(ground) {
  game::forEachCell([&](int i, int j) {
    cells_(i, j) = static_cast<tk::TPanel*>(form.findComponent(FieldName(i, j)));
  });
}

bool FieldCells::hasKeyboard() const {
  return ground_.hasFocus();
}

std::optional<FieldCells::Cell> FieldCells::cellAt(QPoint inField) const {
  const QWidget* under = ground_.childAt(inField);
  // Bare ground gives null, and only a direct child of the ground counts as a cell.
  if (under == nullptr || under->parentWidget() != &ground_) return std::nullopt;
  Cell cell;
  ParseFieldName(under->objectName(), cell.first, cell.second);
  return cell;
}

}  // namespace window
