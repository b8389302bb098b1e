#include "window/main_window.h"

#include <QShortcut>
#include <chrono>

#include "controls/flat_button.h"
#include "toolkit/application.h"
#include "toolkit/label.h"
#include "toolkit/message_box.h"
#include "toolkit/mouse_router.h"
#include "toolkit/panel.h"
#include "toolkit/timer.h"
#include "window/cell_accessible.h"
#include "window/field_cells.h"
#include "window/field_keyboard.h"
#include "window/field_touch.h"

namespace {

QString fromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

MainWindow::MainWindow() : tk::TForm(QStringLiteral("Quarzfink v1.0"), kClientSize) {
  useCellAccessibles();
  createControls();
  keyboard_ = std::make_unique<FieldKeyboard>(*this);
  touch_ = std::make_unique<FieldTouch>(*this);
  connect(mouseRouter(), &tk::MouseRouter::captureLost, this,
          [this] { input_.letGo(game::Presser::Mouse); });
  createShortcuts();
  for (QWidget* control : {static_cast<QWidget*>(fb_neu), static_cast<QWidget*>(fb_info),
                           static_cast<QWidget*>(ground), static_cast<QWidget*>(l_link)}) {
    control->installEventFilter(this);
  }
  FormCreate();
}

MainWindow::~MainWindow() = default;

void MainWindow::createShortcuts() {
  new QShortcut(QKeySequence(Qt::Key_F2), this, this, &MainWindow::fb_neuClick);
  new QShortcut(QKeySequence(Qt::Key_F1), this, this, &MainWindow::fb_infoClick);
}

void MainWindow::FormCreate() {
  random_.seed(static_cast<std::uint32_t>(
      std::chrono::high_resolution_clock::now().time_since_epoch().count()));
  tk::setApplicationTitle(windowTitle());
  createCells();
  fb_neuClick();
}

void MainWindow::createCells() {
  tk::TFont cellFont = textFont();
  cellFont.face.setBold(true);
  for (int i = 1; i <= game::kFieldSize; ++i) {
    for (int j = 1; j <= game::kFieldSize; ++j) {
      auto* cell = new tk::TPanel(ground);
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

void MainWindow::FieldMouseDown(tk::TPanel* sender, common::MouseButton button) {
  int i = 0, j = 0;
  ParseFieldName(sender->objectName(), i, j);
  input_.FieldMouseDown(i, j, button);
}

void MainWindow::FieldMouseUp(tk::TPanel* sender, common::MouseButton button) {
  int i = 0, j = 0;
  ParseFieldName(sender->objectName(), i, j);
  input_.FieldMouseUp(i, j, button);
}

void MainWindow::press(game::Presser by, int i, int j) {
  input_.press(by, i, j);
}

void MainWindow::release(game::Presser by, bool onCell) {
  input_.release(by, onCell);
}

void MainWindow::stepMark(int i, int j) {
  input_.stepMark(i, j);
}

void MainWindow::letGo(game::Presser by) {
  input_.letGo(by);
}

bool MainWindow::event(QEvent* event) {
  // A box takes the window's input, and a hidden window gets none: no press can end on its cell.
  if (event->type() == QEvent::WindowBlocked || event->type() == QEvent::Hide) input_.letGo();
  return tk::TForm::event(event);
}

// The buttons show which of them has the keyboard once a key has been used in the window, as the
// classic desktop shows its focus cues; a player who only clicks sees the window as it was made.
bool MainWindow::eventFilter(QObject*, QEvent* event) {
  if (event->type() == QEvent::KeyPress && !fb_neu->showFocus()) {
    fb_neu->setShowFocus(true);
    fb_info->setShowFocus(true);
  }
  return false;
}

bool MainWindow::keyboardOn(int i, int j) const {
  return ground->hasFocus() && keyboard_->cursor().column() == i && keyboard_->cursor().row() == j;
}

QString MainWindow::status() const {
  return QStringLiteral("restliche Mienen %1, vergangene Zeit %2")
      .arg(game_.BombsLeft)
      .arg(l_timeleft->caption().toLongLong());
}

QString MainWindow::keyNews(int i, int j) const {
  return keyboardOn(i, j) ? keyboard_->news() : QString();
}

void MainWindow::timerTimer() {
  input_.timerTimer();
}

void MainWindow::fb_neuClick() {
  game_.fb_neuClick();
}

tk::TPanel* MainWindow::cell(int i, int j) const {
  return static_cast<tk::TPanel*>(findComponent(FieldName(i, j)));
}

void MainWindow::setCellRaised(int i, int j, bool raised) {
  tk::TPanel* c = cell(i, j);
  if ((c->bevelInner() == tk::TBevel::Raised) == raised) return;
  SetFieldRaised(c, raised);
  tellRenamed(c);
}

void MainWindow::setCellCaption(int i, int j, std::string_view caption) {
  tk::TPanel* c = cell(i, j);
  const QString text = fromUtf8(caption);
  if (c->caption() == text) return;
  c->setCaption(text);
  tellRenamed(c);
}

void MainWindow::setCellFontColor(int i, int j, common::TColor color) {
  tk::TPanel* c = cell(i, j);
  tk::TFont font = c->textFont();
  font.color = color;
  c->setTextFont(font);
}

void MainWindow::setCellColor(int i, int j, common::TColor color) {
  tk::TPanel* c = cell(i, j);
  if (c->color() == color) return;
  c->setColor(color);
  tellRenamed(c);
}

void MainWindow::setTimerEnabled(bool enabled) {
  timer->setEnabled(enabled);
}

void MainWindow::setBombCountCaption(std::string_view caption) {
  l_bombcount->setCaption(fromUtf8(caption));
}

void MainWindow::setTimeCaption(std::string_view caption) {
  l_timeleft->setCaption(fromUtf8(caption));
}

std::string MainWindow::timeCaption() const {
  return l_timeleft->caption().toStdString();
}

bool MainWindow::pointerOnCell(int i, int j) const {
  const tk::TPanel* c = cell(i, j);
  const QPoint pointer = ground->mapFrom(this, pointerPos());
  return tk::TRect{c->x(), c->y(), c->x() + c->width(), c->y() + c->height()}.contains(pointer.x(),
                                                                                       pointer.y());
}

void MainWindow::showBox(std::string_view text) {
  tk::showMessage(this, fromUtf8(text));
}

int MainWindow::drawBelowNine() {
  return std::uniform_int_distribution<int>(0, 8)(random_);
}
