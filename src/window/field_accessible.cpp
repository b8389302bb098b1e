/*
 * Gives Qt's accessibility layer a table for the field panel and a button for each cell panel,
 * both made on demand by a factory. A FieldAccessibility puts its own address on the field panel
 * as a dynamic property, and the factory reads it from a panel or its parent. The objects made
 * keep a reference to it, through which they read the game, the cells and the cursor at each
 * question and pass actions on to the moves. They must not outlive it, so its constructor and
 * destructor both drop what was made before.
 */
#include "window/field_accessible.h"

#include <QAccessible>
#include <QStringList>
#include <QVariant>

#include "game/field_grid.h"
#include "game/field_moves.h"
#include "game/game.h"
#include "toolkit/accessible_widget.h"
#include "toolkit/panel.h"
#include "window/cell_description.h"
#include "window/field_cells.h"

namespace window {
namespace {

// These names are what actions() offers and what act(), the descriptions and the key bindings
// compare with.
const QString kUncover = QStringLiteral("aufdecken");
const QString kMark = QStringLiteral("markieren");

// The field panel carries its accessibility, which its cells and it are seen through.
constexpr const char* kAccessibility = "accessibility";

// The field that a panel belongs to, as the field itself or one of its cells; null for any other.
const FieldAccessibility* accessibilityOf(const QObject* panel) {
  // The panel comes first, then its parent: the property sits on the field alone, so a cell is
  // found through the field. A property that is unset or cleared reads as a null pointer, and the
  // search goes on.
  for (const QObject* field : {panel, static_cast<const QObject*>(panel->parent())}) {
    if (field == nullptr) continue;
    if (void* accessibility = field->property(kAccessibility).value<void*>())
      return static_cast<const FieldAccessibility*>(accessibility);
  }
  return nullptr;
}

class FieldAccessible : public tk::TAccessibleWidget, public QAccessibleTableInterface {
 public:
  explicit FieldAccessible(const FieldAccessibility& field)
      : tk::TAccessibleWidget(field.cells().field(), QAccessible::Table), field_(field) {}

  // The table interface is a second base, at another address than the first, so the pointer has to
  // be cast to it before it becomes a void*.
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return tk::TAccessibleWidget::interface_cast(type);
  }
  int childCount() const override { return game::kFieldSize * game::kFieldSize; }
  // Children count from 0, row by row: with 9 columns, child 12 is row 1, column 3.
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= childCount()) return nullptr;
    return cellAt(index / game::kFieldSize, index % game::kFieldSize);
  }
  // The inverse of child(): row 1, column 3 gives 12 again. The pointers can be compared because
  // Qt keeps one interface per panel, which table() gets back. Null, a child that is no table cell
  // and a cell of another table give -1.
  int indexOfChild(const QAccessibleInterface* child) const override {
    const QAccessibleTableCellInterface* cell =
        child != nullptr ? const_cast<QAccessibleInterface*>(child)->tableCellInterface() : nullptr;
    if (cell == nullptr || cell->table() != this) return -1;
    return cell->rowIndex() * game::kFieldSize + cell->columnIndex();
  }

  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int row, int column) const override {
    // Qt counts rows and columns from 0 and names the row first; the game counts from 1 and names
    // the column first. Row 2, column 6 is thus the cell of column 7, row 3. The check has to come
    // before the grid is read.
    if (!game::insideField(column + 1, row + 1)) return nullptr;
    return QAccessible::queryAccessibleInterface(field_.cells().cell(column + 1, row + 1));
  }
  // The field knows no selection: the counts and lists stay empty, and each request to select is
  // refused with false.
  int selectedCellCount() const override { return 0; }
  QList<QAccessibleInterface*> selectedCells() const override { return {}; }
  QString columnDescription(int column) const override {
    return QStringLiteral("Spalte %1").arg(column + 1);
  }
  int columnCount() const override { return game::kFieldSize; }
  int selectedColumnCount() const override { return 0; }
  QList<int> selectedColumns() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  QString rowDescription(int row) const override { return QStringLiteral("Zeile %1").arg(row + 1); }
  int rowCount() const override { return game::kFieldSize; }
  int selectedRowCount() const override { return 0; }
  QList<int> selectedRows() const override { return {}; }
  bool isRowSelected(int) const override { return false; }
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  void modelChange(QAccessibleTableModelChangeEvent*) override {}

 private:
  const FieldAccessibility& field_;
};

// What it says is worked out from the game whenever it is asked, so it is right however a move
// ordered its changes.
class CellAccessible : public tk::TAccessibleWidget, public QAccessibleTableCellInterface {
 public:
  CellAccessible(tk::TPanel* cell, const FieldAccessibility& field, int column, int row)
      : tk::TAccessibleWidget(cell, QAccessible::Button),
        field_(field),
        column_(column),
        row_(row) {}

