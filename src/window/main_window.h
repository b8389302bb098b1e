#pragma once

#include <memory>
#include <optional>
#include <random>

#include "common/mouse.h"
#include "game/field_input.h"
#include "game/game.h"
#include "game/game_window.h"
#include "toolkit/form.h"

namespace tk {
class TGroupBox;
class TLabel;
class TPanel;
class TTimer;
}  // namespace tk
class TFlatButton;
class FieldKeyboard;
class FieldTouch;

class MainWindow : public tk::TForm, private game::GameWindow {
 public:
  MainWindow();
  ~MainWindow() override;

  static constexpr QSize kClientSize{190, 242};

  tk::TTimer* timer = nullptr;
  tk::TGroupBox* border = nullptr;
  tk::TPanel* ground = nullptr;
  tk::TLabel* l_bombcount = nullptr;
  tk::TLabel* l_timeleft = nullptr;
  tk::TLabel* l1 = nullptr;
  tk::TLabel* l2 = nullptr;
  TFlatButton* fb_neu = nullptr;
  TFlatButton* fb_info = nullptr;
  tk::TLabel* l_link = nullptr;

  void FieldMouseDown(tk::TPanel* sender, tk::MouseButton button);
  void FieldMouseUp(tk::TPanel* sender, tk::MouseButton button);
  // A key's or a finger's release acting as the button's, on the cell or off it as the caller saw.
  void FieldRelease(tk::TPanel* sender, tk::MouseButton button, bool onCell);
  // A press and a release on the cell, as a key, a finger or an assistive tool gives them.
  void FieldClick(tk::TPanel* sender, tk::MouseButton button);
  void timerTimer();
  void l_linkMouseEnter();
  void l_linkMouseLeave();
  void l_linkClick();
  void fb_neuClick();
  void fb_infoClick();

  // The cell of column i, row j, looked up by its name.
  tk::TPanel* cell(int i, int j) const;
  const game::Game& state() const { return game_; }
  // Whether the field has the keyboard with its cursor on this cell.
  bool keyboardOn(int i, int j) const;

 private:
  // Runs once, from the constructor, when every control of the layout exists.
  void FormCreate();
  void readLayout();
  void createCells();
  void createShortcuts();

  void setCellRaised(int i, int j, bool raised) override;
  void setCellCaption(int i, int j, std::string_view caption) override;
  void setCellFontColor(int i, int j, tk::TColor color) override;
  void setCellColor(int i, int j, tk::TColor color) override;
  void setTimerEnabled(bool enabled) override;
  void setBombCountCaption(std::string_view caption) override;
  void setTimeCaption(std::string_view caption) override;
  std::string timeCaption() const override;
  bool pointerOnCell(int i, int j) const override;
  void showBox(std::string_view text) override;
  int drawBelowNine() override;

  game::Game game_{*this};
  game::FieldInput input_{game_, *this};
  std::mt19937 random_;
  // Gone before the window's controls, whose last focus changes it must not see.
  std::unique_ptr<FieldKeyboard> keyboard_;
  std::unique_ptr<FieldTouch> touch_;
  // Set while a key's or a finger's release stands in for the pointer's position.
  std::optional<bool> releaseOnCell_;
};
