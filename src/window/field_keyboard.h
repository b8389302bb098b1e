#pragma once

#include <QObject>
#include <QString>

#include "game/field_cursor.h"

class QKeyEvent;
namespace game {
class FieldMoves;
class Game;
}  // namespace game
namespace tk {
class TPanel;
}

namespace window {

class FieldCells;
class Notice;

// The field played without a mouse: while it holds the keyboard, one cell is the cursor, shown by
// a focus frame. Space acts on it as the left button (its press sinks the cell, its release
// uncovers it), M and the menu key as the right one. A screen reader hears the cell the cursor
// comes to, the cell a move changed, and as a notice what a key did or asks for (the neighbours,
// the counter and the clock, the keys).
class FieldKeyboard : public QObject {
 public:
  FieldKeyboard(const FieldCells& cells, const game::Game& game, game::FieldMoves& moves,
                Notice& notice);

  const game::FieldCursor& cursor() const { return cursor_; }
  // Whether the field has the keyboard with its cursor on this cell.
  bool on(int i, int j) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool keyPress(const QKeyEvent& key);
  bool keyRelease(const QKeyEvent& key);
  void step(game::CursorMove move, bool toUnplayed);
  tk::TPanel* cursorCell() const;
  void showCursor(bool shown);
  // Tells what a move did, or, where the game had ended before it, that it has.
  void tellOfMove(bool wasRunning, const QString& news);
  QString withOutcome(const QString& news) const;

  const FieldCells& cells_;
  const game::Game& game_;
  game::FieldMoves& moves_;
  Notice& notice_;
  game::FieldCursor cursor_;
  // Down from a key's press to its release, in the order the events come: a press while down is
  // the key's auto-repeat.
  bool spaceDown_ = false;
  bool markKeyDown_ = false;
  bool keysTold_ = false;
};

}  // namespace window