  // The role stays a button, yet this interface still lets a client ask for the cell's row and
  // column.
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TableCellInterface) {
      return static_cast<QAccessibleTableCellInterface*>(this);
    }
    return tk::TAccessibleWidget::interface_cast(type);
  }
  QString text(QAccessible::Text t) const override {
    const CellDescription said = describeCell(field_.game(), column_, row_);
    switch (t) {
      case QAccessible::Name:
        return said.name;
      case QAccessible::Description:
        return said.description;
      default:
        return tk::TAccessibleWidget::text(t);
    }
  }
  QAccessible::State state() const override {
    // The keyboard focus of the widgets lies on the field panel, so the cell's own state would not
    // show it. The one cell under the cursor reports it instead, and only while the field has the
    // keyboard.
    QAccessible::State s = tk::TAccessibleWidget::state();
    s.focusable = true;
    s.focused = field_.cells().hasKeyboard() &&
                field_.cells().cursorAt() == FieldCells::Cell{column_, row_};
    return s;
  }

  QString localizedActionDescription(const QString& name) const override {
    if (name == kUncover) return QStringLiteral("wie ein Klick mit der linken Maustaste");
    if (name == kMark) return QStringLiteral("wie ein Klick mit der rechten Maustaste");
    return {};
  }
  // Written out here apart from kFieldKeys: a change of these keys there needs one here too.
  QStringList keyBindingsForAction(const QString& name) const override {
    if (name == kUncover) return {QStringLiteral("Space")};
    if (name == kMark) return {QStringLiteral("M")};
    return {};
  }

  bool isSelected() const override { return false; }
  QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int columnIndex() const override { return column_ - 1; }
  int rowIndex() const override { return row_ - 1; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override {
    return QAccessible::queryAccessibleInterface(field_.cells().field());
  }

 protected:
  // A field at rest after its game takes no moves.
  QStringList actions() const override {
    if (!field_.game().GameRunning()) return {};
    return {kUncover, kMark};
  }
  void act(const QString& name) override {
    game::FieldMoves& moves = field_.moves();
    // A whole click in one call. The presser of its own keeps it apart from a cell that the
    // keyboard holds down.
    if (name == kUncover) {
      moves.press(game::Presser::Assistive, column_, row_);
      moves.release(game::Presser::Assistive, true);
    } else {
      moves.stepMark(column_, row_);
    }
  }

 private:
  const FieldAccessibility& field_;
  int column_;
  int row_;
};

// Null leaves the object to Qt's other factories. The class name is not needed, as the property
// and the grid decide.
QAccessibleInterface* fieldFactory(const QString&, QObject* object) {
  auto* panel = qobject_cast<tk::TPanel*>(object);
  const FieldAccessibility* field = panel != nullptr ? accessibilityOf(panel) : nullptr;
  if (field == nullptr) return nullptr;
  if (panel == field->cells().field()) return new FieldAccessible(*field);
  int i = 0, j = 0;
  ParseFieldName(panel->objectName(), i, j);
  // The places start at 0, outside the field, and the range is checked before the grid is read.
  // The last comparison keeps out a panel in the field that is not the one held for that place.
  if (!game::insideField(i, j) || field->cells().cell(i, j) != panel) return nullptr;
  return new CellAccessible(panel, *field, i, j);
}

// Drops the objects made for the field's panels so far, so that the next question makes them
// anew: those made before the field came could not read it, those made for it not after it is
// gone, though the panels may still be asked.
void forgetMadeFor(const QWidget* field) {
  // The field is not among its own children, so it is added.
  QObjectList panels = field->children();
  panels.append(const_cast<QWidget*>(field));
  for (QObject* panel : panels) {
    if (!panel->isWidgetType()) continue;
    // The query makes an object where there was none, so the property must already have its new
    // value when this runs.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(panel)) {
      QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
  }
}

}  // namespace

FieldAccessibility::FieldAccessibility(const FieldCells& cells, const game::Game& game,
                                       game::FieldMoves& moves)
    : cells_(cells), game_(game), moves_(moves) {
  // The property has to be set before the old objects go, so that the factory finds it from the
  // first question on.
  QAccessible::installFactory(fieldFactory);
  cells_.field()->setProperty(kAccessibility, QVariant::fromValue<void*>(this));
  forgetMadeFor(cells_.field());
}

FieldAccessibility::~FieldAccessibility() {
  // Cleared first: otherwise the queries that follow could make new objects that refer to this one
  // as it goes.
  cells_.field()->setProperty(kAccessibility, QVariant());
  forgetMadeFor(cells_.field());
}

void tellFocus(tk::TPanel* cell) {
  QAccessibleEvent told(cell, QAccessible::Focus);
  QAccessible::updateAccessibility(&told);
}

void tellCellAnew(tk::TPanel* cell) {
  // The old object must be gone before the focus is told: the event names the panel, so looking up
  // its interface then makes a new one.
  QAccessible::deleteAccessibleInterface(
      QAccessible::uniqueId(QAccessible::queryAccessibleInterface(cell)));
  tellFocus(cell);
}

}  // namespace window
