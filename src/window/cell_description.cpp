#include "window/cell_description.h"

#include "game/game.h"

namespace {

// Only a loss uncovers a bomb, and it shows every bomb.
bool bombsShown(const game::Game& game) {
  for (int i = 1; i <= game::kFieldSize; ++i) {
    for (int j = 1; j <= game::kFieldSize; ++j) {
      if (game.FieldContent(i, j) == game::kBomb && game.FieldState(i, j) == game::kUncovered) {
        return true;
      }
    }
  }
  return false;
}

}  // namespace

CellDescription describeCell(const game::Game& game, int column, int row) {
  const int state = game.FieldState(column, row);
  const int content = game.FieldContent(column, row);
  const bool pressed = game.heldPress && game.heldPress->i == column && game.heldPress->j == row;
  const QString held = pressed ? QStringLiteral(", gedrückt") : QString();
  QString said;
  QString description;
  if (content == game::kBomb && bombsShown(game)) {
    said = QStringLiteral("Bombe");
    description = state == game::kUncovered ? QStringLiteral("Diese Bombe wurde aufgedeckt")
                                            : QStringLiteral("Hier lag eine Bombe");
  } else if (state == game::kMarkedBomb) {
    said = QStringLiteral("markiert !");
    description = QStringLiteral("Rechte Maustaste: Markierung weiterschalten");
  } else if (state == game::kMarkedUnsure) {
    said = QStringLiteral("markiert ?") + held;
    description = QStringLiteral("Rechte Maustaste: Markierung weiterschalten");
  } else if (state == game::kCovered) {
    said = QStringLiteral("verdeckt") + held;
    description = QStringLiteral("Linke Maustaste: aufdecken, rechte Maustaste: markieren");
  } else if (content > 0) {
    said = QStringLiteral("aufgedeckt, %1").arg(content);
    description = content == 1 ? QStringLiteral("1 Bombe in den Nachbarfeldern")
                               : QStringLiteral("%1 Bomben in den Nachbarfeldern").arg(content);
  } else {
    said = QStringLiteral("aufgedeckt");
    description = QStringLiteral("Keine Bombe in den Nachbarfeldern");
  }
  return {QStringLiteral("Feld %1, %2: %3").arg(column).arg(row).arg(said), description};
}
