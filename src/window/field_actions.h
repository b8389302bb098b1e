#pragma once

#include "game/held_press.h"

namespace game {
class Game;
}
namespace tk {
class TPanel;
}

// The field as the keyboard, the fingers and the accessible cells reach it: they act on it through
// these alone, as the mouse's handlers do, and the main window carries them out.
class FieldActions {
 public:
  // A press holds its cell down until the same presser releases it, on the cell (which uncovers
  // it) or off it, or until it ends without a release.
  virtual void press(game::Presser by, int i, int j) = 0;
  virtual void release(game::Presser by, bool onCell) = 0;
  virtual void stepMark(int i, int j) = 0;
  virtual void letGo(game::Presser by) = 0;

  // The panel that holds the cells, and the cell of column i, row j.
  virtual tk::TPanel* field() const = 0;
  virtual tk::TPanel* cell(int i, int j) const = 0;
  virtual const game::Game& state() const = 0;
  // Whether the field has the keyboard with its cursor on this cell.
  virtual bool keyboardOn(int i, int j) const = 0;

 protected:
  ~FieldActions() = default;
};
