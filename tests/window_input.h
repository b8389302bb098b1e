#pragma once

#include <QAbstractButton>
#include <QCursor>
#include <QTest>
#include <functional>
#include <utility>

#include "game/game.h"
#include "toolkit/panel.h"
#include "toolkit/timer.h"
#include "window/main_window.h"

// Mouse input through the window's real event path, with the pointer where the event happens, as
// a player's mouse gives it.
namespace window_input {

// The window's controls, found by the layout's names.
inline tk::TTimer* timerOf(const window::MainWindow& window) {
  return window.findChild<tk::TTimer*>(QStringLiteral("timer"));
}
inline tk::TPanel* groundOf(const window::MainWindow& window) {
  return window.findChild<tk::TPanel*>(QStringLiteral("ground"));
}

// A new game, as "Neu" deals it.
inline void deal(window::MainWindow& window) {
  window.findChild<QAbstractButton*>(QStringLiteral("fb_neu"))->click();
}

inline QPoint cellCentre(const window::MainWindow& window, int i, int j) {
  return window.cell(i, j)->mapTo(&window, QPoint(8, 8));
}

inline void moveTo(window::MainWindow& window, QPoint at) {
  QCursor::setPos(window.mapToGlobal(at));
  QTest::mouseMove(window.windowHandle(), at);
}

inline void press(window::MainWindow& window, Qt::MouseButton button, QPoint at) {
  moveTo(window, at);
  QTest::mousePress(window.windowHandle(), button, {}, at);
}

inline void release(window::MainWindow& window, Qt::MouseButton button, QPoint at) {
  moveTo(window, at);
  QTest::mouseRelease(window.windowHandle(), button, {}, at);
}

inline void click(window::MainWindow& window, Qt::MouseButton button, QPoint at) {
  press(window, button, at);
  release(window, button, at);
}

inline void clickCell(window::MainWindow& window, Qt::MouseButton button, int i, int j) {
  click(window, button, cellCentre(window, i, j));
}

// A cell of the current deal whose content is wanted, other than `other`; (0, 0) if there is none.
inline std::pair<int, int> findCell(const window::MainWindow& window,
                                    const std::function<bool(int content)>& wanted,
                                    std::pair<int, int> other = {0, 0}) {
  for (int i = 1; i <= 9; ++i) {
    for (int j = 1; j <= 9; ++j) {
      if (wanted(window.game().FieldContent(i, j)) && std::pair{i, j} != other) return {i, j};
    }
  }
  return {0, 0};
}

inline bool numbered(int content) {
  return content > 0;
}
inline bool empty(int content) {
  return content == 0;
}
inline bool bomb(int content) {
  return content == game::kBomb;
}

}  // namespace window_input
