/*
 * Records the area and frame size before moving the window, so a Move event arriving during the
 * move finds matching sizes and places nothing again.
 */
#include "toolkit/centring.h"

#include <QWidget>
#include <algorithm>

namespace tk {

QPoint Centring::centredPosition(const QRect& area, const QSize& frame) {
  // An area 800 wide and a frame 1000 wide give -100, raised to 0.
  return area.topLeft() + QPoint(std::max(0, (area.width() - frame.width()) / 2),
                                 std::max(0, (area.height() - frame.height()) / 2));
}

void Centring::place(const QRect& area) {
  area_ = area;
  placedFrame_ = window_->frameGeometry().size();
  window_->move(centredPosition(area_, placedFrame_));
}

void Centring::moved() {
  if (area_.isValid() && window_->frameGeometry().size() != placedFrame_) place(area_);
}

}  // namespace tk
