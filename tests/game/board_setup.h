#pragma once

#include <array>
#include <string_view>

#include "fake_window.h"
#include "game/game.h"

// A board drawn as nine rows from the top, one character a column: '*' is a bomb.
using Board = std::array<std::string_view, 9>;

// Deals the board through a new game, scripting the draws so the bombs land where it shows them.
inline void deal(game::Game& game, FakeWindow& window, const Board& board) {
  for (int j = 1; j <= 9; ++j) {
    for (int i = 1; i <= 9; ++i) {
      if (board[static_cast<std::size_t>(j - 1)][static_cast<std::size_t>(i - 1)] == '*') {
        window.draws.push_back(i - 1);
        window.draws.push_back(j - 1);
      }
    }
  }
  game.fb_neuClick();
  window.log.clear();
}

// Bombs: the top row but (9, 1), (1, 3) and (9, 9). (1, 2) counts 3 and (2, 2) 4; (5, 5) lies in a
// large empty area that reaches (3, 2) but neither (1, 2), (2, 2) nor (9, 1).
inline constexpr Board kTopRowBoard = {
    "********.", ".........", "*........", ".........", ".........",
    ".........", ".........", ".........", "........*",
};
