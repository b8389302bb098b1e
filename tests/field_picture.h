#pragma once

#include <QImage>
#include <QPoint>

#include "window/layout.h"

// What a picture of the window at scale 1 shows of the field, whichever window system took it.
struct FieldPicture {
  // A picture taken at a whole scale as it would look at scale 1: one pixel of each block.
  static QImage atScaleOne(const QImage& device, int scale);
  static QImage cellIn(const QImage& shot, int i, int j) {
    return shot.copy(window::cellInWindow(i, j));
  }
  static bool cellRaisedIn(const QImage& shot, int i, int j);
  static bool cellRedIn(const QImage& shot, int i, int j) {
    return cellIn(shot, i, j).pixel(8, 13) == qRgb(255, 0, 0);
  }
  static bool cellHasTextIn(const QImage& shot, int i, int j);
  // Uncovered as far as the screen can tell: a number, a red bomb, or an empty cell whose
  // orthogonal neighbours the fill has opened. A sunk cell between opened ones looks the same, so
  // a test must not click one and wait for this.
  static bool showsUncoveredIn(const QImage& shot, int i, int j);
  // Every cell covered and unmarked.
  static bool freshBoardIn(const QImage& shot);
};
