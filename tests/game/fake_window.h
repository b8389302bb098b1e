#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "game/field_grid.h"
#include "game/game.h"
#include "game/game_window.h"

// Keeps what the rules did to each cell and label, and logs every change in order.
class FakeWindow : public game::GameWindow {
 public:
  struct Cell {
    bool raised = true;
    std::string caption;
    common::TColor fontColor = common::colors::windowText;
    common::TColor color = common::colors::btnFace;
  };

  void setCellRaised(int i, int j, bool raised) override {
    cells(i, j).raised = raised;
    log.push_back(name(i, j) + (raised ? " raised" : " flat"));
  }
  void setCellCaption(int i, int j, std::string_view caption) override {
    cells(i, j).caption = caption;
    log.push_back(name(i, j) + " caption '" + std::string(caption) + "'");
  }
  void setCellFontColor(int i, int j, common::TColor color) override {
    cells(i, j).fontColor = color;
    log.push_back(name(i, j) + " font colour");
  }
  void setCellColor(int i, int j, common::TColor color) override {
    cells(i, j).color = color;
    log.push_back(name(i, j) + " colour");
  }
  void setTimerEnabled(bool enabled) override {
    timerOn = enabled;
    log.push_back(enabled ? "timer on" : "timer off");
  }
  void setBombCountCaption(std::string_view caption, int shown) override {
    bombCount = caption;
    bombCountShown = shown;
    log.push_back("counter '" + bombCount + "'");
  }
  void setTimeCaption(std::string_view caption, std::int64_t shown) override {
    time = caption;
    timeShown = shown;
  }
  bool pointerOnCell(int i, int j) const override { return pointer == std::pair{i, j}; }
  void showBox(std::string_view text) override {
    messages.emplace_back(text);
    log.push_back("message");
    if (game != nullptr) atMessages.push_back({game->GameRunning(), timerOn});
  }
  int drawBelowNine() override {
    const int value = draws.at(0);
    draws.pop_front();
    return value;
  }

  static std::string name(int i, int j) {
    // Appended piece by piece: GCC 12 at -O3 warns falsely of overlapping copies in a chain of +.
    std::string name = "f";
    name += std::to_string(i);
    name += '_';
    name += std::to_string(j);
    return name;
  }

  game::FieldGrid<Cell> cells;
  bool timerOn = false;
  std::string bombCount;
  std::string time;
  // The numbers the two captions show, as the rules hand them on.
  int bombCountShown = 0;
  std::int64_t timeShown = 0;
  std::vector<std::string> messages;
  std::deque<int> draws;
  std::pair<int, int> pointer{0, 0};  // the cell under the pointer; (0, 0) for none
  std::vector<std::string> log;

  // What the game was when a box opened, if the test names the game.
  struct AtMessage {
    bool gameRunning;
    bool timerOn;
  };
  const game::Game* game = nullptr;
  std::vector<AtMessage> atMessages;
};
