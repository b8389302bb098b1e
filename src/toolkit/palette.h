#pragma once

#include <QColor>

#include "common/color.h"

namespace tk {

// Named colours come from the desktop's palette at the moment of painting.
QColor resolve(common::TColor color);

}  // namespace tk
