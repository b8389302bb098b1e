// Plays one scripted session through the real window, headless: marks, a won game, a lost game,
// the help box, the pointer over the link and new games, then ends as a player's session ends.
// Run under valgrind by scripts/valgrind-game; exits non-zero if the game did not go as scripted.

#include <QApplication>
#include <QTest>
#include <cstdio>

#include "modal.h"
#include "toolkit/application.h"
#include "toolkit/panel.h"
#include "window/main_window.h"
#include "window_input.h"

namespace {

class Player {
 public:
  explicit Player(window::MainWindow& window) : window_(window) {}

  void click(Qt::MouseButton button, int i, int j) {
    window_input::clickCell(window_, button, i, j);
  }

  template <typename Wanted>
  void clickEvery(Qt::MouseButton button, Wanted wanted) {
    for (int i = 1; i <= 9; ++i) {
      for (int j = 1; j <= 9; ++j) {
        if (wanted(window_.game().FieldContent(i, j), window_.game().FieldState(i, j))) {
          click(button, i, j);
        }
      }
    }
  }

 private:
  window::MainWindow& window_;
};

bool expect(bool condition, const char* what) {
  if (!condition) std::fprintf(stderr, "scripted game: %s\n", what);
  return condition;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  tk::initializeApplication();
  bool ok = true;
  {
    window::MainWindow window;
    window.show();
    Player player(window);

    player.click(Qt::RightButton, 5, 5);
    player.click(Qt::RightButton, 5, 5);
    player.click(Qt::RightButton, 5, 5);

    bool won = false;
    player.clickEvery(Qt::LeftButton, [](int content, int state) {
      return content != game::kBomb && state != game::kUncovered;
    });
    const NextBox winBox(
        [&](tk::TMessageBox& shown) { won = shown.text().startsWith(u"Glückwunsch"); });
    player.clickEvery(Qt::RightButton, [](int content, int state) {
      return content == game::kBomb && state != game::kMarkedBomb;
    });
    ok = expect(won, "no win") && ok;

    window_input::deal(window);
    bool lost = false;
    const NextBox lossBox(
        [&](tk::TMessageBox& shown) { lost = shown.text().startsWith(u"Dieses Feld"); });
    for (int i = 1; i <= 9 && !lost; ++i) {
      for (int j = 1; j <= 9 && !lost; ++j) {
        if (window.game().FieldContent(i, j) == game::kBomb) player.click(Qt::LeftButton, i, j);
      }
    }
    ok = expect(lost, "no loss") && ok;

    window_input::deal(window);
    const NextBox helpBox;
    window.findChild<QAbstractButton*>(QStringLiteral("fb_info"))->click();
    const QWidget* link = window.findChild<QWidget*>(QStringLiteral("l_link"));
    window_input::moveTo(window, link->mapTo(&window, link->rect().center()));
    window_input::moveTo(window, QPoint(2, 2));
  }
  return ok ? 0 : 1;
}
