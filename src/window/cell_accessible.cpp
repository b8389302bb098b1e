#include "window/cell_accessible.h"

#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <vector>

#include "game/game.h"
#include "toolkit/panel.h"
#include "window/cell_description.h"
#include "window/field_accessible.h"
#include "window/field_actions.h"
#include "window/field_cells.h"

namespace {

const QString kUncover = QStringLiteral("aufdecken");
const QString kMark = QStringLiteral("markieren");

QAccessibleInterface* fieldFactory(const QString&, QObject* object) {
  auto* panel = qobject_cast<tk::TPanel*>(object);
  auto* field = panel != nullptr ? dynamic_cast<FieldActions*>(panel->window()) : nullptr;
  if (field == nullptr) return nullptr;
  if (panel == field->field()) return new FieldAccessible(*field);
  int i = 0, j = 0;
  ParseFieldName(panel->objectName(), i, j);
  if (field->cell(i, j) != panel) return nullptr;
  return new CellAccessible(panel, *field, i, j);
}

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

CellAccessible::CellAccessible(tk::TPanel* cell, FieldActions& field, int column, int row)
    : QAccessibleWidget(cell, QAccessible::Button), field_(field), column_(column), row_(row) {
}

void* CellAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TableCellInterface) {
    return static_cast<QAccessibleTableCellInterface*>(this);
  }
  return QAccessibleWidget::interface_cast(type);
}

QString CellAccessible::text(QAccessible::Text t) const {
  const CellDescription said = describeCell(field_.state(), column_, row_);
  switch (t) {
    case QAccessible::Name:
      return said.name;
    case QAccessible::Description: {
      const QString news = field_.keyNews(column_, row_);
      return news.isEmpty() ? said.description : news;
    }
    default:
      return QAccessibleWidget::text(t);
  }
}

QAccessible::State CellAccessible::state() const {
  QAccessible::State s = QAccessibleWidget::state();
  s.focusable = true;
  s.focused = field_.keyboardOn(column_, row_);
  return s;
}

QStringList CellAccessible::actionNames() const {
  return {kUncover, kMark};
}

QString CellAccessible::localizedActionDescription(const QString& name) const {
  if (name == kUncover) return QStringLiteral("wie ein Klick mit der linken Maustaste");
  if (name == kMark) return QStringLiteral("wie ein Klick mit der rechten Maustaste");
  return {};
}

void CellAccessible::doAction(const QString& name) {
  const bool uncover = name == kUncover;
  if (!uncover && name != kMark) return;
  // From the event loop, so that the caller has its answer before a box that the move opens.
  FieldActions& field = field_;
  const int i = column_, j = row_;
  QMetaObject::invokeMethod(
      widget(),
      [&field, uncover, i, j] {
        if (uncover) {
          field.press(game::Presser::Assistive, i, j);
          field.release(game::Presser::Assistive, true);
        } else {
          field.stepMark(i, j);
        }
      },
      Qt::QueuedConnection);
}

QStringList CellAccessible::keyBindingsForAction(const QString& name) const {
  if (name == kUncover) return {QStringLiteral("Space")};
  if (name == kMark) return {QStringLiteral("M")};
  return {};
}

QAccessibleInterface* CellAccessible::table() const {
  return QAccessible::queryAccessibleInterface(field_.field());
}

void useCellAccessibles() {
  static const bool installed = (QAccessible::installFactory(fieldFactory), true);
  (void)installed;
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
  QAccessible::deleteAccessibleInterface(
      QAccessible::uniqueId(QAccessible::queryAccessibleInterface(cell)));
  tellFocus(cell);
}
