#include <gtest/gtest.h>
#include <QAccessible>

#include "modal.h"
#include "shown_window.h"
#include "toolkit/panel.h"

namespace {

QString accessible(QWidget* widget, QAccessible::Text what) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
  return face == nullptr ? QStringLiteral("<none>") : face->text(what);
}

class AccessibilityTest : public ShownWindowTest {
 protected:
  QString nameOf(int i, int j) { return accessible(window.cell(i, j), QAccessible::Name); }
};

TEST_F(AccessibilityTest, CellsSayWhatTheyShowAsTheGameChanges) {
  EXPECT_EQ(nameOf(3, 7), QStringLiteral("Feld 3, 7: verdeckt"));
  EXPECT_FALSE(accessible(window.cell(3, 7), QAccessible::Description).isEmpty());

  const auto [i, j] = find(window_input::numbered);
  const QString prefix = QStringLiteral("Feld %1, %2: ").arg(i).arg(j);
  clickCell(Qt::RightButton, i, j);
  EXPECT_EQ(nameOf(i, j), prefix + QStringLiteral("markiert !"));
  clickCell(Qt::RightButton, i, j);
  EXPECT_EQ(nameOf(i, j), prefix + QStringLiteral("markiert ?"));
  clickCell(Qt::RightButton, i, j);
  EXPECT_EQ(nameOf(i, j), prefix + QStringLiteral("verdeckt"));
  clickCell(Qt::LeftButton, i, j);
  EXPECT_EQ(nameOf(i, j),
            prefix + QStringLiteral("aufgedeckt, %1").arg(window.state().FieldContent(i, j)));

  const auto [b, c] = find(window_input::bomb);
  closeNextMessageBox();
  clickCell(Qt::LeftButton, b, c);
  EXPECT_EQ(nameOf(b, c), QStringLiteral("Feld %1, %2: Bombe").arg(b).arg(c));
}

// A cell held down by the left button is flat but still covered, with its mark if it has one; an
// empty cell the fill has opened is uncovered, whatever order the fill gave its changes.
TEST_F(AccessibilityTest, AHeldCellIsStillCovered) {
  const auto [b, c] = find(window_input::bomb);
  const QString prefix = QStringLiteral("Feld %1, %2: ").arg(b).arg(c);
  press(Qt::LeftButton, at(b, c));
  EXPECT_EQ(nameOf(b, c), prefix + QStringLiteral("verdeckt, gedrückt"));
  release(Qt::LeftButton, QPoint(2, 2));
  EXPECT_EQ(nameOf(b, c), prefix + QStringLiteral("verdeckt"));

  clickCell(Qt::RightButton, b, c);
  clickCell(Qt::RightButton, b, c);
  press(Qt::LeftButton, at(b, c));
  EXPECT_EQ(nameOf(b, c), prefix + QStringLiteral("markiert ?, gedrückt"));
  release(Qt::LeftButton, QPoint(2, 2));
  EXPECT_EQ(nameOf(b, c), prefix + QStringLiteral("markiert ?"));

  const auto [i, j] = find(window_input::empty);
  clickCell(Qt::LeftButton, i, j);
  EXPECT_EQ(nameOf(i, j), QStringLiteral("Feld %1, %2: aufgedeckt").arg(i).arg(j));
}

TEST_F(AccessibilityTest, LabelsAndButtonsHaveGermanNames) {
  const auto named = [&](const char* object) {
    return accessible(window.findChild<QWidget*>(QString::fromLatin1(object)), QAccessible::Name);
  };
  EXPECT_EQ(named("l1"), QStringLiteral("restliche Mienen:"));
  EXPECT_EQ(named("l_bombcount"), QStringLiteral("10"));
  EXPECT_EQ(named("l_timeleft"), QStringLiteral("000"));
  EXPECT_EQ(named("fb_neu"), QStringLiteral("Neu"));
  EXPECT_EQ(named("fb_info"), QStringLiteral("Spielanleitung"));
  EXPECT_EQ(named("l_link"), QStringLiteral("quarzfinken.de"));
  EXPECT_EQ(named("ground"), QStringLiteral("Spielfeld"));
  for (const char* object : {"l_bombcount", "l_timeleft", "fb_neu", "fb_info", "l_link"}) {
    EXPECT_FALSE(accessible(window.findChild<QWidget*>(QString::fromLatin1(object)),
                            QAccessible::Description)
                     .isEmpty())
        << object;
  }
}

}  // namespace
