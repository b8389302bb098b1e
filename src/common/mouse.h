#pragma once

namespace common {

enum class MouseButton { Left, Right, Middle };

}  // namespace common
