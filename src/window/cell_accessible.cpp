#include "window/cell_accessible.h"

#include "toolkit/panel.h"
#include "window/cell_description.h"
#include "window/field_cells.h"
#include "window/main_window.h"

namespace {

QAccessibleInterface* cellFactory(const QString&, QObject* object) {
  auto* cell = qobject_cast<tk::TPanel*>(object);
  const auto* window = cell != nullptr ? dynamic_cast<const MainWindow*>(cell->window()) : nullptr;
  if (window == nullptr) return nullptr;
  int i = 0, j = 0;
  ParseFieldName(cell->objectName(), i, j);
  if (window->cell(i, j) != cell) return nullptr;
  return new CellAccessible(cell, *window, i, j);
}

}  // namespace

CellAccessible::CellAccessible(tk::TPanel* cell, const MainWindow& window, int column, int row)
    : QAccessibleWidget(cell), window_(window), column_(column), row_(row) {
}

QString CellAccessible::text(QAccessible::Text t) const {
  const auto* cell = static_cast<const tk::TPanel*>(widget());
  const CellDescription said =
      describeCell(column_, row_, window_.state().FieldState(column_, row_), *cell);
  switch (t) {
    case QAccessible::Name:
      return said.name;
    case QAccessible::Description:
      return said.description;
    default:
      return QAccessibleWidget::text(t);
  }
}

void useCellAccessibles() {
  static const bool installed = (QAccessible::installFactory(cellFactory), true);
  (void)installed;
}

void cellChanged(tk::TPanel* cell) {
  if (!QAccessible::isActive()) return;
  QAccessibleEvent event(cell, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&event);
}
