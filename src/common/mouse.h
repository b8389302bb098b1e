#pragma once

namespace tk {

enum class MouseButton { Left, Right, Middle };

}  // namespace tk
