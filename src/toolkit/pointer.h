#pragma once

#include <QPoint>
#include <QPointF>
#include <cmath>

namespace tk {

// The window pixel a position lies in. On a scaled screen a device pixel belongs to the window
// pixel it is drawn as part of, so positions are cut down, never rounded up into the next pixel.
inline QPoint windowPixel(QPointF position) {
  return QPoint(static_cast<int>(std::floor(position.x())),
                static_cast<int>(std::floor(position.y())));
}

}  // namespace tk
