#include <gtest/gtest.h>
#include <QApplication>
#include <QTest>
#include <array>

#include "modal.h"
#include "shown_window.h"
#include "toolkit/label.h"
#include "toolkit/panel.h"
#include "window/help_text.h"

namespace {

class KeyboardTest : public ShownWindowTest {
 protected:
  void SetUp() override {
    ShownWindowTest::SetUp();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  }

  QWidget* control(const char* name) const {
    return window.findChild<QWidget*>(QString::fromLatin1(name));
  }
  void key(Qt::Key k, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(window.windowHandle(), k, modifiers);
  }
};

// The focus starts on "Neu" and goes round "Neu", "?" and the field, and only there; a click on
// the field leaves it where it is.
TEST_F(KeyboardTest, FocusStartsOnNewAndTabGoesRoundTheButtonsAndTheField) {
  EXPECT_EQ(QApplication::focusWidget(), control("fb_neu"));
  const std::array<const char*, 4> forward = {"fb_info", "ground", "fb_neu", "fb_info"};
  for (const char* name : forward) {
    key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), control(name)) << name;
  }
  const std::array<const char*, 3> backward = {"fb_neu", "ground", "fb_info"};
  for (const char* name : backward) {
    key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), control(name)) << name;
  }
  const auto [i, j] = find(window_input::numbered);
  clickCell(Qt::LeftButton, i, j);
  ASSERT_EQ(window.state().FieldState(i, j), game::kUncovered);
  EXPECT_EQ(QApplication::focusWidget(), control("fb_info"));
  for (QWidget* child : window.findChildren<QWidget*>()) {
    if (child != control("fb_neu") && child != control("fb_info") && child != control("ground")) {
      EXPECT_EQ(child->focusPolicy(), Qt::NoFocus) << child->objectName().toStdString();
    }
  }
}

class ButtonKeyTest : public KeyboardTest, public ::testing::WithParamInterface<Qt::Key> {};

TEST_P(ButtonKeyTest, DealsOnNewAndShowsTheRulesOnInfo) {
  clickCell(Qt::RightButton, 4, 4);
  ASSERT_EQ(window.cell(4, 4)->caption(), QStringLiteral("!"));
  key(GetParam());
  EXPECT_EQ(window.cell(4, 4)->caption(), QString());
  EXPECT_EQ(window.findChild<tk::TLabel*>(QStringLiteral("l_bombcount"))->caption(),
            QStringLiteral(" 10"));

  key(Qt::Key_Tab);
  QString text;
  closeNextMessageBox([&](tk::TMessageBox& box) { text = box.text(); });
  key(GetParam());
  EXPECT_EQ(text, QString::fromUtf8(kHelpText));
}

INSTANTIATE_TEST_SUITE_P(Keys, ButtonKeyTest, ::testing::Values(Qt::Key_Space, Qt::Key_Return),
                         [](const ::testing::TestParamInfo<Qt::Key>& k) {
                           return std::string(k.param == Qt::Key_Space ? "Space" : "Return");
                         });

}  // namespace
