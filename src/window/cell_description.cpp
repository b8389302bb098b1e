#include "window/cell_description.h"

#include "toolkit/panel.h"

CellDescription describeCell(int column, int row, const tk::TPanel& cell) {
  const QString caption = cell.caption();
  const bool raised = cell.bevelInner() == tk::TBevel::Raised;
  QString state;
  QString description;
  if (cell.color() == tk::colors::red) {
    state = QStringLiteral("Bombe");
    description = caption == QLatin1String("X") ? QStringLiteral("Diese Bombe wurde aufgedeckt")
                                                : QStringLiteral("Hier lag eine Bombe");
  } else if (caption == QLatin1String("!") || caption == QLatin1String("?")) {
    state = QStringLiteral("markiert ") + caption;
    description = QStringLiteral("Rechte Maustaste: Markierung weiterschalten");
  } else if (!caption.isEmpty()) {
    state = QStringLiteral("aufgedeckt, ") + caption;
    description = caption == QLatin1String("1")
                      ? QStringLiteral("1 Bombe in den Nachbarfeldern")
                      : caption + QStringLiteral(" Bomben in den Nachbarfeldern");
  } else if (raised) {
    state = QStringLiteral("verdeckt");
    description = QStringLiteral("Linke Maustaste: aufdecken, rechte Maustaste: markieren");
  } else {
    state = QStringLiteral("aufgedeckt");
    description = QStringLiteral("Keine Bombe in den Nachbarfeldern");
  }
  return {QStringLiteral("Feld %1, %2: %3").arg(column).arg(row).arg(state), description};
}
