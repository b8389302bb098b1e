#include <gtest/gtest.h>

#include <QAccessible>
#include <QRegularExpression>
#include <QTest>
#include <functional>
#include <tuple>
#include <utility>
#include <vector>

#include "game/field_input.h"
#include "modal.h"
#include "screen_reader.h"
#include "shown_window.h"
#include "toolkit/label.h"
#include "toolkit/panel.h"
#include "toolkit/push_button.h"
#include "url_catcher.h"

namespace {

QString accessible(QWidget* widget, QAccessible::Text what) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
  return face == nullptr ? QStringLiteral("<none>") : face->text(what);
}

// Keys that take the keyboard to the field and its cursor to a cell.
void keyboardTo(window::MainWindow& window, int i, int j) {
  const auto key = [&](Qt::Key k, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(window.windowHandle(), k, modifiers);
  };
  if (QApplication::focusWidget() != window_input::groundOf(window)) {
    key(Qt::Key_Tab);
    key(Qt::Key_Tab);
  }
  key(Qt::Key_Home, Qt::ControlModifier);
  for (int n = 1; n < i; ++n)
    key(Qt::Key_Right);
  for (int n = 1; n < j; ++n)
    key(Qt::Key_Down);
  QCoreApplication::processEvents();
}

class AccessibilityTest : public ShownWindowTest {
 protected:
  QString nameOf(int i, int j) { return accessible(window.cell(i, j), QAccessible::Name); }
};

TEST_F(AccessibilityTest, CellsSayWhatTheyShowAsTheGameChanges) {
  // A cell still to be played says no more, as a screen reader speaks it on every step.
  EXPECT_EQ(nameOf(3, 7), QStringLiteral("Feld 3 7 verdeckt"));
  EXPECT_EQ(accessible(window.cell(3, 7), QAccessible::Description), QString());

  const auto [i, j] = find(window_input::numbered);
  const QString prefix = QStringLiteral("Feld %1 %2 ").arg(i).arg(j);
  clickCell(Qt::RightButton, i, j);
  EXPECT_EQ(nameOf(i, j), prefix + QStringLiteral("mit Ausrufezeichen markiert"));
  clickCell(Qt::RightButton, i, j);
  EXPECT_EQ(nameOf(i, j), prefix + QStringLiteral("mit Fragezeichen markiert"));
  clickCell(Qt::RightButton, i, j);
  EXPECT_EQ(nameOf(i, j), prefix + QStringLiteral("verdeckt"));
  clickCell(Qt::LeftButton, i, j);
  EXPECT_EQ(nameOf(i, j),
            prefix + QStringLiteral("aufgedeckt %1").arg(window.game().FieldContent(i, j)));

  const auto [e, f] = find(window_input::empty);
  clickCell(Qt::LeftButton, e, f);
  EXPECT_EQ(nameOf(e, f), QStringLiteral("Feld %1 %2 aufgedeckt").arg(e).arg(f));

  const auto [b, c] = find(window_input::bomb);
  const auto [d, g] = find(window_input::bomb, {b, c});
  const NextBox loss;
  clickCell(Qt::LeftButton, b, c);
  EXPECT_EQ(nameOf(b, c), QStringLiteral("Feld %1 %2 Bombe getroffen").arg(b).arg(c));
  EXPECT_EQ(nameOf(d, g), QStringLiteral("Feld %1 %2 Bombe").arg(d).arg(g));
  // From now on every cell says how the game ended, and offers no move.
  EXPECT_EQ(accessible(window.cell(3, 7), QAccessible::Description),
            QStringLiteral("Spiel verloren F2 startet ein neues Spiel"));
  EXPECT_EQ(
      QAccessible::queryAccessibleInterface(window.cell(3, 7))->actionInterface()->actionNames(),
      QStringList());
}

// What a cell says follows the game and who holds it, not its looks: a held cell is "gedrückt"
// exactly while its press lasts, whichever way the press ends.
enum class Do {
  LeftDown,
  LeftUpOn,
  LeftUpOff,
  RightClick,
  SpaceDown,
  SpaceUp,
  MKey,
  TabAway,
  Box,
  F2,
  Uncover
};
struct Step {
  Do what;
  const char* said;  // behind "Feld i j "; # stands for the cell's count
};
struct Story {
  const char* name;
  std::vector<Step> steps;
};
void PrintTo(const Story& story, std::ostream* os) {
  *os << story.name;
}

