#pragma once

#include <cstdint>
#include <string_view>

#include "common/color.h"

namespace game {

// Everything the rules change or ask of the window, so that they run and are tested without one.
// Texts are UTF-8.
class GameWindow {
 public:
  virtual ~GameWindow() = default;

  virtual void setCellRaised(int i, int j, bool raised) = 0;
  virtual void setCellCaption(int i, int j, std::string_view caption) = 0;
  virtual void setCellFontColor(int i, int j, common::TColor color) = 0;
  virtual void setCellColor(int i, int j, common::TColor color) = 0;

  virtual void setTimerEnabled(bool enabled) = 0;
  // Each caption comes with the number it shows, which a screen reader reads out.
  virtual void setBombCountCaption(std::string_view caption, int bombsLeft) = 0;
  virtual void setTimeCaption(std::string_view caption, std::int64_t seconds) = 0;

  // Whether the pointer is on the cell right now, wherever the event came from.
  virtual bool pointerOnCell(int i, int j) const = 0;

  // Modal: returns when the player has closed the box.
  virtual void showBox(std::string_view text) = 0;

  // A uniform draw from 0 to 8.
  virtual int drawBelowNine() = 0;
};

}  // namespace game
