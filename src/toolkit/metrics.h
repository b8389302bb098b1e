#pragma once

#include <QSize>

namespace tk {

// The classic desktop's measures: a push button's size, and a message box's margin around its
// text and its button, and the gap between them.
inline constexpr QSize kPushButtonSize{75, 23};
inline constexpr int kBoxMargin = 12;
inline constexpr int kBoxButtonGap = 12;

}  // namespace tk
