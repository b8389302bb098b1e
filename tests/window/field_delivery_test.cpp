#include <gtest/gtest.h>
#include <QApplication>
#include <QCursor>
#include <QMessageBox>
#include <QTest>

#include "modal.h"
#include "toolkit/application.h"
#include "toolkit/label.h"
#include "toolkit/panel.h"
#include "toolkit/timer.h"
#include "window/main_window.h"

namespace {

// Real mouse events through the window, as the window system delivers them.
class FieldDeliveryTest : public ::testing::Test {
 protected:
  MainWindow window;
  QWindow* handle = nullptr;

  void SetUp() override {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    handle = window.windowHandle();
  }

  QPoint at(int i, int j) const { return window.cell(i, j)->mapTo(&window, QPoint(8, 8)); }
  QPoint atWidget(const char* name, QPoint inside) const {
    return window.findChild<QWidget*>(QString::fromLatin1(name))->mapTo(&window, inside);
  }
  void moveTo(QPoint p) {
    QCursor::setPos(window.mapToGlobal(p));
    QTest::mouseMove(handle, p);
  }
  void press(Qt::MouseButton b, QPoint p) {
    moveTo(p);
    QTest::mousePress(handle, b, {}, p);
  }
  void release(Qt::MouseButton b, QPoint p) {
    moveTo(p);
    QTest::mouseRelease(handle, b, {}, p);
  }
  void click(Qt::MouseButton b, QPoint p) {
    press(b, p);
    release(b, p);
  }

  int state(int i, int j) const { return window.state().FieldState(i, j); }
  bool flat(int i, int j) const { return window.cell(i, j)->bevelInner() == tk::TBevel::None; }
  QString caption(int i, int j) const { return window.cell(i, j)->caption(); }

