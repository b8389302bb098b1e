/*
 * Answers for one cell of the field and turns its two named actions into moves of the game. The
 * state and the actions on offer depend on the game, the keyboard's cursor and any box over the
 * window, and doAction goes by the same list that actionNames reports. The free functions at the
 * end announce a cell as focused, either as the object already known or as a new one.
 */
#include "window/cell_accessible.h"

#include "game/field_moves.h"
#include "game/game.h"
#include "toolkit/accessibles.h"
#include "toolkit/panel.h"
#include "window/accessible_field.h"
#include "window/cell_description.h"
#include "window/field_cells.h"

namespace window {
namespace {

const QString kUncover = QStringLiteral("aufdecken");
const QString kMark = QStringLiteral("markieren");

}  // namespace

CellAccessible::CellAccessible(tk::TPanel* cell, AccessibleField& field, int column, int row)
    : QAccessibleWidget(cell, QAccessible::Button), field_(field), column_(column), row_(row) {
}

void* CellAccessible::interface_cast(QAccessible::InterfaceType type) {
  // The base class does not know of the table interface, so without this branch a client could not
  // ask for the cell's row and column.
  if (type == QAccessible::TableCellInterface) {
    return static_cast<QAccessibleTableCellInterface*>(this);
  }
  return QAccessibleWidget::interface_cast(type);
}

QString CellAccessible::text(QAccessible::Text t) const {
  const CellDescription said = describeCell(field_.game(), column_, row_);
  switch (t) {
    case QAccessible::Name:
      return said.name;
    case QAccessible::Description:
      return said.description;
    default:
      return QAccessibleWidget::text(t);
  }
}

QAccessible::State CellAccessible::state() const {
  QAccessible::State s = QAccessibleWidget::state();
  s.focusable = true;
  // Panels refuse Qt's focus, so the field's own cursor decides, and only while the field has the
  // keyboard.
  s.focused =
      field_.cells().hasKeyboard() && field_.cells().cursorAt() == FieldCells::Cell{column_, row_};
  return s;
}

QStringList CellAccessible::actionNames() const {
  // A field at rest after its game takes no moves, and a box holds every source.
  if (!field_.game().GameRunning() || tk::heldByABox(widget())) return {};
  return {kUncover, kMark};
}

QString CellAccessible::localizedActionDescription(const QString& name) const {
  if (name == kUncover) return QStringLiteral("wie ein Klick mit der linken Maustaste");
  if (name == kMark) return QStringLiteral("wie ein Klick mit der rechten Maustaste");
  return {};
}

void CellAccessible::doAction(const QString& name) {
  // Asked again at the moment of the call: a client may still hold a name from before the game
  // ended or a box opened.
  if (!actionNames().contains(name)) return;
  const bool uncover = name == kUncover;
  game::FieldMoves& moves = field_.moves();
  const int i = column_, j = row_;
  // The lambda takes copies of the column and row and a reference to the moves, but not this,
  // because tellCellAnew may delete this object before the lambda runs. The moves must still exist
  // then.
  tk::actLater(widget(), [&moves, uncover, i, j] {
    if (uncover) {
      moves.press(game::Presser::Assistive, i, j);
      moves.release(game::Presser::Assistive, true);
    } else {
      moves.stepMark(i, j);
    }
  });
}

QStringList CellAccessible::keyBindingsForAction(const QString& name) const {
  if (name == kUncover) return {QStringLiteral("Space")};
  if (name == kMark) return {QStringLiteral("M")};
  return {};
}

QAccessibleInterface* CellAccessible::table() const {
  return QAccessible::queryAccessibleInterface(field_.cells().field());
}

void tellFocus(tk::TPanel* cell) {
  QAccessibleEvent told(cell, QAccessible::Focus);
  QAccessible::updateAccessibility(&told);
}

void tellCellAnew(tk::TPanel* cell) {
  // The old object has to go before the event is sent, so that the lookup the event causes builds
  // a new one.
  QAccessible::deleteAccessibleInterface(
      QAccessible::uniqueId(QAccessible::queryAccessibleInterface(cell)));
  tellFocus(cell);
}

}  // namespace window
