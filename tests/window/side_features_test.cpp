/*
 * Tests what surrounds the playing field: the rules text and the box that shows it, the seconds
 * clock, and the web link. The rules test compares strings without a window, while the others use
 * a fixture that shows a main window and finds its controls by object name. They send mouse events
 * through Qt, let the event loop run where time must pass, and then read captions, pixels and game
 * state. What receives a result, the box handler or the URL catcher, is in place before the click
 * that causes it.
 */
#include <gtest/gtest.h>
#include <QElapsedTimer>
#include <QTest>
#include <QUrl>
#include <optional>

#include "modal.h"
#include "pixels.h"
#include "shown_window.h"
#include "toolkit/label.h"
#include "toolkit/panel.h"
#include "toolkit/timer.h"
#include "url_catcher.h"
#include "window/help_text.h"

namespace {

class SideFeaturesTest : public ShownWindowTest {
 protected:
  tk::TLabel* link() const { return window.findChild<tk::TLabel*>(QStringLiteral("l_link")); }
  QString clock() const {
    return window.findChild<tk::TLabel*>(QStringLiteral("l_timeleft"))->caption();
  }
  // The events go to the window's handle, so the point inside the label is mapped to window
  // coordinates.
  QPoint onLink() const { return link()->mapTo(&window, QPoint(5, 5)); }

  // Uncovers a cell with content above 0, so the tests can go on with a running game. If the deal
  // has none, find() records a failure and the click lands on (1, 1).
  void startTheClockOnANumber() {
    const auto [i, j] = find(window_input::numbered);
    clickCell(Qt::LeftButton, i, j);
  }
};

// The rules, every character as the game has always shown them (its spelling included), each
// line break an LF CR pair, then the separator and the credit line.
TEST(HelpText, IsTheRulesWordForWord) {
  const QString rules = QStringLiteral(
      "Spielanleitung:\n\r\n\rVersuchen Sie innerhalb einer möglichst kurzen Zeit alle 10 Mienen "
      "mit "
      "einem \"!\" zu markieren.\n\rMit der linken Maustaste decken Sie ein Feld auf. Haben Sie "
      "eine Miene aufgedeckt, so ist das Spiel zu verloren. Andernfalls wird die Anzahl der Mienen "
      "angezeigt, die sich in den acht umliegenden Feldern befinden.\n\rMit der rechten Maustaste "
      "können Sie eine Miene mit einem \"!\" markieren. Dieses Feld lässt sich dann nicht mit der "
      "linken Maustaste aufdecken. Haben Sie alle 10 Mienen richig markiert, so ist das Spiel "
      "gewonnen.\n\rSind Sie sich bei einem Feld nicht sicher, so können Sie durch zweimaliges "
      "Klicken mit der rechten Maustaste das Feld mit einem \"?\" markieren. Diese Felder lassen "
      "sich mit der linken Maustaste aufdecken. Ein weiterer Rechtsklick würde die Markierung von "
      "dem Feld wieder entfernen.\n\r\n\rViel Spaß beim Suchen\n\r\n\r\n\r----------------------");
  // QString counts UTF-16 units: "ö" is one, though two bytes in UTF-8, and a line break is two.
  // The length guards the expected text itself before it is compared.
  ASSERT_EQ(rules.size(), 876);
  EXPECT_EQ(QString::fromUtf8(window::kHelpText),
            rules + QStringLiteral("\n\rQuarzfink v1.0 von den Quarzfinken, quarzfinken.de"));
}

TEST_F(SideFeaturesTest, HelpShowsInABoxAndTheGameGoesOnBehindIt) {
  startTheClockOnANumber();
  ASSERT_TRUE(window_input::timerOf(window)->enabled());
  // Gives the field a second change besides the uncovered cell, so the comparison below covers a
  // mark too.
  clickCell(Qt::RightButton, 9, 9);
  ASSERT_NE(window.game().FieldState(9, 9), game::kCovered);
  // Held by value, so the state before the box can be compared with the state after it.
  const game::Game before = window.game();
  const QString clockBefore = clock();

  QString text;
  // Runs on the shown box. If no box came, text would stay empty and the prefix check below would
  // fail.
  const NextBox box([&](tk::TMessageBox& shown) {
    text = shown.text();
    // The clock counts on behind the box.
    EXPECT_TRUE(QTest::qWaitFor([&] { return clock() != clockBefore; }, 3000));
  });
  QTest::mouseClick(window.findChild<QWidget*>(QStringLiteral("fb_info")), Qt::LeftButton);

  EXPECT_TRUE(text.startsWith(QStringLiteral("Spielanleitung:\n\r\n\rVersuchen Sie")));
  EXPECT_GT(clock().toInt(), clockBefore.toInt());
  EXPECT_TRUE(window_input::timerOf(window)->enabled());
  for (int i = 1; i <= 9; ++i) {
    for (int j = 1; j <= 9; ++j) {
      EXPECT_EQ(window.game().FieldState(i, j), before.FieldState(i, j));
    }
  }
  EXPECT_EQ(window.game().BombsLeft(), before.BombsLeft());
  EXPECT_EQ(window.game().GameRunning(), before.GameRunning());
}

// The clock shows "001" a second after the first uncovering, not at it, and steps once a second.
TEST_F(SideFeaturesTest, TheClockCountsTheSecondsFromTheFirstUncovering) {
  // Started before the click, so the time the click takes can only lengthen the first measurement,
  // not push it under its lower bound.
  QElapsedTimer since;
  since.start();
  startTheClockOnANumber();
  EXPECT_EQ(clock(), QStringLiteral("000"));
  // Waits for any change, not for "001", so a wrong step shows up in the comparison with its
  // actual text.
  ASSERT_TRUE(QTest::qWaitFor([&] { return clock() != QStringLiteral("000"); }, 3000));
  const qint64 first = since.elapsed();
  EXPECT_EQ(clock(), QStringLiteral("001"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return clock() != QStringLiteral("001"); }, 3000));
  EXPECT_EQ(clock(), QStringLiteral("002"));
  // A coarse timer may fire up to 5 % early, and the test sees each step only at its next look.
  EXPECT_GE(first, 900);
  // A first step seen late shortens this span: fired at 950 ms but seen at 980, with the second at
  // 1900, it leaves 920.
  EXPECT_GE(since.elapsed() - first, 900);
}

