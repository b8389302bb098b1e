// Every box fits on the screen it opens on, its OK button in view, and the whole of its text can
// be read: run on small screens and on one of 1024 x 768 at three times its size (the offscreen
// platform's screen from a file: tests/toolkit/screens/).

#include <gtest/gtest.h>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

#include "game/game.h"
#include "pixels.h"
#include "toolkit/message_box.h"
#include "toolkit/push_button.h"
#include "window/help_text.h"

namespace {

struct Box {
  const char* name;
  const char* text;
};
void PrintTo(const Box& box, std::ostream* os) {
  *os << box.name;
}

class BoxFitTest : public ::testing::TestWithParam<Box> {};

TEST_P(BoxFitTest, FitsItsScreenWithItsButtonAndAllItsText) {
  tk::TMessageBox box(nullptr, QString::fromUtf8(GetParam().text));
  box.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
  const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_TRUE(room.contains(box.geometry()))
      << box.width() << " x " << box.height() << " on " << room.width() << " x " << room.height();
  EXPECT_TRUE(box.rect().contains(box.okButton()->geometry()));

  auto* scroll = box.findChild<QScrollBar*>();
  if (scroll == nullptr) return;  // the whole text in view
  // The text moves with the keys from its first lines to its last, and stops there.
  const QImage first = paintedImage(box);
  QTest::keyClick(&box, Qt::Key_End);
  const QImage last = paintedImage(box);
  EXPECT_NE(first, last);
  EXPECT_EQ(scroll->value(), scroll->maximum());
  QTest::keyClick(&box, Qt::Key_Down);
  EXPECT_EQ(paintedImage(box), last);
  QTest::keyClick(&box, Qt::Key_Home);
  EXPECT_EQ(paintedImage(box), first);
  for (int page = 0; page <= static_cast<int>(box.lines().size()); ++page)
    QTest::keyClick(&box, Qt::Key_PageDown);
  EXPECT_EQ(paintedImage(box), last);
  // Return still closes it.
  QTest::keyClick(&box, Qt::Key_Return);
  EXPECT_FALSE(box.isVisible());
}

INSTANTIATE_TEST_SUITE_P(Boxes, BoxFitTest,
                         ::testing::Values(Box{"rules", window::kHelpText},
                                           Box{"loss", game::kLossMessage},
                                           Box{"win", game::kWinMessage}));

}  // namespace
