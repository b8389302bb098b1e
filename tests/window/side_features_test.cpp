#include <gtest/gtest.h>
#include <QDesktopServices>
#include <QTest>
#include <QUrl>

#include "modal.h"
#include "shown_window.h"
#include "toolkit/label.h"
#include "toolkit/panel.h"
#include "toolkit/timer.h"
#include "window/help_text.h"

namespace {

class UrlCatcher : public QObject {
  Q_OBJECT

 public:
  QList<QUrl> urls;

 public slots:
  void open(const QUrl& url) { urls << url; }
};

class SideFeaturesTest : public ShownWindowTest {
 protected:
  tk::TLabel* link() const { return window.findChild<tk::TLabel*>(QStringLiteral("l_link")); }
  QString clock() const {
    return window.findChild<tk::TLabel*>(QStringLiteral("l_timeleft"))->caption();
  }
  QPoint onLink() const { return link()->mapTo(&window, QPoint(5, 5)); }

  void startTheClockOnANumber() {
    const auto [i, j] = find(window_input::numbered);
    clickCell(Qt::LeftButton, i, j);
  }
};

TEST(HelpText, IsTheRulesWithLfCrLineBreaksAndACreditLine) {
  const QString text = QString::fromUtf8(kHelpText);
  const QString separator = QStringLiteral("----------------------");
  const qsizetype end = text.indexOf(separator) + separator.size();
  EXPECT_EQ(end, 876);
  EXPECT_EQ(text.indexOf(separator), 854);
  EXPECT_TRUE(text.startsWith(QStringLiteral("Spielanleitung:\n\r\n\rVersuchen Sie")));
  EXPECT_TRUE(text.contains(QStringLiteral("Viel Spaß beim Suchen\n\r\n\r\n\r") + separator +
                            QStringLiteral("\n\r")));
  EXPECT_EQ(text.count(u'\n'), text.count(QStringLiteral("\n\r")));
  EXPECT_EQ(text.count(u'\r'), text.count(QStringLiteral("\n\r")));
  const QString credit = text.mid(end + 2);
  EXPECT_FALSE(credit.isEmpty());
  EXPECT_FALSE(credit.contains(u'\n'));
  EXPECT_FALSE(credit.contains(u'\r'));
}

TEST_F(SideFeaturesTest, HelpShowsInTheTitledBoxAndTheGameGoesOnBehindIt) {
  startTheClockOnANumber();
  ASSERT_TRUE(window.timer->enabled());
  clickCell(Qt::RightButton, 9, 9);
  ASSERT_NE(window.state().FieldState(9, 9), game::kCovered);
  const game::Game before = window.state();
  const QString clockBefore = clock();

  QString title, text;
  closeNextMessageBox([&](tk::TMessageBox& box) {
    title = box.windowTitle();
    text = box.text();
    QTest::qWait(1300);  // the clock counts on behind the box
  });
  QTest::mouseClick(window.findChild<QWidget*>(QStringLiteral("fb_info")), Qt::LeftButton);

  EXPECT_EQ(title, QStringLiteral("Quarzfink v1.0"));
  EXPECT_TRUE(text.startsWith(QStringLiteral("Spielanleitung:\n\r\n\rVersuchen Sie")));
  EXPECT_GT(clock().toInt(), clockBefore.toInt());
  EXPECT_TRUE(window.timer->enabled());
  for (int i = 1; i <= 9; ++i) {
    for (int j = 1; j <= 9; ++j) {
      EXPECT_EQ(window.state().FieldState(i, j), before.FieldState(i, j));
    }
  }
  EXPECT_EQ(window.state().BombsLeft, before.BombsLeft);
  EXPECT_EQ(window.state().GameRunning, before.GameRunning);
}

TEST_F(SideFeaturesTest, LinkLightsUpUnderThePointerAndTurnsBlackAfterwards) {
  EXPECT_EQ(link()->caption(), QStringLiteral("quarzfinken.de"));
  EXPECT_EQ(link()->cursor().shape(), Qt::PointingHandCursor);
  EXPECT_EQ(link()->textFont().color, tk::colors::windowText);
  EXPECT_FALSE(link()->textFont().face.underline());

  QTest::mouseMove(window.windowHandle(), at(5, 5));  // the pointer enters the window first
  QTest::mouseMove(window.windowHandle(), onLink());
  EXPECT_EQ(link()->textFont().color, tk::TColor::rgb(0, 0, 255));
  EXPECT_TRUE(link()->textFont().face.underline());

  QTest::mouseMove(window.windowHandle(), at(5, 5));
  EXPECT_EQ(link()->textFont().color, tk::colors::black);
  EXPECT_FALSE(link()->textFont().face.underline());
  EXPECT_FALSE(link()->textFont().face.bold());
}

TEST_F(SideFeaturesTest, LinkClickHandsTheAddressToTheUrlHandlerAndTheGameRunsOn) {
  UrlCatcher catcher;
  QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
  startTheClockOnANumber();

  QTest::mouseMove(window.windowHandle(), at(5, 5));
  QTest::mouseMove(window.windowHandle(), onLink());
  QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, onLink());
  QDesktopServices::unsetUrlHandler(QStringLiteral("https"));

  ASSERT_EQ(catcher.urls.size(), 1);
  EXPECT_EQ(catcher.urls[0], QUrl(QStringLiteral("https://quarzfinken.de")));
  EXPECT_TRUE(window.timer->enabled());
  EXPECT_TRUE(window.state().GameRunning);
}

}  // namespace

#include "side_features_test.moc"
