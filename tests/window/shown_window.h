#pragma once

#include <gtest/gtest.h>
#include <QTest>

#include "qt_print.h"
#include "window_input.h"

// A shown main window, driven through the window system's real event path.
class ShownWindowTest : public ::testing::Test {
 protected:
  window::MainWindow window;

  void SetUp() override {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  }

  QPoint at(int i, int j) const { return window_input::cellCentre(window, i, j); }
  void moveTo(QPoint p) { window_input::moveTo(window, p); }
  void press(Qt::MouseButton b, QPoint p) { window_input::press(window, b, p); }
  void release(Qt::MouseButton b, QPoint p) { window_input::release(window, b, p); }
  void click(Qt::MouseButton b, QPoint p) { window_input::click(window, b, p); }
  void clickCell(Qt::MouseButton b, int i, int j) { window_input::clickCell(window, b, i, j); }

  // A cell of this deal with the wanted content, so tests do not depend on the random deal.
  std::pair<int, int> find(bool (*wanted)(int content), std::pair<int, int> other = {0, 0}) const {
    const auto cell = window_input::findCell(window, wanted, other);
    if (cell.first == 0) ADD_FAILURE() << "no such cell in this deal";
    return cell.first == 0 ? std::pair{1, 1} : cell;
  }
};
