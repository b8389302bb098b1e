#include "window/main_window.h"

#include <QEvent>
#include <QShortcut>
#include <chrono>

#include "controls/flat_button.h"
#include "game/field_input.h"
#include "game/game.h"
#include "toolkit/application.h"
#include "toolkit/label.h"
#include "toolkit/message_box.h"
#include "toolkit/mouse_router.h"
#include "toolkit/panel.h"
#include "toolkit/timer.h"
#include "window/cell_description.h"
#include "window/field_accessible.h"
#include "window/field_cells.h"
#include "window/field_keyboard.h"
#include "window/field_play.h"
#include "window/field_touch.h"
#include "window/game_view.h"
#include "window/help_text.h"
#include "window/notice.h"
#include "window/web_link.h"

namespace window {

MainWindow::MainWindow()
    : tk::TForm(QStringLiteral("Quarzfink v1.0"), kClientSize),
      layout_(createLayout(*this)),
      cells_(std::make_unique<FieldCells>(*this, *layout_.ground)),
      view_(std::make_unique<GameView>(*this, *cells_, *layout_.l_bombcount, *layout_.l_timeleft,
                                       *layout_.timer)),
      game_(std::make_unique<game::Game>(*view_)),
      link_(std::make_unique<WebLink>(*layout_.l_link)),
      notice_(std::make_unique<Notice>(*this)),
      play_(std::make_unique<FieldPlay>(*game_, *cells_, *notice_)),
      input_(std::make_unique<game::FieldInput>(*play_, *game_, *view_)),
      keyboard_(std::make_unique<FieldKeyboard>(*cells_, *game_, *play_, *notice_)),
      touch_(std::make_unique<FieldTouch>(*cells_, *game_, *play_)),
      accessible_(std::make_unique<FieldAccessibility>(*cells_, *game_, *play_)) {
  game::Game& game = *game_;
  FieldPlay& play = *play_;
  connect(layout_.timer, &tk::TTimer::timer, this, [&game] { game.timerTimer(); });
  connect(layout_.fb_neu, &QPushButton::clicked, this, &MainWindow::fb_neuClick);
  connect(layout_.fb_info, &QPushButton::clicked, this, &MainWindow::fb_infoClick);
  new QShortcut(QKeySequence(Qt::Key_F2), this, this, &MainWindow::fb_neuClick);
  new QShortcut(QKeySequence(Qt::Key_F1), this, this, &MainWindow::fb_infoClick);
  connect(mouseRouter(), &tk::MouseRouter::captureLost, this,
          [&play] { play.letGo(game::Presser::Mouse); });
  for (QWidget* control :
       {static_cast<QWidget*>(layout_.fb_neu), static_cast<QWidget*>(layout_.fb_info),
        static_cast<QWidget*>(layout_.ground), static_cast<QWidget*>(layout_.l_link)}) {
    control->installEventFilter(this);
  }
  FormCreate();
}

MainWindow::~MainWindow() = default;

void MainWindow::FormCreate() {
  view_->seed(static_cast<std::uint32_t>(
      std::chrono::high_resolution_clock::now().time_since_epoch().count()));
  tk::setApplicationTitle(windowTitle());
  createCells();
  game_->fb_neuClick();
}

void MainWindow::createCells() {
  tk::TFont cellFont = textFont();
  cellFont.face.setBold(true);
  for (int i = 1; i <= game::kFieldSize; ++i) {
    for (int j = 1; j <= game::kFieldSize; ++j) {
      auto* cell = new tk::TPanel(layout_.ground);
      cell->setObjectName(FieldName(i, j));
      cell->setGeometry(cellGeometry(i, j));
      cell->setTextFont(cellFont);
      cell->setBevelInner(tk::TBevel::Raised);
      cell->setBevelOuter(tk::TBevel::Raised);
      connect(cell, &tk::TPanel::mouseDown, this, &MainWindow::FieldMouseDown);
      connect(cell, &tk::TPanel::mouseUp, this, &MainWindow::FieldMouseUp);
      ownComponent(cell);
      cell->show();
    }
  }
}

tk::TPanel* MainWindow::cell(int i, int j) const {
  return cells_->cell(i, j);
}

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

bool MainWindow::event(QEvent* event) {
  // A box takes the window's input, and a hidden window gets none: no press can end on its cell.
  if (event->type() == QEvent::WindowBlocked || event->type() == QEvent::Hide) play_->letGo();
  return tk::TForm::event(event);
}

// The buttons show which of them has the keyboard once a key has been used in the window, as the
// classic desktop shows its focus cues; a player who only clicks sees the window as it was made.
bool MainWindow::eventFilter(QObject*, QEvent* event) {
  if (event->type() == QEvent::KeyPress && !layout_.fb_neu->showFocus()) {
    layout_.fb_neu->setShowFocus(true);
    layout_.fb_info->setShowFocus(true);
  }
  return false;
}

}  // namespace window
