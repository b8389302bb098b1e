#pragma once

#include <QColor>

#include "toolkit/color.h"

namespace tk {

// Named colours come from the desktop's palette at the moment of painting.
QColor resolve(TColor color);

}  // namespace tk
