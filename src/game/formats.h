#pragma once

#include <cstdint>
#include <string>

namespace game {

// The bombs-left counter: three characters, or four at 10 ("  10", two blanks).
std::string counterText(int bombsLeft);

// The clock: at least three digits, "001" ... "999", then "1000" and on.
std::string clockText(std::int64_t seconds);

}  // namespace game
