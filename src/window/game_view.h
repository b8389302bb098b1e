#pragma once

#include <random>

#include "game/game_window.h"

namespace tk {
class TForm;
class TLabel;
class TTimer;
}  // namespace tk

namespace window {

class FieldCells;

// The game on the screen: its cells, the counter and the clock, the timer, the boxes, the pointer
// and the draws of the deal, over the window's real controls. The draws are seeded once, when it
// is made at start-up, from the clock, so that each run deals other games.
class GameView final : public game::GameWindow {
 public:
  GameView(tk::TForm& form, const FieldCells& cells, tk::TLabel& bombCount, tk::TLabel& time,
           tk::TTimer& timer);

  void setCellRaised(int i, int j, bool raised) override;
  void setCellCaption(int i, int j, std::string_view caption) override;
  void setCellFontColor(int i, int j, common::TColor color) override;
  void setCellColor(int i, int j, common::TColor color) override;
  void setTimerEnabled(bool enabled) override;
  void setBombCountCaption(std::string_view caption, int bombsLeft) override;
  void setTimeCaption(std::string_view caption, std::int64_t seconds) override;
  bool pointerOnCell(int i, int j) const override;
  void showBox(std::string_view text) override;
  int drawBelowNine() override;

 private:
  tk::TForm& form_;
  const FieldCells& cells_;
  tk::TLabel& bombCount_;
  tk::TLabel& time_;
  tk::TTimer& timer_;
  std::mt19937 random_;
};

}  // namespace window
