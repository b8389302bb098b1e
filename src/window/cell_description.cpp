#include "window/cell_description.h"

#include <map>
#include <utility>

#include "game/game.h"

namespace window {
namespace {

// A loss shows every bomb.
bool bombsShown(const game::Game& game) {
  return game.outcome() == game::Outcome::Lost;
}

// The cell as it shows now: "verdeckt", "markiert ?, gedrückt", "aufgedeckt, 2", "Bombe".
QString shown(const game::Game& game, int column, int row) {
  const int state = game.FieldState(column, row);
  const int content = game.FieldContent(column, row);
  const QString pressed = game.held(column, row) ? QStringLiteral(", gedrückt") : QString();
  if (content == game::kBomb && bombsShown(game)) {
    return state == game::kUncovered ? QStringLiteral("Bombe, getroffen") : QStringLiteral("Bombe");
  }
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

// Nothing for a cell still to be played, which a screen reader speaks on every step across the
// field; once the game has ended, how it ended.
QString meaning(const game::Game& game, int column, int row) {
  if (!game.GameRunning()) return describeOutcome(game);
  if (game.FieldState(column, row) != game::kUncovered) return {};
  const int content = game.FieldContent(column, row);
  if (content == 0) return QStringLiteral("Keine Bombe in den Nachbarfeldern");
  return content == 1 ? QStringLiteral("1 Bombe in den Nachbarfeldern")
                      : QStringLiteral("%1 Bomben in den Nachbarfeldern").arg(content);
}

}  // namespace

CellDescription describeCell(const game::Game& game, int column, int row) {
  return {QStringLiteral("Feld %1, %2: %3").arg(column).arg(row).arg(shown(game, column, row)),
          meaning(game, column, row)};
}

QString describeNeighbours(const game::Game& game, int column, int row) {
  // Clockwise from the upper left, as the bombs around a cell are counted.
  static const struct {
    int di, dj;
    const char* name;
  } kAround[] = {{-1, -1, "oben links"}, {0, -1, "oben"}, {1, -1, "oben rechts"}, {1, 0, "rechts"},
                 {1, 1, "unten rechts"}, {0, 1, "unten"}, {-1, 1, "unten links"}, {-1, 0, "links"}};
  // The neighbours grouped by what they show: what is still to be played first, then the marks,
  // the counts from the smallest, the empty cells and, after a loss, the bombs.
  std::map<int, std::pair<QString, QStringList>> groups;
  for (const auto& [di, dj, name] : kAround) {
    const int i = column + di, j = row + dj;
    if (!game::insideField(i, j)) continue;
    const int content = game.FieldContent(i, j);
    int rank = 0;
    QString shows;
    if (content == game::kBomb && bombsShown(game)) {
      rank = 30;
      shows = QStringLiteral("Bombe");
    } else if (game.FieldState(i, j) == game::kUncovered) {
      rank = content == 0 ? 20 : 10 + content;
      shows = content == 0 ? QStringLiteral("leer") : QString::number(content);
    } else {
      rank = game.FieldState(i, j);
      shows = shown(game, i, j).section(u',', 0, 0);
    }
    groups[rank].first = shows;
    groups[rank].second << QString::fromLatin1(name);
  }
  QStringList told;
  for (const auto& [rank, group] : groups)
    told << group.first + QStringLiteral(": ") + group.second.join(QStringLiteral(", "));
  return told.join(QStringLiteral(". "));
}

game::FieldGrid<bool> openCells(const game::Game& game) {
  game::FieldGrid<bool> open;
  for (int i = 1; i <= game::kFieldSize; ++i) {
    for (int j = 1; j <= game::kFieldSize; ++j)
      open(i, j) = game.FieldState(i, j) == game::kUncovered;
  }
  return open;
}

QString describeOpened(const game::Game& game, const game::FieldGrid<bool>& openBefore) {
  const auto opened = [&](int i, int j) {
    return game.FieldState(i, j) == game::kUncovered && !openBefore(i, j);
  };
  QStringList rows;
  for (int j = 1; j <= game::kFieldSize; ++j) {
    QStringList runs;
    for (int i = 1; i <= game::kFieldSize; ++i) {
      if (!opened(i, j)) continue;
      const int count = game.FieldContent(i, j);
      const int first = i;
      while (i < game::kFieldSize && opened(i + 1, j) && game.FieldContent(i + 1, j) == count)
        ++i;
      const QString columns =
          i == first ? QString::number(first) : QStringLiteral("%1 bis %2").arg(first).arg(i);
      runs << (count == 0 ? columns + QStringLiteral(" leer")
                          : QStringLiteral("%1: %2").arg(columns).arg(count));
    }
    if (!runs.isEmpty())
      rows << QStringLiteral("Zeile %1: %2").arg(j).arg(runs.join(QStringLiteral(", ")));
  }
  return rows.join(QStringLiteral(". "));
}

QString describeOutcome(const game::Game& game) {
  switch (game.outcome()) {
    case game::Outcome::Won:
      return QStringLiteral("Spiel gewonnen, F2 für ein neues Spiel");
    case game::Outcome::Lost:
      return QStringLiteral("Spiel verloren, F2 für ein neues Spiel");
    default:
      return {};
  }
}

QString describeKeys() {
  return QStringLiteral(
      "Pfeiltasten: ein Feld weiter, mit Umschalt zum nächsten verdeckten Feld. Leertaste: "
      "aufdecken. M: markieren. N: Nachbarn. S: restliche Mienen und Zeit. H: diese Tasten. F2: "
      "neues Spiel. F1: Spielregeln");
}

QString describeCounter(const game::Game& game) {
  return QStringLiteral("restliche Mienen %1").arg(game.BombsLeft());
}

QString describeStatus(const game::Game& game) {
  return describeCounter(game) + QStringLiteral(", vergangene Zeit %1").arg(game.seconds());
}

}  // namespace window
