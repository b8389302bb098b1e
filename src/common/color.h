#pragma once

#include <cstdint>

namespace common {

enum class SystemColor : std::uint8_t { BtnFace, BtnShadow, BtnHighlight, WindowFrame, WindowText };

// A colour as the rules and the controls speak of it: either fixed RGB or one of the desktop's
// named colours, which is only resolved when painted so that it follows the user's scheme.
class TColor {
 public:
  static constexpr TColor rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return TColor(false, r, g, b);
  }
  static constexpr TColor system(SystemColor c) {
    return TColor(true, static_cast<std::uint8_t>(c), 0, 0);
  }

  constexpr bool isSystem() const { return system_; }
  constexpr SystemColor systemColor() const { return static_cast<SystemColor>(r_); }
  constexpr std::uint8_t red() const { return r_; }
  constexpr std::uint8_t green() const { return g_; }
  constexpr std::uint8_t blue() const { return b_; }

  friend constexpr bool operator==(TColor, TColor) = default;

 private:
  constexpr TColor(bool system, std::uint8_t r, std::uint8_t g, std::uint8_t b)
      : system_(system), r_(r), g_(g), b_(b) {}

  bool system_;
  std::uint8_t r_, g_, b_;
};

namespace colors {
inline constexpr TColor black = TColor::rgb(0, 0, 0);
inline constexpr TColor white = TColor::rgb(255, 255, 255);
inline constexpr TColor red = TColor::rgb(255, 0, 0);
inline constexpr TColor blue = TColor::rgb(0, 0, 255);
inline constexpr TColor btnFace = TColor::system(SystemColor::BtnFace);
inline constexpr TColor btnShadow = TColor::system(SystemColor::BtnShadow);
inline constexpr TColor btnHighlight = TColor::system(SystemColor::BtnHighlight);
inline constexpr TColor windowFrame = TColor::system(SystemColor::WindowFrame);
inline constexpr TColor windowText = TColor::system(SystemColor::WindowText);
}  // namespace colors

}  // namespace common
