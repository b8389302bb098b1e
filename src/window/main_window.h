#pragma once

#include <memory>

#include "common/mouse.h"
#include "toolkit/form.h"
#include "window/layout.h"

namespace game {
class FieldInput;
class Game;
}  // namespace game

namespace window {

class FieldAccessibility;
class FieldCells;
class FieldKeyboard;
class FieldPlay;
class FieldTouch;
class GameView;
class Notice;

// The game's one window: it lays out its controls and the 81 cells, and connects them to the game.
class MainWindow : public tk::TForm {
 public:
  MainWindow();
  ~MainWindow() override;

  static constexpr QSize kClientSize{190, 242};

  const game::Game& game() const { return *game_; }
  tk::TPanel* cell(int i, int j) const;

 private:
  // Runs once, from the constructor, when every control of the layout exists.
  void FormCreate();
  void FieldMouseDown(tk::TPanel* sender, common::MouseButton button);
  void FieldMouseUp(tk::TPanel* sender, common::MouseButton button);
  void fb_neuClick();
  void fb_infoClick();

  Layout layout_;
  std::unique_ptr<FieldCells> cells_;
  std::unique_ptr<GameView> view_;
  std::unique_ptr<game::Game> game_;
  std::unique_ptr<Notice> notice_;
  std::unique_ptr<FieldPlay> play_;
  std::unique_ptr<game::FieldInput> input_;
  // Gone before the window's controls, whose last focus changes they must not see.
  std::unique_ptr<FieldKeyboard> keyboard_;
  std::unique_ptr<FieldTouch> touch_;
  std::unique_ptr<FieldAccessibility> accessible_;
};

}  // namespace window
