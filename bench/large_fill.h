#pragma once

#include <QString>
#include <QStringList>

namespace game {
class Game;
}

// A click that opens a large area: the cell clicked and the cells it opens, each with the count it
// shows, as the benchmark's programs hand it on ("3 4" and "2,4,0 3,4,1 …").
struct LargeFill {
  int i = 0;
  int j = 0;
  QStringList opened;

  QString cell() const { return QStringLiteral("%1 %2").arg(i).arg(j); }
};

// The click of this deal that opens the most cells.
LargeFill largestFill(const game::Game& game);
