#include "window/cell_description.h"
#include "window/field_keys.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QStringList>
#include <utility>
#include <vector>

#include "game/board_setup.h"
#include "game/fake_window.h"
#include "game/field_input.h"
#include "qt_print.h"
#include "window/help_text.h"

namespace {

using common::MouseButton;

// Bombs in the top-left corner, (1, 1) to (3, 1) and (1, 2) to (3, 2), and four far off: a click
// on (9, 9) opens everything but them and the row under them.
constexpr Board kCornerBoard = {
    "***......", "***......", ".........", ".........", ".........",
    ".........", ".........", ".........", "*...*.*.*",
};

class NeighboursTest : public ::testing::Test {
 protected:
  FakeWindow window;
  game::Game game{window};
  game::FieldInput input{game, game, window};

  void SetUp() override { deal(game, window, kCornerBoard); }
  void click(int i, int j, MouseButton button) {
    window.pointer = {i, j};
    input.FieldMouseDown(i, j, button);
    input.FieldMouseUp(i, j, button);
  }
};

TEST_F(NeighboursTest, GroupsWhatLiesAroundByWhatItShows) {
  click(5, 4, MouseButton::Left);
  ASSERT_EQ(game.FieldState(2, 3), game::kUncovered);
  click(1, 2, MouseButton::Right);  // "!"
  click(3, 2, MouseButton::Right);
  click(3, 2, MouseButton::Right);  // "?"

  struct Case {
    int i, j;
    const char* told;
  } const cases[] = {
      {2, 3,
       "oben verdeckt oben links mit Ausrufezeichen markiert oben rechts mit Fragezeichen "
       "markiert rechts und links eine 2 unten rechts und unten und unten links leer"},
      {5, 4,
       "oben links eine 1 oben und oben rechts und rechts und unten rechts und unten und unten "
       "links und links leer"},
      // A corner has three neighbours.
      {1, 1, "rechts und unten rechts verdeckt unten mit Ausrufezeichen markiert"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(window::describeNeighbours(game, c.i, c.j), QString::fromUtf8(c.told))
        << c.i << "," << c.j;
  }
}

TEST_F(NeighboursTest, AfterALossTheBombsAreToldAsBombs) {
  click(5, 4, MouseButton::Left);
  click(1, 1, MouseButton::Left);
  ASSERT_EQ(game.outcome(), game::Outcome::Lost);
  EXPECT_EQ(window::describeNeighbours(game, 1, 3),
            QStringLiteral("rechts eine 3 unten rechts und unten leer oben und oben rechts Bombe"));
}

// A wall of bombs shuts the top-left corner off from the rest of the field.
constexpr Board kWallBoard = {
    "...*.....", "...*.....", "****.....", ".........", ".........",
    ".........", ".........", ".........", "*...*.*.*",
};

class OpenedTest : public NeighboursTest {
 protected:
  void SetUp() override { deal(game, window, kWallBoard); }
};

// Row by row, in column order; neighbours that show the same are one run; a cell open before the
// move is not told again, and a bomb between two cells parts their runs.
TEST_F(OpenedTest, TellsTheCellsAMoveOpenedRowByRow) {
  struct Case {
    std::vector<std::pair<int, int>> before;
    int i, j;
    const char* told;
  } const cases[] = {
      {{},
       1,
       1,
       "Zeile 1 Spalten 1 und 2 leer Spalte 3 zeigt 2 Zeile 2 Spalte 1 zeigt 2 Spalte 2 "
       "zeigt 3"},
      {{}, 5, 1, "Zeile 1 Spalte 5 zeigt 2"},
      {{{5, 1}},
       9,
       1,
       "Zeile 1 Spalten 6 bis 9 leer Zeile 2 Spalte 5 zeigt 3 Spalten 6 bis 9 leer Zeile 3 Spalte "
       "5 zeigt 2 Spalten 6 bis 9 leer Zeile 4 Spalte 1 zeigt 2 Spalten 2 und 3 zeigen 3 Spalte 4 "
       "zeigt 2 Spalte 5 zeigt 1 Spalten 6 bis 9 leer Zeile 5 Spalten 1 bis 9 leer Zeile 6 Spalten "
       "1 bis 9 leer Zeile 7 Spalten 1 bis 9 leer Zeile 8 Spalten 1 und 2 zeigen 1 Spalte 3 leer "
       "Spalten 4 und 5 zeigen 1 Spalte 6 zeigt 2 Spalte 7 zeigt 1 Spalte 8 zeigt 2 Spalte 9 zeigt "
       "1 Zeile 9 Spalte 2 zeigt 1 Spalte 3 leer Spalte 4 zeigt 1"},
  };
  for (const Case& c : cases) {
    deal(game, window, kWallBoard);
    for (const auto& [i, j] : c.before)
      click(i, j, MouseButton::Left);
    const game::FieldGrid<bool> before = window::openCells(game);
    click(c.i, c.j, MouseButton::Left);
    EXPECT_EQ(window::describeOpened(game, before), QString::fromUtf8(c.told)) << c.i << "," << c.j;
  }
}

// Every text a screen reader is told of the field is words and numbers between single blanks,
// whatever the game shows: a voice reads punctuation aloud at some of its levels and drops it at
// others, and would drop the marks' "!" and "?" with it.
TEST_F(NeighboursTest, EveryTextIsWordsAndNumbers) {
  const QRegularExpression words(QStringLiteral("^[\\p{L}\\p{N}]+( [\\p{L}\\p{N}]+)*$"));
  QStringList told{window::describeKeys()};
  const auto tellAll = [&] {
    for (int i = 1; i <= 9; ++i) {
      for (int j = 1; j <= 9; ++j) {
        const window::CellDescription said = window::describeCell(game, i, j);
        told << said.name << window::describeNeighbours(game, i, j);
        if (!said.description.isEmpty()) told << said.description;
      }
    }
    told << window::describeStatus(game);
    if (!game.GameRunning()) told << window::describeOutcome(game);
  };
  tellAll();
  // Held, marked with both marks, more "!" than bombs, a fill, a loss.
  window.pointer = {5, 4};
  input.FieldMouseDown(5, 4, MouseButton::Left);
  click(9, 5, MouseButton::Right);
  click(9, 5, MouseButton::Right);
  tellAll();
  for (int i = 1; i <= 9; ++i) {
    for (int j = 4; j <= 5; ++j)
      click(i, j, MouseButton::Right);
  }
  tellAll();
  const game::FieldGrid<bool> before = window::openCells(game);
  window.pointer = {0, 0};
  input.FieldMouseUp(5, 4, MouseButton::Left);
  click(5, 7, MouseButton::Left);
  told << window::describeOpened(game, before);
  tellAll();
  click(1, 1, MouseButton::Left);
  ASSERT_EQ(game.outcome(), game::Outcome::Lost);
  tellAll();
  // A win.
  deal(game, window, kCornerBoard);
  for (int i = 1; i <= 9; ++i) {
    for (int j = 1; j <= 9; ++j)
      click(i, j, game.FieldContent(i, j) == game::kBomb ? MouseButton::Right : MouseButton::Left);
  }
  ASSERT_EQ(game.outcome(), game::Outcome::Won);
  tellAll();

  for (const QString& text : told)
    EXPECT_TRUE(words.match(text).hasMatch()) << text.toStdString();
  EXPECT_TRUE(told.contains(QStringLiteral("restliche Mienen minus 7 und vergangene Zeit 0")));
}

// A box's text keeps its sentences for the ear, but for what a voice would read out by name: the
// quoted marks are named, other quotes, the colons that end a phrase and the line of dashes go.
TEST(ForTheEar, NamesTheMarksAndDropsWhatAVoiceReadsAsCharacters) {
  EXPECT_EQ(
      window::forTheEar(QString::fromUtf8(game::kLossMessage)),
      QStringLiteral("Dieses Feld war vermient! Klicken Sie auf Neu für ein weiteres Spiel."));
  EXPECT_EQ(window::forTheEar(QString::fromUtf8(game::kWinMessage)),
            QString::fromUtf8(game::kWinMessage));
  const QString help = window::forTheEar(QString::fromUtf8(window::kHelpText));
  EXPECT_TRUE(help.startsWith(QStringLiteral("Spielanleitung\n\nVersuchen Sie ")))
      << help.toStdString();
  for (const char* kept : {"alle 10 Mienen mit einem Ausrufezeichen zu markieren.",
                           "das Feld mit einem Fragezeichen markieren.",
                           "Viel Spaß beim Suchen\n\n\nQuarzfink v1.0 von den Quarzfinken"}) {
    EXPECT_TRUE(help.contains(QString::fromUtf8(kept))) << kept << "\n" << help.toStdString();
  }
  for (const QChar gone : {u'"', u':', u'-', u'\r'})
    EXPECT_FALSE(help.contains(gone)) << help.toStdString();
}

}  // namespace
