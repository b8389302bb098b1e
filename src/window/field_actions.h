#pragma once

#include <QString>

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
  // What the last key did to this cell, while the cursor stays on it; empty otherwise.
  virtual QString keyNews(int i, int j) const = 0;
  // The counter and the clock in words: "restliche Mienen 9, vergangene Zeit 42".
  virtual QString status() const = 0;

 protected:
  ~FieldActions() = default;
};
