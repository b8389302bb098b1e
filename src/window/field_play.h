#pragma once

#include <QString>
#include <optional>

#include "game/field_moves.h"
#include "window/field_cells.h"
#include "window/move_news.h"

namespace game {
class Game;
}

namespace window {

class Notice;

// Every move on the field, whoever makes it (the mouse, the keys, a finger or assistive
// technology), and what a screen reader hears of it, in this order: the field as it was is noted,
// the move is made, the cursor cell is told anew as a new object where the keyboard is on the
// field and the move was played there or changed it, then what else the move changed, as news.
// BORROWED(orca-flood): Orca drops news that waits in its queue behind more than 50 events when a
// focus comes, and after flashing news on a braille display shows the line from before it again: a
// move tells at most a handful of events, the news last.
class FieldPlay final : public game::FieldMoves {
 public:
  FieldPlay(game::Game& game, const FieldCells& cells, Notice& notice);

  // A press tells nothing: its release says what it did.
  void press(game::Presser by, int i, int j) override;
  void release(game::Presser by, bool onCell) override;
  void releaseOn(int i, int j, bool onCell) override;
  // On a cell that cannot be marked, tells what the cell is.
  void stepMark(int i, int j) override;
  void letGo(game::Presser by) override;
  // Any press, as when a box takes the window's input.
  void letGo();
  // "Neu" and F2.
  void newGame();

 private:
  using Cell = FieldCells::Cell;

  // The field as a move found it.
  struct Noted {
    Noted(const game::Game& game, bool playedAtCursor, QString cursorThen);
    bool running;
    bool atCursor;  // played where the keyboard's cursor is
    QString cursorName;
    MoveNews changes;
  };

  // Makes a move at a cell, or at none, and tells what it changed, or news instead where given.
  template <typename Move>
  void play(std::optional<Cell> at, const QString& news, Move move);
  // The cursor cell, where the move was played there or changed it; whether it was told.
  bool tellCursorCellAnew(const Noted& before);
  QString newsAfter(const Noted& before, const QString& news, bool cursorToldAnew) const;
  QString cursorName() const;

  game::Game& game_;
  const FieldCells& cells_;
  Notice& notice_;
};

}  // namespace window
