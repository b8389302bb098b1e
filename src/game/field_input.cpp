#include "game/field_input.h"

namespace game {

using common::MouseButton;

void FieldInput::FieldMouseDown(int i, int j, MouseButton button) {
  if (button == MouseButton::Left) {
    moves_.press(Presser::Mouse, i, j);
  } else {
    moves_.stepMark(i, j);
  }
}

void FieldInput::FieldMouseUp(int i, int j, MouseButton button) {
  if (button == MouseButton::Right) return;
  if (button == MouseButton::Left) {
    // The left release comes to the cell its press captured, if that press has not ended.
    if (game_.pressedBy(Presser::Mouse) && game_.held(i, j)) {
      moves_.release(Presser::Mouse, window_.pointerOnCell(i, j));
    }
    return;
  }
  // The middle button holds nothing: its release acts on whatever cell it comes to.
  moves_.releaseOn(i, j, window_.pointerOnCell(i, j));
}

}  // namespace game
