/*
 * Turns touches on the field into presses, releases and marks. The first finger to land on a cell
 * sets touched_ and starts the long-press timer; its leaving the cell, its lift, a cancel or the
 * timer are then put to touch_. The effect that touch_ answers with is carried out by apply
 * through moves_. While touched_ is set, that finger alone is followed.
 */
#include "window/field_touch.h"

#include <QTouchEvent>

#include "game/field_moves.h"
#include "game/game.h"
#include "toolkit/panel.h"
#include "toolkit/pointer.h"
#include "window/field_cells.h"

namespace window {

using Effect = game::CellTouch::Effect;
using game::Presser;

FieldTouch::FieldTouch(const FieldCells& cells, const game::Game& game, game::FieldMoves& moves)
    : cells_(cells), game_(game), moves_(moves) {
  cells_.field()->setAttribute(Qt::WA_AcceptTouchEvents);
  cells_.field()->installEventFilter(this);
  // WindowBlocked goes to the top-level window, not to the field, so the window is watched too.
  cells_.field()->window()->installEventFilter(this);
  longPress_.setSingleShot(true);
  longPress_.setInterval(kLongPress);
  connect(&longPress_, &QTimer::timeout, this, [this] {
    if (touched_) apply(*touched_, touch_.heldLong());
  });
}

bool FieldTouch::eventFilter(QObject*, QEvent* event) {
  switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
      for (const QEventPoint& point : static_cast<QTouchEvent*>(event)->points())
        follow(point);
      // Taken here, so Qt makes no mouse clicks of the same touch, which would play the cell
      // twice.
      event->accept();
      return true;
    case QEvent::TouchCancel:
      end(touch_.cancelled());
      return true;
    case QEvent::WindowBlocked:
      // A box takes the window's input: the finger's lift will not come here.
      end(touch_.cancelled());
      return false;
    default:
      return false;
  }
}

void FieldTouch::follow(const QEventPoint& point) {
  if (!touched_) {
    // Only a landing starts a touch: a finger that slides onto a cell from elsewhere stays
    // ignored.
    if (point.state() != QEventPoint::Pressed) return;
    touched_ = cellAt(point);
    if (!touched_) return;
    finger_ = point.id();
    longPress_.start();
    apply(*touched_, touch_.down());
    return;
  }
  if (point.id() != finger_) return;
  if (point.state() == QEventPoint::Released) {
    end(touch_.lifted());
  } else if (cellAt(point) != touched_) {
    longPress_.stop();
    apply(*touched_, touch_.movedOff());
  }
}

void FieldTouch::end(Effect effect) {
  longPress_.stop();
  // touched_ is emptied before the effect is applied: if the move opens a box, WindowBlocked leads
  // back here and finds no cell to act on again.
  if (const std::optional<Cell> cell = std::exchange(touched_, std::nullopt)) apply(*cell, effect);
}

void FieldTouch::apply(Cell cell, Effect effect) {
  const auto [i, j] = cell;
  switch (effect) {
    case Effect::None:
      return;
    case Effect::Press:
      moves_.press(Presser::Finger, i, j);
      break;
    case Effect::Release:
      moves_.release(Presser::Finger, true);
      break;
    case Effect::LetGo:
      moves_.release(Presser::Finger, false);
      break;
    case Effect::Mark:
      // Only while the finger's press still holds the cell: a box or a new game may have ended it.
      if (!game_.pressedBy(Presser::Finger)) return;
      // The press ends without uncovering the cell before the mark is stepped.
      moves_.letGo(Presser::Finger);
      moves_.stepMark(i, j);
      break;
  }
}

std::optional<FieldTouch::Cell> FieldTouch::cellAt(const QEventPoint& point) const {
  return cells_.cellAt(tk::windowPixel(point.position()));
}

}  // namespace window
