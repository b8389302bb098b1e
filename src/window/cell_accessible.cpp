#include "window/cell_accessible.h"

#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <vector>

#include "game/field_moves.h"
#include "game/game.h"
#include "toolkit/accessibles.h"
#include "toolkit/panel.h"
#include "window/accessible_field.h"
#include "window/cell_description.h"
#include "window/field_cells.h"
#include "window/field_keyboard.h"
#include "window/move_news.h"

namespace window {
namespace {

const QString kUncover = QStringLiteral("aufdecken");
const QString kMark = QStringLiteral("markieren");

// Cells whose names changed since the event loop last ran, each once.
std::vector<QPointer<tk::TPanel>>& renamed() {
  static std::vector<QPointer<tk::TPanel>> cells;
  return cells;
}

void tellGatheredRenames() {
  std::vector<QPointer<tk::TPanel>> cells;
  cells.swap(renamed());
  for (const QPointer<tk::TPanel>& cell : cells) {
    if (cell == nullptr) continue;
    QAccessibleEvent told(cell, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&told);
  }
}

}  // namespace

CellAccessible::CellAccessible(tk::TPanel* cell, AccessibleField& field, int column, int row)
    : QAccessibleWidget(cell, QAccessible::Button), field_(field), column_(column), row_(row) {
}

void* CellAccessible::interface_cast(QAccessible::InterfaceType type) {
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
  s.focused = field_.keyboard().on(column_, row_);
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
  if (!actionNames().contains(name)) return;
  const bool uncover = name == kUncover;
  game::FieldMoves& moves = field_.moves();
  const game::Game& game = field_.game();
  Notice& notice = field_.notice();
  const int i = column_, j = row_;
  tk::actLater(widget(), [&moves, &game, &notice, uncover, i, j] {
    const MoveNews news(game);
    if (uncover) {
      moves.press(game::Presser::Assistive, i, j);
      moves.release(game::Presser::Assistive, true);
    } else {
      moves.stepMark(i, j);
    }
    news.tellTo(notice);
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

void tellRenamed(tk::TPanel* cell) {
  std::vector<QPointer<tk::TPanel>>& cells = renamed();
  if (std::find(cells.begin(), cells.end(), cell) != cells.end()) return;
  if (cells.empty()) QTimer::singleShot(0, tellGatheredRenames);
  cells.emplace_back(cell);
}

void tellCellAnew(tk::TPanel* cell) {
  // A new object has no old name that a screen reader could hold.
  std::vector<QPointer<tk::TPanel>>& cells = renamed();
  cells.erase(std::remove(cells.begin(), cells.end(), cell), cells.end());
  // The other cells' new names go first. Orca, finding more than 50 events queued when it takes
  // a focus event, drops every queued name change and notification but the focused object's: a
  // fill's names then go, and the news told after the focus stays.
  tellGatheredRenames();
  QAccessible::deleteAccessibleInterface(
      QAccessible::uniqueId(QAccessible::queryAccessibleInterface(cell)));
  tellFocus(cell);
}

}  // namespace window
