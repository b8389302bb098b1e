/*
 * Answers assistive technology's questions about the field as a table. The table counts rows and
 * columns from 0 while the field counts them from 1, so looking up a cell or naming a row or
 * column adds 1. A child's index comes down to a row and a column, and cellAt then asks Qt for the
 * interface of that cell's panel.
 */
#include "window/field_accessible.h"

#include "game/field_grid.h"
#include "toolkit/panel.h"
#include "window/accessible_field.h"
#include "window/field_cells.h"

namespace window {

FieldAccessible::FieldAccessible(AccessibleField& field)
    : QAccessibleWidget(field.cells().field(), QAccessible::Table), field_(field) {
}

void* FieldAccessible::interface_cast(QAccessible::InterfaceType type) {
  // The table interface is the second base, so its address differs from this; the cast must be
  // made before the type is lost in void*.
  if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

int FieldAccessible::childCount() const {
  return game::kFieldSize * game::kFieldSize;
}

QAccessibleInterface* FieldAccessible::child(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  // Index 21 is row 2, column 3 counted from 0, so the cell of column 4, row 3.
  return cellAt(index / game::kFieldSize, index % game::kFieldSize);
}

int FieldAccessible::indexOfChild(const QAccessibleInterface* child) const {
  const QAccessibleTableCellInterface* cell =
      child != nullptr ? const_cast<QAccessibleInterface*>(child)->tableCellInterface() : nullptr;
  // Interfaces that are no table cell, or belong to another table, are no child: -1.
  if (cell == nullptr || cell->table() != this) return -1;
  return cell->rowIndex() * game::kFieldSize + cell->columnIndex();
}

QAccessibleInterface* FieldAccessible::cellAt(int row, int column) const {
  // The order turns round here: the table asks by row and column, the field by column and row.
  if (!game::insideField(column + 1, row + 1)) return nullptr;
  return QAccessible::queryAccessibleInterface(field_.cells().cell(column + 1, row + 1));
}

QString FieldAccessible::columnDescription(int column) const {
  return QStringLiteral("Spalte %1").arg(column + 1);
}

int FieldAccessible::columnCount() const {
  return game::kFieldSize;
}

QString FieldAccessible::rowDescription(int row) const {
  return QStringLiteral("Zeile %1").arg(row + 1);
}

int FieldAccessible::rowCount() const {
  return game::kFieldSize;
}

}  // namespace window
