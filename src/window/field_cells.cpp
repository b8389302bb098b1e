#include "window/field_cells.h"

#include "toolkit/panel.h"

void SetFieldRaised(tk::TPanel* cell, bool raised) {
  cell->setBevelInner(raised ? tk::TBevel::Raised : tk::TBevel::None);
}

QString FieldName(int column, int row) {
  return QStringLiteral("f%1_%2").arg(column).arg(row);
}

void ParseFieldName(const QString& name, int& column, int& row) {
  column = name.mid(1, 1).toInt();
  row = name.mid(3, 1).toInt();
}