  // A cell whose content matches, so tests do not depend on the random deal.
  std::pair<int, int> find(bool (*wanted)(int content), std::pair<int, int> other = {0, 0}) const {
    for (int i = 1; i <= 9; ++i) {
      for (int j = 1; j <= 9; ++j) {
        if (wanted(window.state().FieldContent(i, j)) && std::pair{i, j} != other) return {i, j};
      }
    }
    ADD_FAILURE() << "no such cell";
    return {1, 1};
  }
  static bool numbered(int content) { return content > 0; }
  static bool bomb(int content) { return content == game::kBomb; }
};

TEST_F(FieldDeliveryTest, LeftPressSinksAndReleaseUncovers) {
  const auto [i, j] = find(numbered);
  press(Qt::LeftButton, at(i, j));
  EXPECT_TRUE(flat(i, j));
  EXPECT_EQ(state(i, j), game::kCovered);
  release(Qt::LeftButton, at(i, j));
  EXPECT_EQ(state(i, j), game::kUncovered);
  EXPECT_EQ(caption(i, j), QString::number(window.state().FieldContent(i, j)));
  EXPECT_TRUE(window.timer->enabled());
}

TEST_F(FieldDeliveryTest, LeftReleaseOffTheCellGoesToThePressedCellAndRaisesIt) {
  const auto [i, j] = find(numbered);
  const auto [k, l] = find(numbered, {i, j});
  press(Qt::LeftButton, at(i, j));
  release(Qt::LeftButton, at(k, l));
  EXPECT_FALSE(flat(i, j));
  EXPECT_EQ(state(i, j), game::kCovered);
  EXPECT_EQ(state(k, l), game::kCovered);
  EXPECT_FALSE(window.timer->enabled());
}

TEST_F(FieldDeliveryTest, RightPressMarksAndItsReleaseElsewhereIsIgnored) {
  const auto [i, j] = find(numbered);
  const auto [k, l] = find(numbered, {i, j});
  press(Qt::RightButton, at(i, j));
  release(Qt::RightButton, at(k, l));
  EXPECT_EQ(caption(i, j), QStringLiteral("!"));
  EXPECT_EQ(state(k, l), game::kCovered);
  EXPECT_EQ(caption(k, l), QString());
}

TEST_F(FieldDeliveryTest, MiddleReleaseGoesToTheCellUnderThePointer) {
  const auto [i, j] = find(numbered);
  const auto [k, l] = find(numbered, {i, j});
  press(Qt::MiddleButton, at(i, j));
  release(Qt::MiddleButton, at(k, l));
  EXPECT_EQ(caption(i, j), QStringLiteral("!"));
  EXPECT_EQ(state(i, j), game::kMarkedBomb);
  EXPECT_EQ(state(k, l), game::kUncovered);
}

TEST_F(FieldDeliveryTest, MiddleReleaseOverACellAfterAPressOffTheField) {
  const struct {
    const char* name;
    QPoint inside;
  } starts[] = {{"ground", QPoint(2, 2)}, {"l1", QPoint(3, 3)}, {"border", QPoint(2, 100)}};
  for (const auto& start : starts) {
    window.fb_neuClick();
    const auto [k, l] = find(numbered);
    press(Qt::MiddleButton, atWidget(start.name, start.inside));
    release(Qt::MiddleButton, at(k, l));
    EXPECT_EQ(state(k, l), game::kUncovered) << "pressed on " << start.name;
  }
}

TEST_F(FieldDeliveryTest, RightDoubleClickPassesThroughBangToQuestion) {
  const auto [i, j] = find(numbered);
  moveTo(at(i, j));
  QTest::mouseDClick(handle, Qt::RightButton, {}, at(i, j));
  EXPECT_EQ(caption(i, j), QStringLiteral("?"));
  EXPECT_EQ(window.findChild<tk::TLabel*>(QStringLiteral("l_bombcount"))->caption(),
            QStringLiteral("  10"));
}

TEST_F(FieldDeliveryTest, LeftDoubleClickUncoversWithTheFirstClick) {
  const auto [i, j] = find(numbered);
  moveTo(at(i, j));
  QTest::mouseDClick(handle, Qt::LeftButton, {}, at(i, j));
  EXPECT_EQ(state(i, j), game::kUncovered);
  EXPECT_TRUE(flat(i, j));
}

TEST_F(FieldDeliveryTest, LeftHeldThenRightMarksAndTheCellStaysFlat) {
  const auto [i, j] = find(numbered);
  moveTo(at(i, j));
  QTest::mousePress(handle, Qt::LeftButton, {}, at(i, j));
  ASSERT_TRUE(flat(i, j));
  QTest::mousePress(handle, Qt::RightButton, {}, at(i, j));
  EXPECT_EQ(caption(i, j), QStringLiteral("!"));
  QTest::mouseRelease(handle, Qt::RightButton, {}, at(i, j));
  QTest::mouseRelease(handle, Qt::LeftButton, {}, at(i, j));
  EXPECT_EQ(state(i, j), game::kMarkedBomb);
  EXPECT_TRUE(flat(i, j));
}

TEST_F(FieldDeliveryTest, NoInputReachesTheCellsWhileAMessageBoxIsOpen) {
  const auto [i, j] = find(numbered);
  bool opened = false;
  closeNextMessageBox([&](QMessageBox&) {
    opened = true;
    click(Qt::RightButton, at(i, j));
    click(Qt::LeftButton, at(i, j));
  });
  tk::showMessage(QStringLiteral("offen"));
  EXPECT_TRUE(opened);
  EXPECT_EQ(state(i, j), game::kCovered);
  EXPECT_EQ(caption(i, j), QString());
}

TEST_F(FieldDeliveryTest, ALostGameShowsTheLossBoxAndThenIgnoresTheField) {
  const auto [i, j] = find(bomb);
  QString title, text;
  closeNextMessageBox([&](QMessageBox& box) {
    title = box.windowTitle();
    text = box.text();
  });
  click(Qt::LeftButton, at(i, j));
  EXPECT_EQ(title, QStringLiteral("Quarzfink v1.0"));
  EXPECT_EQ(text, QStringLiteral("Dieses Feld war vermient! Klicken Sie auf \"Neu\" für ein "
                                 "weiteres Spiel."));
  EXPECT_EQ(caption(i, j), QStringLiteral("X"));
  EXPECT_EQ(window.cell(i, j)->color(), tk::colors::red);
  EXPECT_FALSE(window.timer->enabled());

  const auto [k, l] = find(numbered);
  press(Qt::LeftButton, at(k, l));
  EXPECT_FALSE(flat(k, l));
  release(Qt::LeftButton, at(k, l));
  click(Qt::RightButton, at(k, l));
  EXPECT_EQ(state(k, l), game::kCovered);
  EXPECT_EQ(caption(k, l), QString());
}

}  // namespace
