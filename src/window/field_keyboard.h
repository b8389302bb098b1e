#pragma once

#include <QObject>
#include <QSet>
#include <QString>

#include "game/field_cursor.h"

class QKeyEvent;
namespace game {
class FieldMoves;
class Game;
}  // namespace game

namespace window {

class FieldCells;
class Notice;

// The field played without a mouse: while it holds the keyboard, one cell is the cursor, shown by
// a focus frame. Space acts on it as the left button (its press sinks the cell, its release
// uncovers it), M and the menu key as the right one. A screen reader hears the cell the cursor
// comes to, and as a notice what a key asks for (the neighbours, the counter and the clock, the
// keys); what a move did, the moves tell.
class FieldKeyboard : public QObject {
 public:
  FieldKeyboard(FieldCells& cells, const game::Game& game, game::FieldMoves& moves, Notice& notice);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool keyPress(const QKeyEvent& key);
  bool keyRelease(const QKeyEvent& key);
  void step(game::CursorMove move, bool toUnplayed);
  void showCursor(bool shown);
  QString withOutcome(const QString& news) const;

  FieldCells& cells_;
  const game::Game& game_;
  game::FieldMoves& moves_;
  Notice& notice_;
  // The keys pressed while the field had the keyboard, until their release.
  QSet<int> downHere_;
  bool keysTold_ = false;
};

}  // namespace window
