#pragma once

#include <QRect>

class QWidget;

namespace tk {

// Places a top-level window with its frame in the middle of an area. A window manager adds the
// frame only once the window is shown, so the window is placed again when the size of its frame
// changes, and only then: where the player moves it afterwards, it stays. Placed before its native
// window exists, the window is placed by its frame's corner, so it moves, and hears of it, when
// the frame comes.
//
// Where the screens change under it so that the window no longer lies whole on them, it moves the
// shortest way back onto its screen.
class Centring {
 public:
  explicit Centring(QWidget* window);

  void place(const QRect& area);
  // To be called on each of the window's Move events.
  void moved();

  // Where the frame goes: the middle of the area, never above or left of its top-left corner.
  static QPoint centredPosition(const QRect& area, const QSize& frame);
  // Where a frame goes to lie whole in an area: as near as can be to where it is; where it is
  // larger than the area, at the area's top or left edge, so that its caption stays in view.
  static QPoint keptWithin(const QRect& area, const QRect& frame);

 private:
  QWidget* window_;
  QRect area_;
  QSize placedFrame_;
};

}  // namespace tk
