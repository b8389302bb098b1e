/*
 * Drives a game through its input layer with a long seeded stream of presses, releases, ticks and
 * new games, and checks it after every event. Each pass copies the cell states, performs one event
 * and compares board, captions, counter, clock and outcome with that copy and with values tallied
 * here. The fake window draws from the same generator that picks the events, so one seed fixes
 * both the boards and the moves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>

#include "fake_window.h"
#include "game/field_input.h"
#include "game/formats.h"

namespace {

using common::MouseButton;

// Deals from a seeded generator instead of a script.
class RandomWindow : public FakeWindow {
 public:
  // The generator is held by reference and must outlive the window; each draw for a board also
  // moves on the sequence of events.
  explicit RandomWindow(std::mt19937& random) : random_(random) {}
  int drawBelowNine() override { return std::uniform_int_distribution<int>(0, 8)(random_); }

 private:
  std::mt19937& random_;
};

// Only an unset variable gives the fallback; a set one without a leading number reads as 0.
int fromEnvironment(const char* name, int fallback) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::atoi(value) : fallback;
}

// Marks and covers are decided before the content is looked at. A covered cell and an uncovered
// one with content 0 share the empty caption, so the caption alone does not tell them apart.
std::string expectedCaption(const game::Game& game, int i, int j) {
  switch (game.FieldState(i, j)) {
    case game::kCovered:
      return "";
    case game::kMarkedBomb:
      return "!";
    case game::kMarkedUnsure:
      return "?";
    default: {
      const int content = game.FieldContent(i, j);
      if (content == game::kBomb) return "X";
      return content == 0 ? "" : std::to_string(content);
    }
  }
}

// The bombs around a cell, counted here rather than by the game under test.
int bombsAround(const game::Game& game, int i, int j) {
  int bombs = 0;
  // Clamping to 1..9 keeps the scan on the board: cell 1,1 visits rows and columns 1 to 2, which
  // leaves three neighbours once the cell itself is skipped.
  for (int a = std::max(1, i - 1); a <= std::min(9, i + 1); ++a) {
    for (int b = std::max(1, j - 1); b <= std::min(9, j + 1); ++b) {
      if ((a != i || b != j) && game.FieldContent(a, b) == game::kBomb) ++bombs;
    }
  }
  return bombs;
}

// Plays random presses, releases, ticks and new games, and checks the shared state after each.
TEST(RandomPlay, KeepsTheStateConsistentAfterEveryEvent) {
  const auto seed = static_cast<unsigned>(fromEnvironment("QUARZFINK_SEED", 20261215));
  // The number of events does not touch the generator, so a longer or shorter run with the same
  // seed begins with the same events.
  const int events = fromEnvironment("QUARZFINK_RANDOM_EVENTS", 200000);
  SCOPED_TRACE("replay with QUARZFINK_SEED=" + std::to_string(seed));
  std::cout << "random play: seed " << seed << ", " << events << " events\n";

  std::mt19937 random(seed);
  RandomWindow window(random);
  game::Game game(window);
  game::FieldInput input(game, game, window);
  // The bounds are inclusive, hence below - 1; below must be at least 1.
  const auto pick = [&](int below) {
    return std::uniform_int_distribution<int>(0, below - 1)(random);
  };

  game.fb_neuClick();
  // Entries from the opening new game must not pass for a mark change further down.
  window.log.clear();
  bool counterWritten = false;
  bool careful = false;
  std::int64_t ticks = 0;
  int wins = 0, losses = 0, swallowedInAll = 0;
  for (int event = 0; event < events; ++event) {
    // The states before the event, to tell afterwards which cells it changed.
    game::FieldGrid<int> before;
    for (int a = 1; a <= 9; ++a) {
      for (int b = 1; b <= 9; ++b)
        before(a, b) = game.FieldState(a, b);
    }
    const size_t messagesBefore = window.messages.size();
    const bool runningBefore = game.GameRunning();
    const int i = pick(9) + 1;
    const int j = pick(9) + 1;
    const MouseButton button = std::array{MouseButton::Left, MouseButton::Right,
                                          MouseButton::Middle}[static_cast<size_t>(pick(3))];
    // Mostly on the cell, sometimes on another cell or on none.
    window.pointer = pick(4) != 0 ? std::pair{i, j} : std::pair{pick(10), pick(10)};

    // In careful games most moves are those of a player who knows the board, so games are won too.
    const int kind = pick(100);
    // Wild games split 100 into 35 presses, 35 releases, 20 informed moves, 9 ticks and 1 new
    // game; careful ones into 3, 3, 84, 9 and 1.
    const int wild = careful ? 3 : 35;
    bool newGame = false;
    if (kind < wild) {
      input.FieldMouseDown(i, j, button);
    } else if (kind < 2 * wild) {
      input.FieldMouseUp(i, j, button);
    } else if (kind < 90) {
      if (game.FieldContent(i, j) == game::kBomb) {
        if (game.FieldState(i, j) != game::kMarkedBomb)
          input.FieldMouseDown(i, j, MouseButton::Right);
      } else {
        // The pointer may have been put elsewhere above, so it is brought back for a full click on
        // this cell.
        window.pointer = {i, j};
        input.FieldMouseDown(i, j, MouseButton::Left);
        input.FieldMouseUp(i, j, MouseButton::Left);
      }
    } else if (kind < 99) {
      // A tick is delivered, and counted, only while the window's timer is on.
      if (window.timerOn) {
        game.timerTimer();
        ++ticks;
      }
    } else {
      game.fb_neuClick();
      newGame = true;
      ticks = 0;
      careful = pick(2) == 0;
      window.log.clear();
    }

    int bombs = 0, bangs = 0, uncovered = 0;
    for (int a = 1; a <= 9; ++a) {
      for (int b = 1; b <= 9; ++b) {
        const int state = game.FieldState(a, b);
        ASSERT_TRUE(state == 0 || state == 1 || state == 2 || state == -1) << "event " << event;
        // A new game covers the board again, so the comparison with the earlier states is skipped
        // for it.
        if (!newGame) {
          if (before(a, b) == game::kUncovered) {
            ASSERT_EQ(state, game::kUncovered) << "event " << event;
          }
          if (before(a, b) == game::kMarkedBomb && state == game::kUncovered) ++swallowedInAll;
        }
        // Counts marks whether or not a bomb lies beneath, as the counter does: three marks expect
        // 7.
        bangs += state == game::kMarkedBomb ? 1 : 0;
        uncovered += state == game::kUncovered ? 1 : 0;
        if (game.FieldContent(a, b) == game::kBomb) {
          ++bombs;
        } else {
          ASSERT_EQ(game.FieldContent(a, b), bombsAround(game, a, b)) << "event " << event;
        }
        ASSERT_EQ(window.cells(a, b).caption, expectedCaption(game, a, b))
            << "event " << event << " cell " << a << "," << b;
      }
    }
    ASSERT_EQ(bombs, 10) << "event " << event;
    // " 10" from a new game until a mark change writes the counter in its format.
    for (const std::string& entry : window.log)
      counterWritten |= entry.rfind("counter", 0) == 0;
    // Emptied once read, so that the next pass sees only its own entries.
    window.log.clear();
    if (newGame) counterWritten = false;
    ASSERT_EQ(window.bombCount, counterWritten ? game::counterText(10 - bangs) : " 10")
        << "event " << event;
    ASSERT_EQ(window.bombCountShown, counterWritten ? 10 - bangs : 10) << "event " << event;
    ASSERT_EQ(window.time, game::clockText(ticks)) << "event " << event;
    ASSERT_EQ(window.timeShown, ticks) << "event " << event;
    ASSERT_EQ(game.seconds(), ticks) << "event " << event;
    // A game's end is recognised by a new message, and any text but the win message counts as a
    // loss.
    const bool ended = window.messages.size() > messagesBefore;
    if (ended) ++(window.messages.back() == game::kWinMessage ? wins : losses);
    if (newGame) {
      ASSERT_EQ(game.outcome(), game::Outcome::Running);
    } else if (ended) {
      ASSERT_EQ(game.outcome(), window.messages.back() == game::kWinMessage ? game::Outcome::Won
                                                                            : game::Outcome::Lost)
          << "event " << event;
    } else {
      ASSERT_EQ(game.GameRunning(), runningBefore) << "event " << event;
    }
    // Only a click uncovers (a fill follows one), and the first click starts the clock.
    ASSERT_EQ(game.ClockStarted(), uncovered > 0) << "event " << event;
    ASSERT_EQ(window.timerOn, game.GameRunning() && game.ClockStarted()) << "event " << event;
  }
  std::cout << "random play: " << wins << " wins, " << losses << " losses, " << swallowedInAll
            << " marks swallowed by a fill\n";
  // Both ends of a game were reached, so the checks above ran through wins and losses alike.
  EXPECT_GT(wins, 0);
  // A run of only a few events may reach neither end and then fails here.
  EXPECT_GT(losses, 0);
}

}  // namespace