// The link lies in the desktop's text colour, turns blue and underlined on the row below its text
// under the pointer, and is plain black after, in its font and in its pixels alike.
TEST_F(SideFeaturesTest, LinkLightsUpUnderThePointerAndTurnsBlackAfterwards) {
  EXPECT_EQ(link()->caption(), QStringLiteral("quarzfinken.de"));
  EXPECT_EQ(link()->cursor().shape(), Qt::PointingHandCursor);
  // The looks run in this order on one window, and each starts from the state the last one left.
  // An empty pointer means no further move.
  struct Look {
    const char* when;
    std::optional<QPoint> pointer;
    common::TColor colour;
    bool underlined;
  } const looks[] = {{"before", std::nullopt, common::colors::windowText, false},
                     {"under the pointer", onLink(), common::TColor::rgb(0, 0, 255), true},
                     {"after", at(5, 5), common::colors::black, false}};
  QTest::mouseMove(window.windowHandle(), at(5, 5));  // the pointer enters the window first
  for (const Look& look : looks) {
    if (look.pointer) QTest::mouseMove(window.windowHandle(), *look.pointer);
    const QColor colour(rgb(look.colour));
    EXPECT_EQ(link()->textFont().color, look.colour) << look.when;
    EXPECT_EQ(link()->textFont().face.underline(), look.underlined) << look.when;
    EXPECT_FALSE(link()->textFont().face.bold()) << look.when;
    const QImage image = paintedImage(*link());
    // An underline fills the row across the whole label, while letters alone leave gaps, so one
    // full row tells the two apart.
    const bool lineBelow =
        rowOf(image, 12, colour) == std::string(static_cast<std::size_t>(image.width()), '#');
    EXPECT_EQ(lineBelow, look.underlined) << look.when << ": " << rowOf(image, 12, colour);
    // Proves that text was painted at all; a blank image would pass the check for the other
    // colour.
    EXPECT_GT(countOf(image, colour), 20) << look.when;
    const QColor other = look.underlined ? QColor(0, 0, 0) : QColor(0, 0, 255);
    EXPECT_EQ(countOf(image, other), 0) << look.when;
  }
}

TEST_F(SideFeaturesTest, ADoubleClickOnTheLinkOpensTheAddressOnce) {
  UrlCatcher catcher(QStringLiteral("https"));
  QTest::mouseMove(window.windowHandle(), at(5, 5));
  QTest::mouseMove(window.windowHandle(), onLink());
  QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, {}, onLink());
  // The double click counts once and this click once, which makes 2; were both presses of the
  // double click to count, the total would be 3.
  QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, onLink());
  EXPECT_EQ(catcher.urls.size(), 2) << "a double click and then a single click";
}

TEST_F(SideFeaturesTest, LinkClickHandsTheAddressToTheUrlHandlerAndTheGameRunsOn) {
  UrlCatcher catcher(QStringLiteral("https"));
  startTheClockOnANumber();

  QTest::mouseMove(window.windowHandle(), at(5, 5));
  QTest::mouseMove(window.windowHandle(), onLink());
  QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, onLink());

  // Stops the test here unless there is exactly one address, since the next line reads the first
  // entry.
  ASSERT_EQ(catcher.urls.size(), 1);
  EXPECT_EQ(catcher.urls[0], QUrl(QStringLiteral("https://quarzfinken.de")));
  EXPECT_TRUE(window_input::timerOf(window)->enabled());
  EXPECT_TRUE(window.game().GameRunning());
}

}  // namespace
