#include "window/cell_description.h"

#include <QStringList>
#include <array>
#include <cstddef>
#include <map>
#include <utility>

#include "game/game.h"

namespace window {
namespace {

// A loss shows every bomb.
bool bombsShown(const game::Game& game) {
  return game.outcome() == game::Outcome::Lost;
}

// The cell as it shows now, in words that every punctuation level of a screen reader reads alike:
// "verdeckt", "mit Fragezeichen markiert und gedrückt", "aufgedeckt 2", "Bombe".
QString shown(const game::Game& game, int column, int row) {
  const int state = game.FieldState(column, row);
  const int content = game.FieldContent(column, row);
  const QString pressed = game.held(column, row) ? QStringLiteral(" und gedrückt") : QString();
  if (content == game::kBomb && bombsShown(game)) {
    return state == game::kUncovered ? QStringLiteral("Bombe getroffen") : QStringLiteral("Bombe");
  }
  switch (state) {
    case game::kMarkedBomb:
      return QStringLiteral("mit Ausrufezeichen markiert");
    case game::kMarkedUnsure:
      return QStringLiteral("mit Fragezeichen markiert") + pressed;
    case game::kCovered:
      return QStringLiteral("verdeckt") + pressed;
    default:
      return content > 0 ? QStringLiteral("aufgedeckt %1").arg(content)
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
  return {QStringLiteral("Feld %1 %2 %3").arg(column).arg(row).arg(shown(game, column, row)),
          meaning(game, column, row)};
}

QString describeNeighbours(const game::Game& game, int column, int row) {
  // In the order of the game's offsets, clockwise from the upper left.
  static constexpr std::array<const char*, game::kNeighbourOffsets.size()> kNames{
      "oben links",   "oben",  "oben rechts", "rechts",
      "unten rechts", "unten", "unten links", "links"};
  // The neighbours grouped by what they show: what is still to be played first, then the marks,
  // the counts from the smallest, the empty cells and, after a loss, the bombs.
  std::map<int, std::pair<QString, QStringList>> groups;
  for (std::size_t k = 0; k < kNames.size(); ++k) {
    const char* name = kNames[k];
    const int i = column + game::kNeighbourOffsets[k].first;
    const int j = row + game::kNeighbourOffsets[k].second;
    if (!game::insideField(i, j)) continue;
    const int content = game.FieldContent(i, j);
    int rank = 0;
    QString shows;
    if (content == game::kBomb && bombsShown(game)) {
      rank = 30;
      shows = QStringLiteral("Bombe");
    } else if (game.FieldState(i, j) == game::kUncovered) {
      rank = content == 0 ? 20 : 10 + content;
      shows = content == 0 ? QStringLiteral("leer") : QStringLiteral("eine %1").arg(content);
    } else {
      rank = game.FieldState(i, j);
      shows = shown(game, i, j).remove(QStringLiteral(" und gedrückt"));
    }
    groups[rank].first = shows;
    groups[rank].second << QString::fromLatin1(name);
  }
  QStringList told;
  for (const auto& [rank, group] : groups)
    told << group.second.join(QStringLiteral(" und ")) + u' ' + group.first;
  return told.join(u' ');
}

game::FieldGrid<bool> openCells(const game::Game& game) {
  game::FieldGrid<bool> open;
  game::forEachCell([&](int i, int j) { open(i, j) = game.FieldState(i, j) == game::kUncovered; });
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
      const bool one = i == first;
      QString run = one ? QStringLiteral("Spalte %1").arg(first)
                        : QStringLiteral("Spalten %1 %2 %3")
                              .arg(first)
                              .arg(i == first + 1 ? QStringLiteral("und") : QStringLiteral("bis"))
                              .arg(i);
      if (count == 0) {
        run += QStringLiteral(" leer");
      } else {
        run += (one ? QStringLiteral(" zeigt %1") : QStringLiteral(" zeigen %1")).arg(count);
      }
      runs << run;
    }
    if (!runs.isEmpty()) rows << QStringLiteral("Zeile %1 ").arg(j) + runs.join(u' ');
  }
  return rows.join(u' ');
}

QString describeOutcome(const game::Game& game) {
  switch (game.outcome()) {
    case game::Outcome::Won:
      return QStringLiteral("Spiel gewonnen F2 startet ein neues Spiel");
    case game::Outcome::Lost:
      return QStringLiteral("Spiel verloren F2 startet ein neues Spiel");
    default:
      return {};
  }
}

QString spokenNumber(std::int64_t n) {
  return n < 0 ? QStringLiteral("minus %1").arg(-n) : QString::number(n);
}

QString describeCounter(const game::Game& game) {
  return QStringLiteral("restliche Mienen ") + spokenNumber(game.BombsLeft());
}

QString describeStatus(const game::Game& game) {
  return describeCounter(game) + QStringLiteral(" und vergangene Zeit %1").arg(game.seconds());
}

QString forTheEar(QString text) {
  // A quoted mark is named; other quotes, a colon that ends a phrase and a line of dashes would be
  // read out as the characters' names.
  text.replace(QStringLiteral("\"!\""), QStringLiteral("Ausrufezeichen"))
      .replace(QStringLiteral("\"?\""), QStringLiteral("Fragezeichen"))
      .remove(u'"')
      .replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
  QStringList lines = text.split(u'\n');
  lines.removeIf(
      [](const QString& line) { return !line.isEmpty() && line.count(u'-') == line.size(); });
  for (QString& line : lines) {
    line.replace(QStringLiteral(": "), QStringLiteral(" "));
    if (line.endsWith(u':')) line.chop(1);
  }
  return lines.join(u'\n');
}

}  // namespace window
