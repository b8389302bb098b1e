#include "window/cell_description.h"

#include "game/game.h"

namespace window {
namespace {

const QString kMarkKeys = QStringLiteral("M oder rechte Maustaste: Markierung weiterschalten");

// A loss shows every bomb.
bool bombsShown(const game::Game& game) {
  return game.outcome() == game::Outcome::Lost;
}

// The cell as it shows now: "verdeckt", "markiert ?, gedrückt", "aufgedeckt, 2", "Bombe".
QString shown(const game::Game& game, int column, int row) {
  const int state = game.FieldState(column, row);
  const int content = game.FieldContent(column, row);
  const QString pressed = game.held(column, row) ? QStringLiteral(", gedrückt") : QString();
  if (content == game::kBomb && bombsShown(game)) return QStringLiteral("Bombe");
  switch (state) {
    case game::kMarkedBomb:
      return QStringLiteral("markiert !");
    case game::kMarkedUnsure:
      return QStringLiteral("markiert ?") + pressed;
    case game::kCovered:
      return QStringLiteral("verdeckt") + pressed;
    default:
      return content > 0 ? QStringLiteral("aufgedeckt, %1").arg(content)
                         : QStringLiteral("aufgedeckt");
  }
}

QString meaning(const game::Game& game, int column, int row) {
  const int state = game.FieldState(column, row);
  const int content = game.FieldContent(column, row);
  if (content == game::kBomb && bombsShown(game)) {
    return state == game::kUncovered ? QStringLiteral("Diese Bombe wurde aufgedeckt")
                                     : QStringLiteral("Hier lag eine Bombe");
  }
  switch (state) {
    case game::kMarkedBomb:
    case game::kMarkedUnsure:
      return kMarkKeys;
    case game::kCovered:
      return QStringLiteral("Leertaste oder linke Maustaste: aufdecken; ") + kMarkKeys;
    default:
      if (content == 0) return QStringLiteral("Keine Bombe in den Nachbarfeldern");
      return content == 1 ? QStringLiteral("1 Bombe in den Nachbarfeldern")
                          : QStringLiteral("%1 Bomben in den Nachbarfeldern").arg(content);
  }
}

}  // namespace

CellDescription describeCell(const game::Game& game, int column, int row) {
  return {QStringLiteral("Feld %1, %2: %3").arg(column).arg(row).arg(shown(game, column, row)),
          meaning(game, column, row)};
}

QString describeStatus(const game::Game& game) {
  return QStringLiteral("restliche Mienen %1, vergangene Zeit %2")
      .arg(game.BombsLeft())
      .arg(game.seconds());
}

}  // namespace window
