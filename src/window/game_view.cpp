/*
 * Carries out what the game asks of the screen by handing each request to one control, with cells
 * looked up by column and row. Texts arrive as UTF-8 and are converted on the way. No game state
 * is kept here, only references to the controls, which must outlive the view, and the random
 * generator.
 */
#include "window/game_view.h"

#include <chrono>
#include <cstdint>

#include "toolkit/form.h"
#include "toolkit/label.h"
#include "toolkit/message_box.h"
#include "toolkit/panel.h"
#include "toolkit/rect.h"
#include "toolkit/timer.h"
#include "window/cell_description.h"
#include "window/field_cells.h"

namespace window {
namespace {

// A string_view need not end in a zero byte, so its length goes along.
QString fromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

// The cast keeps the low 32 bits of the clock's count, the part that differs most between two
// starts.
GameView::GameView(tk::TForm& form, const FieldCells& cells, tk::TLabel& bombCount,
                   tk::TLabel& time, tk::TTimer& timer)
    : form_(form),
      cells_(cells),
      bombCount_(bombCount),
      time_(time),
      timer_(timer),
      random_(static_cast<std::uint32_t>(
          std::chrono::high_resolution_clock::now().time_since_epoch().count())) {
}

// A panel repaints only what changes, so a look set again as it is costs nothing.
void GameView::setCellRaised(int i, int j, bool raised) {
  SetFieldRaised(cells_.cell(i, j), raised);
}

void GameView::setCellCaption(int i, int j, std::string_view caption) {
  cells_.cell(i, j)->setCaption(fromUtf8(caption));
}

// The colour is one part of the font, so the font is copied, changed and set back whole; the bold
// face from the layout survives.
void GameView::setCellFontColor(int i, int j, common::TColor color) {
  tk::TPanel* c = cells_.cell(i, j);
  tk::TFont font = c->textFont();
  font.color = color;
  c->setTextFont(font);
}

void GameView::setCellColor(int i, int j, common::TColor color) {
  cells_.cell(i, j)->setColor(color);
}

void GameView::setTimerEnabled(bool enabled) {
  timer_.setEnabled(enabled);
}

// The counter and the clock read as numbers: " 09" is "9", "-01" "minus 1".
void GameView::setBombCountCaption(std::string_view caption, int bombsLeft) {
  bombCount_.setCaption(fromUtf8(caption), spokenNumber(bombsLeft));
}

void GameView::setTimeCaption(std::string_view caption, std::int64_t seconds) {
  time_.setCaption(fromUtf8(caption), spokenNumber(seconds));
}

// A cell's x and y count from the field's corner, so the pointer is mapped from the form to the
// field first. Cell (1, 1) starts at 6 and is 16 wide, which puts its far edges at 22.
bool GameView::pointerOnCell(int i, int j) const {
  const tk::TPanel* c = cells_.cell(i, j);
  const QPoint pointer = cells_.field()->mapFrom(&form_, form_.pointerPos());
  return tk::TRect{c->x(), c->y(), c->x() + c->width(), c->y() + c->height()}.contains(pointer.x(),
                                                                                       pointer.y());
}

void GameView::showBox(std::string_view text) {
  const QString shown = fromUtf8(text);
  tk::showMessage(&form_, shown, forTheEar(shown));
}

// Both bounds are included: nine equally likely values, 0 to 8.
int GameView::drawBelowNine() {
  return std::uniform_int_distribution<int>(0, 8)(random_);
}

}  // namespace window