class CellStoryTest : public AccessibilityTest, public ::testing::WithParamInterface<Story> {
 protected:
  void SetUp() override {
    AccessibilityTest::SetUp();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    std::tie(i, j) = find(window_input::numbered);
    keyboardTo(window, i, j);
    ASSERT_EQ(QApplication::focusWidget(), window_input::groundOf(window));
  }
  void key(Qt::Key k, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(window.windowHandle(), k, modifiers);
  }

  void perform(Do what) {
    const QPoint cell = at(i, j);
    switch (what) {
      case Do::LeftDown:
        press(Qt::LeftButton, cell);
        break;
      case Do::LeftUpOn:
        release(Qt::LeftButton, cell);
        break;
      case Do::LeftUpOff:
        release(Qt::LeftButton, QPoint(2, 2));
        break;
      case Do::RightClick:
        click(Qt::RightButton, cell);
        break;
      case Do::SpaceDown:
        QTest::keyPress(window.windowHandle(), Qt::Key_Space);
        break;
      case Do::SpaceUp:
        QTest::keyRelease(window.windowHandle(), Qt::Key_Space);
        break;
      case Do::MKey:
        key(Qt::Key_M);
        break;
      case Do::TabAway:
        key(Qt::Key_Tab);
        break;
      case Do::Box: {
        const NextBox box([&](tk::TMessageBox&) { saidBehindTheBox = nameOf(i, j); });
        tk::showMessage(&window, QStringLiteral("offen"));
        break;
      }
      case Do::F2:
        key(Qt::Key_F2);
        break;
      case Do::Uncover:
        QAccessible::queryAccessibleInterface(window.cell(i, j))
            ->actionInterface()
            ->doAction(QStringLiteral("aufdecken"));
        QCoreApplication::processEvents();
        break;
    }
  }

  int i = 0, j = 0;
  QString saidBehindTheBox;
};

