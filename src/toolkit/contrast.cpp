/*
 * Measures how far two colours stand apart in brightness and steps one towards white or black
 * until a wanted ratio is met. The side the colour already lies on is tried before the other.
 */
#include "toolkit/contrast.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tk {
namespace {

// The table is built on the first call; later calls only look up.
double linear(int channel) {
  static const std::array<double, 256> table = [] {
    std::array<double, 256> t{};
    for (std::size_t c = 0; c < t.size(); ++c) {
      const double s = static_cast<double>(c) / 255.0;
      t[c] = s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    }
    return t;
  }();
  return table[static_cast<std::size_t>(std::clamp(channel, 0, 255))];
}

QColor mixed(const QColor& from, const QColor& to, int step, int steps) {
  const auto channel = [&](int a, int b) { return a + (b - a) * step / steps; };
  return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()),
                channel(from.blue(), to.blue()));
}

}  // namespace

double luminance(const QColor& colour) {
  return 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green()) +
         0.0722 * linear(colour.blue());
}

double contrast(const QColor& a, const QColor& b) {
  const double la = luminance(a);
  const double lb = luminance(b);
  // The brighter colour goes on top, so the arguments may come in either order: black and white
  // give 1.05 / 0.05 = 21.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor steppedFrom(const QColor& from, const QColor& behind, double ratio, bool lighter) {
  const QColor end = lighter ? QColor(255, 255, 255) : QColor(0, 0, 0);
  constexpr int kSteps = 255;
  for (int step = 0; step < kSteps; ++step) {
    const QColor c = mixed(from, end, step, kSteps);
    // The ratio alone is not enough: white to be darkened against mid grey at ratio 3 would pass
    // at step 0, still on the lighter side.
    if (contrast(c, behind) >= ratio && (luminance(c) > luminance(behind)) == lighter) return c;
  }
  return end;
}

QColor standingOut(const QColor& wanted, const QColor& behind, double ratio) {
  if (contrast(wanted, behind) >= ratio) return wanted;
  // Equal luminance counts as not lighter, so black is tried first.
  const bool lighter = luminance(wanted) > luminance(behind);
  const QColor away = steppedFrom(wanted, behind, ratio, lighter);
  if (contrast(away, behind) >= ratio) return away;
  const QColor across = steppedFrom(wanted, behind, ratio, !lighter);
  // When neither side reaches the ratio, the better end wins; a tie keeps the first side.
  return contrast(across, behind) > contrast(away, behind) ? across : away;
}

}  // namespace tk
