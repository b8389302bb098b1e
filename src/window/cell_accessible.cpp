#include "window/cell_accessible.h"

#include "toolkit/panel.h"
#include "window/cell_description.h"
#include "window/field_accessible.h"
#include "window/field_cells.h"
#include "window/main_window.h"

namespace {

const QString kUncover = QStringLiteral("aufdecken");
const QString kMark = QStringLiteral("markieren");

QAccessibleInterface* fieldFactory(const QString&, QObject* object) {
  auto* panel = qobject_cast<tk::TPanel*>(object);
  auto* window = panel != nullptr ? dynamic_cast<MainWindow*>(panel->window()) : nullptr;
  if (window == nullptr) return nullptr;
  if (panel == window->ground) return new FieldAccessible(*window);
  int i = 0, j = 0;
  ParseFieldName(panel->objectName(), i, j);
  if (window->cell(i, j) != panel) return nullptr;
  return new CellAccessible(panel, *window, i, j);
}

}  // namespace

CellAccessible::CellAccessible(tk::TPanel* cell, MainWindow& window, int column, int row)
    : QAccessibleWidget(cell, QAccessible::Cell), window_(window), column_(column), row_(row) {
}

void* CellAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TableCellInterface) {
    return static_cast<QAccessibleTableCellInterface*>(this);
  }
  return QAccessibleWidget::interface_cast(type);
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

QAccessible::State CellAccessible::state() const {
  QAccessible::State s = QAccessibleWidget::state();
  s.focusable = true;
  s.focused = window_.keyboardOn(column_, row_);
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
  auto* cell = static_cast<tk::TPanel*>(widget());
  if (name == kUncover) window_.FieldClick(cell, tk::MouseButton::Left);
  if (name == kMark) window_.FieldClick(cell, tk::MouseButton::Right);
}

QStringList CellAccessible::keyBindingsForAction(const QString& name) const {
  if (name == kUncover) return {QStringLiteral("Space")};
  if (name == kMark) return {QStringLiteral("M")};
  return {};
}

QAccessibleInterface* CellAccessible::table() const {
  return QAccessible::queryAccessibleInterface(window_.ground);
}

void useCellAccessibles() {
  static const bool installed = (QAccessible::installFactory(fieldFactory), true);
  (void)installed;
}

void tellAboutCell(tk::TPanel* cell, QAccessible::Event event) {
  QAccessibleEvent told(cell, event);
  QAccessible::updateAccessibility(&told);
}
