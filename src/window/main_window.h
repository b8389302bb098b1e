#pragma once

#include <memory>
#include <random>

#include "common/mouse.h"
#include "game/field_input.h"
#include "game/game.h"
#include "game/game_window.h"
#include "toolkit/form.h"
#include "window/field_actions.h"

namespace tk {
class TGroupBox;
class TLabel;
class TPanel;
class TTimer;
}  // namespace tk
namespace controls {
class TFlatButton;
}  // namespace controls
class FieldKeyboard;
class FieldTouch;

class MainWindow : public tk::TForm, public FieldActions, private game::GameWindow {
 public:
  MainWindow();
  ~MainWindow() override;

  static constexpr QSize kClientSize{190, 242};

  // The controls, by the layout's names.
  tk::TTimer* timer = nullptr;               // ticks the clock once a second
  tk::TGroupBox* border = nullptr;           // the frame around everything
  tk::TPanel* ground = nullptr;              // the field: the sunken panel that holds the 81 cells
  tk::TLabel* l_bombcount = nullptr;         // the bombs left: 10 less the marks
  tk::TLabel* l_timeleft = nullptr;          // the seconds since the first uncovering
  tk::TLabel* l1 = nullptr;                  // the caption "restliche Mienen:"
  tk::TLabel* l2 = nullptr;                  // the caption "vergangene Zeit:"
  controls::TFlatButton* fb_neu = nullptr;   // "Neu": a new game
  controls::TFlatButton* fb_info = nullptr;  // "?": the rules box
  tk::TLabel* l_link = nullptr;              // the web address

  // The handlers, by the layout's names.
  void FieldMouseDown(tk::TPanel* sender, common::MouseButton button);  // on any cell
  void FieldMouseUp(tk::TPanel* sender, common::MouseButton button);    // on any cell
  void timerTimer();                                                    // the clock's tick
  void l_linkMouseEnter();
  void l_linkMouseLeave();
  void l_linkClick();
  void fb_neuClick();
  void fb_infoClick();

  void press(game::Presser by, int i, int j) override;
  void release(game::Presser by, bool onCell) override;
  void stepMark(int i, int j) override;
  void letGo(game::Presser by) override;
  tk::TPanel* field() const override { return ground; }
  // Looked up by its name.
  tk::TPanel* cell(int i, int j) const override;
  const game::Game& state() const override { return game_; }
  bool keyboardOn(int i, int j) const override;
  QString keyNews(int i, int j) const override;
  QString status() const override;

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Runs once, from the constructor, when every control of the layout exists.
  void FormCreate();
  void createControls();
  void createCells();
  void createShortcuts();

  void setCellRaised(int i, int j, bool raised) override;
  void setCellCaption(int i, int j, std::string_view caption) override;
  void setCellFontColor(int i, int j, common::TColor color) override;
  void setCellColor(int i, int j, common::TColor color) override;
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
};
