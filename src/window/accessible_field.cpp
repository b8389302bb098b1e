#include "window/accessible_field.h"

#include <QAccessible>
#include <QHash>

#include "toolkit/panel.h"
#include "window/cell_accessible.h"
#include "window/field_accessible.h"
#include "window/field_cells.h"

namespace window {
namespace {

// Every living field, by its panel.
QHash<const QObject*, AccessibleField*>& fields() {
  static QHash<const QObject*, AccessibleField*> byPanel;
  return byPanel;
}

QAccessibleInterface* fieldFactory(const QString&, QObject* object) {
  auto* panel = qobject_cast<tk::TPanel*>(object);
  AccessibleField* field = panel != nullptr ? AccessibleField::of(panel) : nullptr;
  if (field == nullptr) return nullptr;
  if (panel == field->cells().field()) return new FieldAccessible(*field);
  int i = 0, j = 0;
  ParseFieldName(panel->objectName(), i, j);
  if (field->cells().cell(i, j) != panel) return nullptr;
  return new CellAccessible(panel, *field, i, j);
}

// Drops the objects made for the field's panels so far, so that the next question makes them
// anew: those made before the field came could not read it, those made for it not after it is
// gone, though the panels may still be asked.
void forgetMadeFor(const QWidget* field) {
  QObjectList panels = field->children();
  panels.append(const_cast<QWidget*>(field));
  for (QObject* panel : panels) {
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(panel)) {
      QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    }
  }
}

}  // namespace

AccessibleField::AccessibleField(const FieldCells& cells, const game::Game& game,
                                 game::FieldMoves& moves)
    : cells_(cells), game_(game), moves_(moves) {
  static const bool installed = (QAccessible::installFactory(fieldFactory), true);
  (void)installed;
  fields().insert(cells_.field(), this);
  forgetMadeFor(cells_.field());
}

AccessibleField::~AccessibleField() {
  fields().remove(cells_.field());
  forgetMadeFor(cells_.field());
}

AccessibleField* AccessibleField::of(const QObject* object) {
  if (object == nullptr) return nullptr;
  if (AccessibleField* field = fields().value(object)) return field;
  return fields().value(object->parent());
}

}  // namespace window
