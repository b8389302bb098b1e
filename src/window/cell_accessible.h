#pragma once

#include <QAccessibleWidget>

namespace tk {
class TPanel;
}

namespace window {

class AccessibleField;

// A cell as assistive technology sees it: a button in the field's table, with the two moves of the
// mouse buttons as actions. A button, not a table cell: Orca reads a whole row of table cells
// whenever the cursor enters a new row, which buries the one cell the player went to. What it says
// is worked out from the game whenever it is asked, so it is right however a move ordered its
// changes.
class CellAccessible : public QAccessibleWidget, public QAccessibleTableCellInterface {
 public:
  CellAccessible(tk::TPanel* cell, AccessibleField& field, int column, int row);

  void* interface_cast(QAccessible::InterfaceType type) override;
  QString text(QAccessible::Text t) const override;
  QAccessible::State state() const override;

  QStringList actionNames() const override;
  QString localizedActionDescription(const QString& name) const override;
  void doAction(const QString& name) override;
  QStringList keyBindingsForAction(const QString& name) const override;

  bool isSelected() const override { return false; }
  QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int columnIndex() const override { return column_ - 1; }
  int rowIndex() const override { return row_ - 1; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override;

 private:
  AccessibleField& field_;
  int column_;
  int row_;
};

// Tells listening assistive technology that the keyboard's cursor came to a cell.
void tellFocus(tk::TPanel* cell);

// Tells of the focused cell again, as an accessible object made anew, so that a screen reader
// speaks it once more: Qt 6.4 sends a name or description change without the new text, which Orca
// 43 cannot speak, and Orca ignores a focus event for the object it already follows, but speaks a
// new object that takes the focus.
void tellCellAnew(tk::TPanel* cell);

}  // namespace window
