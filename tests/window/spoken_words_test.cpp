// Everything the window tells a screen reader of the field is words and numbers between single
// blanks, whatever the game shows: a voice reads punctuation aloud at some of its levels and drops
// it at others, and would drop the marks' "!" and "?" with it. What is checked is what a listener
// gets, gathered while a game is played through all it can say: no list of texts kept by hand.

#include <gtest/gtest.h>
#include <QAccessible>
#include <QApplication>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <algorithm>
#include <utility>
#include <vector>

#include "game/field_grid.h"
#include "game/game.h"
#include "modal.h"
#include "screen_reader.h"
#include "shown_window.h"
#include "toolkit/label.h"
#include "toolkit/panel.h"

namespace {

class SpokenWordsTest : public ShownWindowTest {
 protected:
  void SetUp() override {
    ShownWindowTest::SetUp();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  }

  void key(Qt::Key k, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(window.windowHandle(), k, modifiers);
    QCoreApplication::processEvents();
  }

  // What a screen reader reads of the field now: the table, each cell, the counter and the clock.
  void readAll() {
    QAccessibleInterface* table =
        QAccessible::queryAccessibleInterface(window_input::groundOf(window));
    keep(table);
    for (int k = 0; k < table->childCount(); ++k)
      keep(table->child(k));
    for (const char* label : {"l_bombcount", "l_timeleft"})
      keep(QAccessible::queryAccessibleInterface(
          window.findChild<tk::TLabel*>(QString::fromLatin1(label))));
  }

  // Every text, the news among them.
  QSet<QString> told() const {
    QSet<QString> all = read_;
    for (const QString& news : reader.news())
      all.insert(news);
    return all;
  }

  bool toldSomething(const QString& part) const {
    const QSet<QString> all = told();
    return std::any_of(all.begin(), all.end(), [&](const QString& t) { return t.contains(part); });
  }

  // After a box, the keyboard back on the field.
  void backOnTheField() {
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return QApplication::focusWidget() == window_input::groundOf(window); }));
  }

  const ScreenReader reader;

 private:
  void keep(QAccessibleInterface* object) {
    for (const QAccessible::Text what : {QAccessible::Name, QAccessible::Description}) {
      const QString text = object->text(what);
      if (!text.isEmpty()) read_.insert(text);
    }
  }

  QSet<QString> read_;
};

TEST_F(SpokenWordsTest, EverythingToldOfTheFieldIsWordsAndNumbers) {
  // The keys, the edge, no cell to jump to, and what the keys ask for on a fresh field.
  key(Qt::Key_Tab);
  key(Qt::Key_Tab);
  key(Qt::Key_Left);
  key(Qt::Key_Left, Qt::ShiftModifier);
  for (const Qt::Key asked : {Qt::Key_H, Qt::Key_N, Qt::Key_S})
    key(asked);
  readAll();

  // Both marks, more "!" than bombs, and a cell held down (the right button then goes to it).
  std::vector<std::pair<int, int>> covered;
  game::forEachCell([&](int i, int j) {
    if (window.game().FieldContent(i, j) != game::kBomb) covered.emplace_back(i, j);
  });
  ASSERT_GT(covered.size(), 13u);
  clickCell(Qt::RightButton, covered[1].first, covered[1].second);
  clickCell(Qt::RightButton, covered[1].first, covered[1].second);
  for (std::size_t k = 2; k < 14; ++k)
    clickCell(Qt::RightButton, covered[k].first, covered[k].second);
  key(Qt::Key_S);
  press(Qt::LeftButton, at(covered[0].first, covered[0].second));
  readAll();
  release(Qt::LeftButton, QPoint(1, 1));

  // On a new deal, a fill that gives a "!" back.
  window_input::deal(window);
  const auto [e, f] = find(window_input::empty);
  const int g = e < 9 ? e + 1 : e - 1;
  clickCell(Qt::RightButton, g, f);
  readAll();
  clickCell(Qt::LeftButton, e, f);
  readAll();

  // A loss, and what every key and cell says after it.
  const auto [bi, bj] = find(window_input::bomb);
  {
    const NextBox loss;
    clickCell(Qt::LeftButton, bi, bj);
  }
  backOnTheField();
  for (const Qt::Key asked : {Qt::Key_S, Qt::Key_N, Qt::Key_M, Qt::Key_Space})
    key(asked);
  readAll();

  // A new game, and a win.
  key(Qt::Key_F2);
  readAll();
  {
    const NextBox win;
    game::forEachCell([&](int i, int j) {
      if (!window.game().GameRunning()) return;
      const bool bomb = window.game().FieldContent(i, j) == game::kBomb;
      if (bomb || window.game().FieldState(i, j) != game::kUncovered)
        clickCell(bomb ? Qt::RightButton : Qt::LeftButton, i, j);
    });
  }
  backOnTheField();
  key(Qt::Key_S);
  readAll();

  const QRegularExpression words(QStringLiteral("^[\\p{L}\\p{N}]+( [\\p{L}\\p{N}]+)*$"));
  for (const QString& text : told())
    EXPECT_TRUE(words.match(text).hasMatch()) << text.toStdString();
  // The play above reached what it set out to.
  for (const char* part : {"Pfeiltasten", "Rand", "kein verdecktes Feld links",
                           "restliche Mienen minus", "Felder geöffnet und restliche Mienen",
                           "Spiel verloren", "Neues Spiel", "Spiel gewonnen"}) {
    EXPECT_TRUE(toldSomething(QString::fromUtf8(part))) << part;
  }
}

}  // namespace
