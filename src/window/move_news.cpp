#include "window/move_news.h"

#include <QStringList>

#include "game/game.h"
#include "window/cell_description.h"

namespace window {

MoveNews::MoveNews(const game::Game& game)
    : game_(game),
      openBefore_(openCells(game)),
      uncovered_(game.uncoveredCells()),
      bombsLeft_(game.BombsLeft()) {
}

QString MoveNews::told() const {
  const int opened = game_.uncoveredCells() - uncovered_;
  QStringList news;
  if (opened > 1) news << QStringLiteral("%1 Felder geöffnet").arg(opened);
  // A mark steps the counter; a fill that uncovers a "!" gives its bomb back.
  if (game_.BombsLeft() != bombsLeft_) news << describeCounter(game_);
  // What a sighted player sees open at a glance, so that nobody has to walk it to learn it.
  if (opened > 1)
    return news.join(QStringLiteral(" und ")) + u' ' + describeOpened(game_, openBefore_);
  return news.join(QStringLiteral(" und "));
}

}  // namespace window
