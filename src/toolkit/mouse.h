/*
 * Names three mouse buttons independently of Qt and declares their conversion.
 */
#pragma once

#include <optional>

#include <Qt>

namespace tk {

enum class MouseButton { Left, Right, Middle };

std::optional<MouseButton> toMouseButton(Qt::MouseButton button);

}  // namespace tk
