#include "game/formats.h"

namespace game {

std::string counterText(int n) {
  // The prefix was made for one-digit values; 10 keeps both blanks and so is four wide.
  const std::string digits = std::to_string(n < 0 ? -n : n);
  if (n >= 10) return "  " + digits;
  if (n >= 0) return " 0" + digits;
  if (n >= -9) return "-0" + digits;
  return "-" + digits;
}

std::string clockText(std::int64_t m) {
  const std::string digits = std::to_string(m);
  if (m < 10) return "00" + digits;
  if (m < 100) return "0" + digits;
  return digits;
}

}  // namespace game
