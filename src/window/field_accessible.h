/*
 * Joins Qt's accessible interface of a widget with its table interface, so that one object answers
 * for both. Questions about size, children and cells are worked out from the field when asked,
 * while those about selection, caption and summary have fixed empty answers here. No cell or game
 * state is kept, only the reference to the field.
 */
#pragma once

#include <QAccessibleWidget>

namespace window {

class AccessibleField;

// The field as assistive technology sees it: a table of 9 rows and 9 columns of cells, none of
// them selectable, its children in reading order, row by row.
class FieldAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  explicit FieldAccessible(AccessibleField& field);

  // Qt asks here for the table half; without the override it would find only the plain widget
  // interface.
  void* interface_cast(QAccessible::InterfaceType type) override;
  int childCount() const override;
  // Null for an index outside 0 to 80.
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;

  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int row, int column) const override;
  int selectedCellCount() const override { return 0; }
  QList<QAccessibleInterface*> selectedCells() const override { return {}; }
  QString columnDescription(int column) const override;
  int columnCount() const override;
  int selectedColumnCount() const override { return 0; }
  QList<int> selectedColumns() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  QString rowDescription(int row) const override;
  int rowCount() const override;
  int selectedRowCount() const override { return 0; }
  QList<int> selectedRows() const override { return {}; }
  bool isRowSelected(int) const override { return false; }
  // False tells the caller that the request to select or unselect changed nothing.
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  // Nothing is cached that a change of the model could make stale.
  void modelChange(QAccessibleTableModelChangeEvent*) override {}

 private:
  // Not owned: the field must outlive this object.
  AccessibleField& field_;
};

}  // namespace window