TEST_P(CellStoryTest, TheCellSaysWhatItIsAndWhetherItIsHeld) {
  for (const Step& step : GetParam().steps) {
    perform(step.what);
    const QString expected = QStringLiteral("Feld %1 %2 %3")
                                 .arg(i)
                                 .arg(j)
                                 .arg(QString::fromUtf8(step.said).replace(
                                     u'#', QString::number(window.game().FieldContent(i, j))));
    EXPECT_EQ(nameOf(i, j), expected) << "after step " << static_cast<int>(step.what);
    if (step.what == Do::Box) {
      EXPECT_EQ(saidBehindTheBox, expected);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Stories, CellStoryTest,
    ::testing::Values(Story{"RightClicksWhileTheLeftButtonHolds",
                            {{Do::LeftDown, "verdeckt und gedrückt"},
                             {Do::RightClick, "mit Ausrufezeichen markiert"},
                             {Do::RightClick, "mit Fragezeichen markiert und gedrückt"},
                             {Do::LeftUpOff, "mit Fragezeichen markiert"},
                             {Do::RightClick, "verdeckt"}}},
                      Story{"MarkedWhileHeldThenReleased",
                            {{Do::LeftDown, "verdeckt und gedrückt"},
                             {Do::RightClick, "mit Ausrufezeichen markiert"},
                             {Do::LeftUpOn, "mit Ausrufezeichen markiert"},
                             {Do::RightClick, "mit Fragezeichen markiert"},
                             {Do::RightClick, "verdeckt"}}},
                      Story{"MarkedWhileSpaceHolds",
                            {{Do::SpaceDown, "verdeckt und gedrückt"},
                             {Do::MKey, "mit Ausrufezeichen markiert"},
                             {Do::SpaceUp, "mit Ausrufezeichen markiert"},
                             {Do::MKey, "mit Fragezeichen markiert"}}},
                      Story{"ReleasedOnTheCell",
                            {{Do::LeftDown, "verdeckt und gedrückt"},
                             {Do::LeftUpOn, "aufgedeckt #"}}},
                      Story{"ABoxEndsThePress",
                            {{Do::LeftDown, "verdeckt und gedrückt"},
                             {Do::Box, "verdeckt"},
                             {Do::LeftUpOn, "verdeckt"}}},
                      Story{"ANewGameEndsThePress",
                            {{Do::SpaceDown, "verdeckt und gedrückt"},
                             {Do::F2, "verdeckt"},
                             {Do::SpaceUp, "verdeckt"}}},
                      Story{"TheFieldLosesTheKeyboard",
                            {{Do::SpaceDown, "verdeckt und gedrückt"},
                             {Do::TabAway, "verdeckt"},
                             {Do::SpaceUp, "verdeckt"}}},
                      Story{"AnActionUncovers", {{Do::Uncover, "aufgedeckt #"}}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(AccessibilityTest, LabelsAndButtonsHaveGermanNames) {
  const auto named = [&](const char* object) {
    return accessible(window.findChild<QWidget*>(QString::fromLatin1(object)), QAccessible::Name);
  };
  EXPECT_EQ(named("l1"), QStringLiteral("restliche Mienen"));
  EXPECT_EQ(named("l2"), QStringLiteral("vergangene Zeit"));
  EXPECT_EQ(named("l_bombcount"), QStringLiteral("10"));
  EXPECT_EQ(named("l_timeleft"), QStringLiteral("0"));
  EXPECT_EQ(named("fb_neu"), QStringLiteral("Neu"));
  EXPECT_EQ(named("fb_info"), QStringLiteral("Spielanleitung"));
  EXPECT_EQ(named("l_link"), QStringLiteral("quarzfinken.de"));
  EXPECT_EQ(named("ground"), QStringLiteral("Spielfeld"));
  // Read alike at every punctuation level: words and numbers alone.
  const QRegularExpression words(QStringLiteral("^[\\p{L}\\p{N}]+( [\\p{L}\\p{N}]+)*$"));
  for (const char* object :
       {"l_bombcount", "l_timeleft", "fb_neu", "fb_info", "l_link", "ground"}) {
    const QString description = accessible(window.findChild<QWidget*>(QString::fromLatin1(object)),
                                           QAccessible::Description);
    EXPECT_TRUE(words.match(description).hasMatch()) << object << ": " << description.toStdString();
  }
  for (const char* object : {"l1", "l2", "fb_neu", "fb_info", "ground"})
    EXPECT_TRUE(words.match(named(object)).hasMatch()) << object;
  QAccessibleActionInterface* actions =
      QAccessible::queryAccessibleInterface(window.cell(1, 1))->actionInterface();
  for (const QString& action : actions->actionNames()) {
    EXPECT_TRUE(words.match(actions->localizedActionDescription(action)).hasMatch())
        << action.toStdString();
  }
}

// The counter and the clock read as the numbers they show, below zero too.
TEST_F(AccessibilityTest, TheCounterAndTheClockReadAsNumbers) {
  const auto name = [&](const char* object) {
    return accessible(window.findChild<QWidget*>(QString::fromLatin1(object)), QAccessible::Name);
  };
  int marked = 0;
  for (int n = 0; n < 81 && marked < 11; ++n) {
    const int i = n % 9 + 1, j = n / 9 + 1;
    if (window.game().FieldContent(i, j) == 0) continue;
    clickCell(Qt::RightButton, i, j);
    if (++marked == 1) {
      EXPECT_EQ(name("l_bombcount"), QStringLiteral("9"));
    }
  }
  EXPECT_EQ(window.findChild<tk::TLabel*>(QStringLiteral("l_bombcount"))->caption(),
            QStringLiteral("-01"));
  EXPECT_EQ(name("l_bombcount"), QStringLiteral("minus 1"));
  emit window_input::timerOf(window)->timer();
  EXPECT_EQ(name("l_timeleft"), QStringLiteral("1"));
}

// The field is a table of 9 x 9 cells, each a button that knows its place in it.
TEST_F(AccessibilityTest, TheFieldIsATableOfItsCells) {
  QAccessibleInterface* field =
      QAccessible::queryAccessibleInterface(window_input::groundOf(window));
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->role(), QAccessible::Table);
  QAccessibleTableInterface* table = field->tableInterface();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->rowCount(), 9);
  EXPECT_EQ(table->columnCount(), 9);
  EXPECT_EQ(table->cellAt(9, 0), nullptr);
  EXPECT_EQ(table->rowDescription(6), QStringLiteral("Zeile 7"));
  for (const auto& [i, j] : {std::pair{1, 1}, std::pair{3, 7}, std::pair{9, 1}, std::pair{9, 9}}) {
    QAccessibleInterface* cell = table->cellAt(j - 1, i - 1);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->object(), window.cell(i, j));
    EXPECT_EQ(cell->role(), QAccessible::Button);
    QAccessibleTableCellInterface* place = cell->tableCellInterface();
    ASSERT_NE(place, nullptr);
    EXPECT_EQ(place->columnIndex(), i - 1);
    EXPECT_EQ(place->rowIndex(), j - 1);
    EXPECT_EQ(place->table(), field);
  }
  // Its children in reading order, row by row, as a screen reader walks them.
  ASSERT_EQ(field->childCount(), 81);
  for (int k = 0; k < 81; ++k) {
    EXPECT_EQ(field->child(k), table->cellAt(k / 9, k % 9)) << k;
    EXPECT_EQ(field->indexOfChild(table->cellAt(k / 9, k % 9)), k);
  }
  EXPECT_EQ(field->child(1)->text(QAccessible::Name), QStringLiteral("Feld 2 1 verdeckt"));
  EXPECT_EQ(field->child(81), nullptr);
}

// The two actions of a cell change the game as clicks of the two buttons do, wherever the mouse
// is. They answer at once and act from the event loop, so that a box they open does not keep the
// caller waiting.
TEST_F(AccessibilityTest, TheCellsActionsUncoverAndMarkAsClicksDo) {
  const auto act = [&](std::pair<int, int> c, const char* name) {
    QAccessibleActionInterface* actions =
        QAccessible::queryAccessibleInterface(window.cell(c.first, c.second))->actionInterface();
    ASSERT_NE(actions, nullptr);
    EXPECT_EQ(actions->actionNames(),
              (QStringList{QStringLiteral("aufdecken"), QStringLiteral("markieren")}));
    actions->doAction(QString::fromLatin1(name));
  };
  const auto counter = [&] {
    return window.findChild<tk::TLabel*>(QStringLiteral("l_bombcount"))->caption();
  };
  const auto number = find(window_input::numbered);
  const auto [i, j] = number;
  act(number, "markieren");
  EXPECT_EQ(window.cell(i, j)->caption(), QString());
  QCoreApplication::processEvents();
  EXPECT_EQ(window.cell(i, j)->caption(), QStringLiteral("!"));
  EXPECT_EQ(counter(), QStringLiteral(" 09"));
  act(number, "aufdecken");
  QCoreApplication::processEvents();
  EXPECT_EQ(window.game().FieldState(i, j), game::kMarkedBomb);
  act(number, "markieren");
  act(number, "markieren");
  act(number, "aufdecken");
  QCoreApplication::processEvents();
  EXPECT_EQ(window.game().FieldState(i, j), game::kUncovered);
  EXPECT_EQ(window.cell(i, j)->caption(), QString::number(window.game().FieldContent(i, j)));

  QString text;
  const NextBox loss([&](tk::TMessageBox& shown) { text = shown.text(); });
  act(find(window_input::bomb), "aufdecken");
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_TRUE(window.game().GameRunning());
  QCoreApplication::processEvents();
  EXPECT_EQ(text, QString::fromUtf8(game::kLossMessage));
}

// The accessible actions of the window's controls, and what doing each of them left behind.
class HeldActionTest : public AccessibilityTest {
 protected:
  QAccessibleActionInterface* actionsOf(QWidget* control) {
    return QAccessible::queryAccessibleInterface(control)->actionInterface();
  }
  QWidget* control(const char* name) {
    return window.findChild<QWidget*>(QString::fromLatin1(name));
  }
  // Marks one cell "!", so that a new deal would show, and keeps a covered numbered one.
  void SetUp() override {
    AccessibilityTest::SetUp();
    marked = find(window_input::numbered);
    clickCell(Qt::RightButton, marked.first, marked.second);
    covered = find(window_input::numbered, marked);
  }
  // Asks every control of the window to act, each by every action it might have.
  void askEveryone() {
    actionsOf(window.cell(covered.first, covered.second))->doAction(QStringLiteral("aufdecken"));
    actionsOf(window.cell(marked.first, marked.second))->doAction(QStringLiteral("markieren"));
    actionsOf(control("fb_neu"))->doAction(QAccessibleActionInterface::pressAction());
    actionsOf(control("l_link"))->doAction(QAccessibleActionInterface::pressAction());
    actionsOf(control("ground"))->doAction(QAccessibleActionInterface::setFocusAction());
  }
  void expectNothingActed() {
    EXPECT_EQ(window.game().FieldState(covered.first, covered.second), game::kCovered);
    EXPECT_EQ(window.game().FieldState(marked.first, marked.second), game::kMarkedBomb);
    EXPECT_TRUE(catcher.urls.isEmpty());
    EXPECT_NE(QApplication::focusWidget(), control("ground"));
  }

  std::pair<int, int> marked, covered;
  UrlCatcher catcher{QStringLiteral("https")};
};

// While a box is open, no control under it offers an action, and asked by name none acts; the box's
// own button still offers its press.
TEST_F(HeldActionTest, ABoxHoldsEveryActionOfTheWindow) {
  std::vector<std::pair<const char*, QStringList>> offered;
  QStringList okActions;
  const NextBox box([&](tk::TMessageBox& shown) {
    for (const char* name : {"fb_neu", "fb_info", "l_link", "ground"})
      offered.emplace_back(name, actionsOf(control(name))->actionNames());
    offered.emplace_back("the window", actionsOf(&window)->actionNames());
    offered.emplace_back("a cell",
                         actionsOf(window.cell(covered.first, covered.second))->actionNames());
    okActions = actionsOf(shown.okButton())->actionNames();
    askEveryone();
    QCoreApplication::processEvents();
  });
  tk::showMessage(&window, QStringLiteral("offen"));
  QCoreApplication::processEvents();

  for (const auto& [name, actions] : offered)
    EXPECT_EQ(actions, QStringList()) << name;
  EXPECT_TRUE(okActions.contains(QAccessibleActionInterface::pressAction()));
  expectNothingActed();
  // Once the box is gone the actions are back.
  EXPECT_TRUE(actionsOf(control("fb_info"))
                  ->actionNames()
                  .contains(QAccessibleActionInterface::pressAction()));
}

// An action answers at once and acts from the event loop, in the order asked. One that a box
// overtakes waits under it and acts once the box has closed: none that answered is lost.
TEST_F(HeldActionTest, ActionsThatABoxOvertakesActOnceItHasClosed) {
  const auto press = QAccessibleActionInterface::pressAction();
  actionsOf(window.cell(marked.first, marked.second))->doAction(QStringLiteral("markieren"));
  actionsOf(control("fb_info"))->doAction(press);
  actionsOf(control("fb_neu"))->doAction(press);
  actionsOf(control("l_link"))->doAction(press);
  bool rules = false;
  int markUnderTheBox = 0;
  {
    const NextBox box([&](tk::TMessageBox& shown) {
      QCoreApplication::processEvents();
      rules = shown.text().startsWith(QStringLiteral("Spielanleitung"));
      markUnderTheBox = window.game().FieldState(marked.first, marked.second);
      EXPECT_TRUE(catcher.urls.isEmpty());
    });
    EXPECT_TRUE(QTest::qWaitFor([&] { return box.closed(); }));
  }
  QCoreApplication::processEvents();
  EXPECT_TRUE(rules);
  EXPECT_EQ(markUnderTheBox, game::kMarkedUnsure);
  // "Neu" dealt once the rules were closed, then the link opened.
  EXPECT_EQ(window.game().FieldState(marked.first, marked.second), game::kCovered);
  EXPECT_EQ(window.game().BombsLeft(), 10);
  EXPECT_EQ(catcher.urls.size(), 1);
}

// What a screen reader finds while the keyboard plays: the cursor cell as the focused one, and the
// counter's new text.
TEST_F(AccessibilityTest, TheKeyboardsCursorIsTheFocusedCellAndTheCounterFollows) {
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  const auto focused = [&](int i, int j) {
    return QAccessible::queryAccessibleInterface(window.cell(i, j))->state().focused;
  };
  EXPECT_FALSE(focused(1, 1));
  QTest::keyClick(window.windowHandle(), Qt::Key_Tab);
  QTest::keyClick(window.windowHandle(), Qt::Key_Tab);
  EXPECT_TRUE(focused(1, 1));
  QTest::keyClick(window.windowHandle(), Qt::Key_Down);
  EXPECT_TRUE(focused(1, 2));
  EXPECT_FALSE(focused(1, 1));

  QTest::keyClick(window.windowHandle(), Qt::Key_M);
  auto* counter = window.findChild<tk::TLabel*>(QStringLiteral("l_bombcount"));
  EXPECT_EQ(QAccessible::queryAccessibleInterface(counter)->text(QAccessible::Name),
            QStringLiteral("9"));
  QTest::keyClick(window.windowHandle(), Qt::Key_Tab);
  EXPECT_FALSE(focused(1, 2));
}

// Each step of the keyboard's cursor tells a screen reader which cell has the focus now, the field
// first once it gets the keyboard; a key's move tells the cell anew, as a new accessible object,
// with what the move did as its description until the cursor moves on.
TEST_F(AccessibilityTest, TheCursorsStepsAndTheKeysMovesAreTold) {
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  using Events = std::vector<QAccessible::Event>;
  auto* counter = window.findChild<tk::TLabel*>(QStringLiteral("l_bombcount"));
  const auto key = [&](Qt::Key k) {
    QTest::keyClick(window.windowHandle(), k);
    QCoreApplication::processEvents();
  };
  const auto description = [&](int i, int j) {
    return accessible(window.cell(i, j), QAccessible::Description);
  };
  const auto id = [&](int i, int j) {
    return QAccessible::uniqueId(QAccessible::queryAccessibleInterface(window.cell(i, j)));
  };
  const ScreenReader reader;
  key(Qt::Key_Tab);
  key(Qt::Key_Tab);
  EXPECT_EQ(reader.toldOf(window.cell(1, 1)), Events{QAccessible::Focus});
  EXPECT_EQ(reader.toldOf(window_input::groundOf(window)), Events{QAccessible::Focus});
  key(Qt::Key_Right);
  EXPECT_EQ(reader.toldOf(window.cell(2, 1)), Events{QAccessible::Focus});
  EXPECT_EQ(reader.toldOf(counter), Events{});
  const QAccessible::Id before = id(2, 1);
  key(Qt::Key_M);
  // The mark's new name comes with the new object; no name change is told for it after. Then the
  // counter, as a notice.
  EXPECT_EQ(reader.toldOf(window.cell(2, 1)), (Events{QAccessible::Focus, QAccessible::Focus}));
  EXPECT_NE(id(2, 1), before);
  EXPECT_GT(reader.lastPlaceOfNews(), reader.lastPlaceOf(window.cell(2, 1), QAccessible::Focus));
  EXPECT_EQ(reader.lastNews(), QStringLiteral("restliche Mienen 9"));
  EXPECT_EQ(reader.toldOf(counter), Events{QAccessible::NameChanged});
  key(Qt::Key_S);
  EXPECT_EQ(reader.lastNews(), QStringLiteral("restliche Mienen 9 und vergangene Zeit 0"));
  EXPECT_EQ(description(2, 1), QString());
  EXPECT_EQ(reader.toldOf(window.cell(3, 1)), Events{});
}

// Space tells how many cells an empty one opened; a number says what it is by its name and its
// meaning by its description. The cursor cell comes as a new object with the focus, then the
// notice, and nothing for the other cells the fill opened: the field is a table, which tells
// AT-SPI that it manages its cells, so that a screen reader reads them afresh, and a burst of
// their name changes would only make Orca drop the news behind it.
TEST_F(AccessibilityTest, SpaceTellsWhatTheCellOpened) {
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  const auto [i, j] = find(window_input::empty);
  keyboardTo(window, i, j);
  QTest::keyPress(window.windowHandle(), Qt::Key_Space);
  QCoreApplication::processEvents();
  const ScreenReader reader;
  QTest::keyRelease(window.windowHandle(), Qt::Key_Space);
  QCoreApplication::processEvents();
  const int focus = reader.placeOf(window.cell(i, j), QAccessible::Focus);
  ASSERT_GE(focus, 0);
  EXPECT_GT(reader.placeOfNews(), focus);
  int opened = 0;
  for (int a = 1; a <= 9; ++a) {
    for (int b = 1; b <= 9; ++b) {
      if (window.game().FieldState(a, b) != game::kUncovered) continue;
      ++opened;
      if (a == i && b == j) continue;
      EXPECT_EQ(reader.toldOf(window.cell(a, b)), std::vector<QAccessible::Event>{})
          << a << "," << b;
    }
  }
  ASSERT_GT(opened, 1);
  EXPECT_EQ(reader.toldOf(window.cell(i, j)), std::vector{QAccessible::Focus});
  EXPECT_TRUE(
      reader.lastNews().startsWith(QStringLiteral("%1 Felder geöffnet Zeile ").arg(opened)));
}

// The window is a frame, the captions label what they name, and the web link is a link whose
// action opens the address as a click does, from the event loop.
TEST_F(AccessibilityTest, FrameLabelsAndLink) {
  const auto face = [&](const char* name) {
    return QAccessible::queryAccessibleInterface(
        window.findChild<QWidget*>(QString::fromLatin1(name)));
  };
  EXPECT_EQ(QAccessible::queryAccessibleInterface(&window)->role(), QAccessible::Window);
  for (const auto& [caption, value] :
       {std::pair{"l1", "l_bombcount"}, std::pair{"l2", "l_timeleft"}}) {
    EXPECT_EQ(face(caption)->role(), QAccessible::StaticText);
    EXPECT_EQ(face(value)->role(), QAccessible::StaticText);
    const auto labelledBy = face(value)->relations(QAccessible::Label);
    ASSERT_EQ(labelledBy.size(), 1) << value;
    EXPECT_EQ(labelledBy[0].first, face(caption));
    const auto labelFor = face(caption)->relations(QAccessible::Labelled);
    ASSERT_EQ(labelFor.size(), 1) << caption;
    EXPECT_EQ(labelFor[0].first, face(value));
  }

  QAccessibleInterface* link = face("l_link");
  EXPECT_EQ(link->role(), QAccessible::Link);
  ASSERT_NE(link->actionInterface(), nullptr);
  ASSERT_TRUE(
      link->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
  UrlCatcher catcher(QStringLiteral("https"));
  link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_TRUE(catcher.urls.isEmpty());
  QCoreApplication::processEvents();
  EXPECT_EQ(catcher.urls, QList<QUrl>{QUrl(QStringLiteral("https://quarzfinken.de"))});
}

// The mouse and the cells' actions tell what a move changed beyond its cell as the keyboard's
// Space does: the counter after a mark, and a fill's cells and the "!" it gave back; a number that
// opened alone tells nothing more than its own name.
TEST_F(AccessibilityTest, EveryWayOfPlayingTellsWhatAMoveChanged) {
  const auto byMouse = [&](int i, int j, bool uncover) {
    clickCell(uncover ? Qt::LeftButton : Qt::RightButton, i, j);
  };
  const auto byAction = [&](int i, int j, bool uncover) {
    QAccessible::queryAccessibleInterface(window.cell(i, j))
        ->actionInterface()
        ->doAction(uncover ? QStringLiteral("aufdecken") : QStringLiteral("markieren"));
    QCoreApplication::processEvents();
  };
  for (const auto& [way, play] :
       {std::pair<const char*, std::function<void(int, int, bool)>>{"mouse", byMouse},
        std::pair<const char*, std::function<void(int, int, bool)>>{"action", byAction}}) {
    window_input::deal(window);
    const auto [e, f] = find(window_input::empty);
    const int g = e < 9 ? e + 1 : e - 1;
    const auto [n, m] = window_input::findCell(window, window_input::numbered, {g, f});
    const ScreenReader listener;

    play(n, m, true);
    EXPECT_EQ(listener.news(), QStringList()) << way;
    play(g, f, false);
    EXPECT_EQ(listener.news(), QStringList{QStringLiteral("restliche Mienen 9")}) << way;
    play(e, f, true);
    ASSERT_EQ(listener.news().size(), 2) << way;
    EXPECT_TRUE(listener.news()[1].startsWith(
        QStringLiteral("%1 Felder geöffnet und restliche Mienen 10 Zeile ")
            .arg(window.game().uncoveredCells() - 1)))
        << way << ": " << listener.news()[1].toStdString();
  }
}

// A new game after a loss changes most cells at once, and tells it in a few events: the cursor
// cell, whose name changed, as a new object with the focus, then the news. A screen reader that
// thins out a burst of events at a focus keeps the news, and after flashing it on a braille
// display shows the cursor cell as it is now.
TEST_F(AccessibilityTest, ANewGameIsToldByTheCursorCellThenTheNews) {
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  const auto [i, j] = find(window_input::bomb);
  keyboardTo(window, i, j);
  {
    const NextBox loss;
    QTest::keyClick(window.windowHandle(), Qt::Key_Space);
  }
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return QApplication::focusWidget() == window_input::groundOf(window); }));
  QCoreApplication::processEvents();
  ASSERT_EQ(nameOf(i, j), QStringLiteral("Feld %1 %2 Bombe getroffen").arg(i).arg(j));
  const auto id = [&] {
    return QAccessible::uniqueId(QAccessible::queryAccessibleInterface(window.cell(i, j)));
  };
  const QAccessible::Id before = id();
  const ScreenReader reader;
  QTest::keyClick(window.windowHandle(), Qt::Key_F2);

  EXPECT_NE(id(), before);
  EXPECT_EQ(reader.toldOf(window.cell(i, j)), std::vector{QAccessible::Focus});
  EXPECT_GT(reader.placeOfNews(), reader.placeOf(window.cell(i, j), QAccessible::Focus));
  EXPECT_EQ(reader.lastNews(), QStringLiteral("Neues Spiel"));
  EXPECT_LT(reader.count(), 10);
}

