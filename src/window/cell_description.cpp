#include "window/cell_description.h"

#include "game/game.h"
#include "toolkit/panel.h"

CellDescription describeCell(int column, int row, int fieldState, const tk::TPanel& cell) {
  const QString caption = cell.caption();
  // A covered cell lies flat only while the left button holds it down.
  const QString held =
      cell.bevelInner() == tk::TBevel::None ? QStringLiteral(", gedrückt") : QString();
  QString state;
  QString description;
  if (cell.color() == tk::colors::red) {
    state = QStringLiteral("Bombe");
    description = caption == QLatin1String("X") ? QStringLiteral("Diese Bombe wurde aufgedeckt")
                                                : QStringLiteral("Hier lag eine Bombe");
  } else if (fieldState == game::kMarkedBomb) {
    state = QStringLiteral("markiert !");
    description = QStringLiteral("Rechte Maustaste: Markierung weiterschalten");
  } else if (fieldState == game::kMarkedUnsure) {
    state = QStringLiteral("markiert ?") + held;
    description = QStringLiteral("Rechte Maustaste: Markierung weiterschalten");
  } else if (fieldState == game::kCovered) {
    state = QStringLiteral("verdeckt") + held;
    description = QStringLiteral("Linke Maustaste: aufdecken, rechte Maustaste: markieren");
  } else if (!caption.isEmpty()) {
    state = QStringLiteral("aufgedeckt, ") + caption;
    description = caption == QLatin1String("1")
                      ? QStringLiteral("1 Bombe in den Nachbarfeldern")
                      : caption + QStringLiteral(" Bomben in den Nachbarfeldern");
  } else {
    state = QStringLiteral("aufgedeckt");
    description = QStringLiteral("Keine Bombe in den Nachbarfeldern");
  }
  return {QStringLiteral("Feld %1, %2: %3").arg(column).arg(row).arg(state), description};
}
