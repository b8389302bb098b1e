#include <gtest/gtest.h>
#include <QApplication>
#include <QTest>
#include <array>

#include "controls/flat_button.h"
#include "modal.h"
#include "shown_window.h"
#include "toolkit/label.h"
#include "toolkit/panel.h"
#include "url_catcher.h"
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

// The focus starts on "Neu" and goes round "Neu", "?", the field and the link, and only there; a
// click on the field or the link leaves it where it is.
TEST_F(KeyboardTest, FocusStartsOnNewAndTabGoesRoundTheButtonsTheFieldAndTheLink) {
  EXPECT_EQ(QApplication::focusWidget(), control("fb_neu"));
  const std::array<const char*, 5> forward = {"fb_info", "ground", "l_link", "fb_neu", "fb_info"};
  for (const char* name : forward) {
    key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), control(name)) << name;
  }
  const std::array<const char*, 4> backward = {"fb_neu", "l_link", "ground", "fb_info"};
  for (const char* name : backward) {
    key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), control(name)) << name;
  }
  const auto [i, j] = find(window_input::numbered);
  clickCell(Qt::LeftButton, i, j);
  ASSERT_EQ(window.game().FieldState(i, j), game::kUncovered);
  EXPECT_EQ(QApplication::focusWidget(), control("fb_info"));
  UrlCatcher catcher(QStringLiteral("https"));
  click(Qt::LeftButton, control("l_link")->mapTo(&window, QPoint(2, 2)));
  ASSERT_EQ(catcher.urls.size(), 1);
  EXPECT_EQ(QApplication::focusWidget(), control("fb_info"));
  for (QWidget* child : window.findChildren<QWidget*>()) {
    if (child != control("fb_neu") && child != control("fb_info") && child != control("ground") &&
        child != control("l_link")) {
      EXPECT_EQ(child->focusPolicy(), Qt::NoFocus) << child->objectName().toStdString();
    }
  }
}

// On the link, Return and Space open the address once each, when the key comes up; a key held
// down opens it once.
TEST_F(KeyboardTest, ReturnAndSpaceOnTheLinkOpenTheAddress) {
  UrlCatcher catcher(QStringLiteral("https"));
  key(Qt::Key_Backtab, Qt::ShiftModifier);
  ASSERT_EQ(QApplication::focusWidget(), control("l_link"));
  key(Qt::Key_Return);
  EXPECT_EQ(catcher.urls.size(), 1);
  QTest::keyPress(window.windowHandle(), Qt::Key_Space);
  QTest::keyPress(window.windowHandle(), Qt::Key_Space);
  EXPECT_EQ(catcher.urls.size(), 1);
  QTest::keyRelease(window.windowHandle(), Qt::Key_Space);
  EXPECT_EQ(catcher.urls.size(), 2);
  EXPECT_EQ(catcher.urls.back(), QUrl(QStringLiteral("https://quarzfinken.de")));
}

// The buttons show which of them has the keyboard only once a key has been used in the window:
// a player who only clicks sees them as they were made.
TEST_F(KeyboardTest, TheButtonsShowTheFocusOnlyAfterAKey) {
  auto* neu = static_cast<controls::TFlatButton*>(control("fb_neu"));
  auto* info = static_cast<controls::TFlatButton*>(control("fb_info"));
  const QImage plainNeu = neu->grab().toImage();
  const QImage plainInfo = info->grab().toImage();
  ASSERT_EQ(QApplication::focusWidget(), neu);
  click(Qt::LeftButton, neu->mapTo(&window, QPoint(16, 7)));
  EXPECT_EQ(neu->grab().toImage(), plainNeu);
  EXPECT_FALSE(neu->showFocus());
  key(Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), info);
  EXPECT_TRUE(info->showFocus());
  EXPECT_NE(info->grab().toImage(), plainInfo);
  EXPECT_EQ(neu->grab().toImage(), plainNeu);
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
  const NextBox box([&](tk::TMessageBox& shown) { text = shown.text(); });
  key(GetParam());
  EXPECT_EQ(text, QString::fromUtf8(window::kHelpText));
}

INSTANTIATE_TEST_SUITE_P(Keys, ButtonKeyTest, ::testing::Values(Qt::Key_Space, Qt::Key_Return),
                         [](const ::testing::TestParamInfo<Qt::Key>& k) {
                           return std::string(k.param == Qt::Key_Space ? "Space" : "Return");
                         });

}  // namespace