// A mark on a cell that cannot be marked changes nothing: M, a right click and the action
// "markieren" tell what the cell is instead, not the counter. The cursor cell says it anew, the
// others as news.
TEST_F(AccessibilityTest, AMarkOnAnUncoveredCellTellsWhatTheCellIs) {
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  const auto [i, j] = find(window_input::numbered);
  clickCell(Qt::LeftButton, i, j);
  const QString said = QStringLiteral("Feld %1 %2 aufgedeckt %3")
                           .arg(i)
                           .arg(j)
                           .arg(window.game().FieldContent(i, j));
  ASSERT_EQ(nameOf(i, j), said);
  const ScreenReader listener;
  clickCell(Qt::RightButton, i, j);
  EXPECT_EQ(listener.news(), QStringList{said});
  QAccessible::queryAccessibleInterface(window.cell(i, j))
      ->actionInterface()
      ->doAction(QStringLiteral("markieren"));
  QCoreApplication::processEvents();
  EXPECT_EQ(listener.news(), (QStringList{said, said}));

  keyboardTo(window, i, j);
  const QStringList before = listener.news();
  const ScreenReader reader;
  QTest::keyClick(window.windowHandle(), Qt::Key_M);
  EXPECT_EQ(reader.toldOf(window.cell(i, j)), std::vector{QAccessible::Focus});
  EXPECT_EQ(listener.news(), before);
  EXPECT_EQ(window.game().BombsLeft(), 10);
}

// A box gives a screen reader its text without what a voice would read out by name.
TEST_F(AccessibilityTest, TheLossBoxIsReadWithoutQuotes) {
  QString spoken;
  const NextBox loss([&](tk::TMessageBox& box) { spoken = box.accessibleDescription(); });
  const auto [i, j] = find(window_input::bomb);
  clickCell(Qt::LeftButton, i, j);
  EXPECT_EQ(spoken, QStringLiteral(
                        "Dieses Feld war vermient! Klicken Sie auf Neu für ein weiteres Spiel."));
}

}  // namespace
