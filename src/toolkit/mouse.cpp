/*
 * Translates Qt's mouse buttons into the toolkit's own; a button other than these three gives an
 * empty optional.
 */
#include "toolkit/mouse.h"

namespace tk {

std::optional<MouseButton> toMouseButton(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton:
      return MouseButton::Left;
    case Qt::RightButton:
      return MouseButton::Right;
    case Qt::MiddleButton:
      return MouseButton::Middle;
    default:
      return std::nullopt;
  }
}

}  // namespace tk
