/*
 * Builds the objects behind the window and connects the controls' signals to them. Mouse events on
 * a cell go to the field input, which is constructed over the play object, while new games go to
 * the play object directly. The play object makes its moves on the game, and the game shows them
 * through the view.
 */
#include "window/main_window.h"

#include <QKeySequence>
#include <QShortcut>
#include <QString>

#include "controls/flat_button.h"
#include "game/field_grid.h"
#include "game/field_input.h"
#include "game/game.h"
#include "toolkit/application.h"
#include "toolkit/message_box.h"
#include "toolkit/mouse_router.h"
#include "toolkit/panel.h"
#include "toolkit/timer.h"
#include "window/cell_description.h"
#include "window/field_accessible.h"
#include "window/field_cells.h"
#include "window/field_keyboard.h"
#include "window/field_keys.h"
#include "window/field_play.h"
#include "window/field_touch.h"
#include "window/game_view.h"
#include "window/help_text.h"
#include "window/notice.h"
#include "window/web_link.h"

namespace window {

// Members are initialised in the order the header declares them, and each takes references to
// earlier ones: the view needs the cells, the game needs the view. Reordering the declarations
// would hand out objects not yet made. Destruction runs backwards, so no member outlives one it
// refers to.
MainWindow::MainWindow()
    : tk::TForm(QStringLiteral("Quarzfink v1.0"), kClientSize),
      layout_(createLayout(*this)),
      cells_(std::make_unique<FieldCells>(*this, *layout_.ground)),
      view_(std::make_unique<GameView>(*this, *cells_, *layout_.l_bombcount, *layout_.l_timeleft,
                                       *layout_.timer)),
      game_(std::make_unique<game::Game>(*view_)),
      notice_(std::make_unique<Notice>(*this)),
      play_(std::make_unique<FieldPlay>(*game_, *cells_, *notice_)),
      input_(std::make_unique<game::FieldInput>(*play_, *game_, *view_)),
      keyboard_(std::make_unique<FieldKeyboard>(*cells_, *game_, *play_, *notice_)),
      touch_(std::make_unique<FieldTouch>(*cells_, *game_, *play_)),
      accessible_(std::make_unique<FieldAccessibility>(*cells_, *game_, *play_)) {
  new WebLink(*layout_.l_link);
  game::Game& game = *game_;
  FieldPlay& play = *play_;
  connect(layout_.timer, &tk::TTimer::timer, this, [&game] { game.timerTimer(); });
  connect(layout_.fb_neu, &QPushButton::clicked, this, &MainWindow::fb_neuClick);
  connect(layout_.fb_info, &QPushButton::clicked, this, &MainWindow::fb_infoClick);
  new QShortcut(QKeySequence(keyOf(FieldAction::NewGame)), this, this, &MainWindow::fb_neuClick);
  new QShortcut(QKeySequence(keyOf(FieldAction::Rules)), this, this, &MainWindow::fb_infoClick);
  // All cells share two handlers, which tell the cell from the sender's object name.
  game::forEachCell([this](int i, int j) {
    connect(cell(i, j), &tk::TPanel::mouseDown, this, &MainWindow::FieldMouseDown);
    connect(cell(i, j), &tk::TPanel::mouseUp, this, &MainWindow::FieldMouseUp);
  });
  // Lost mouse capture drops the mouse's press alone; lost input, below, drops whichever press is
  // held.
  connect(mouseRouter(), &tk::MouseRouter::captureLost, this,
          [&play] { play.letGo(game::Presser::Mouse); });
  connect(this, &tk::TForm::inputLost, this, [&play] { play.letGo(); });
  // The layout creates both buttons with their focus hidden; from the first use of the keyboard it
  // shows.
  connect(this, &tk::TForm::keyboardUsed, this, [this] {
    layout_.fb_neu->setShowFocus(true);
    layout_.fb_info->setShowFocus(true);
  });
  FormCreate();
}

// Defined here, where the types the header only declares are complete, as unique_ptr needs to
// delete them.
MainWindow::~MainWindow() = default;

// Starts the first game on the game itself, not through the play object, so no "Neues Spiel" is
// announced at start-up.
void MainWindow::FormCreate() {
  tk::setApplicationTitle(windowTitle());
  game_->fb_neuClick();
}

tk::TPanel* MainWindow::cell(int i, int j) const {
  return cells_->cell(i, j);
}

// The name "f3_7" gives i = 3 and j = 7; one digit each is enough for 1 to 9.
void MainWindow::FieldMouseDown(tk::TPanel* sender, common::MouseButton button) {
  int i = 0, j = 0;
  ParseFieldName(sender->objectName(), i, j);
  input_->FieldMouseDown(i, j, button);
}

void MainWindow::FieldMouseUp(tk::TPanel* sender, common::MouseButton button) {
  int i = 0, j = 0;
  ParseFieldName(sender->objectName(), i, j);
  input_->FieldMouseUp(i, j, button);
}

void MainWindow::fb_neuClick() {
  play_->newGame();
}

void MainWindow::fb_infoClick() {
  const QString text = QString::fromUtf8(kHelpText);
  tk::showMessage(this, text, forTheEar(text));
}

}  // namespace window
