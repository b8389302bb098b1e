/*
 * Paints a bevelled, filled rectangle with an optional caption and focus frame. Each setter
 * ignores an unchanged value, otherwise stores it and calls update(), which queues the repaint, so
 * several changes in a row can share one paintEvent. Painting works inwards on a single rectangle:
 * each bevel shrinks it, and the fill, the caption and the focus frame use what is left.
 */
#include "toolkit/panel.h"

#include <QPainter>

namespace tk {

TPanel::TPanel(QWidget* parent) : QWidget(parent), font_(windowFont()) {
  setFocusPolicy(Qt::NoFocus);
  // Qt no longer clears the background first, so paintEvent has to cover every pixel itself, which
  // the bevels and the fill between them do.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPanel::setCaption(const QString& caption) {
  if (caption_ == caption) return;
  caption_ = caption;
  update();
}

void TPanel::setColor(common::TColor color) {
  if (color_ == color) return;
  color_ = color;
  update();
}

void TPanel::setBevelOuter(TBevel bevel) {
  if (bevelOuter_ == bevel) return;
  bevelOuter_ = bevel;
  update();
}

void TPanel::setBevelInner(TBevel bevel) {
  if (bevelInner_ == bevel) return;
  bevelInner_ = bevel;
  update();
}

void TPanel::setTextFont(const TFont& font) {
  if (font_ == font) return;
  font_ = font;
  update();
}

void TPanel::setFocusFrame(bool shown) {
  if (focusFrame_ == shown) return;
  focusFrame_ = shown;
  update();
}

void TPanel::drawBevel(TRect& r, TBevel bevel) {
  if (bevel == TBevel::None) return;
  const bool raised = bevel == TBevel::Raised;
  // The light edges stop one pixel short so the dark ones own the top-right and bottom-left
  // corners.
  canvas_.brush.color = raised ? common::colors::btnHighlight : common::colors::btnShadow;
  canvas_.fillRect({r.left, r.top, r.right - 1, r.top + 1});
  canvas_.fillRect({r.left, r.top, r.left + 1, r.bottom - 1});
  canvas_.brush.color = raised ? common::colors::btnShadow : common::colors::btnHighlight;
  canvas_.fillRect({r.left, r.bottom - 1, r.right, r.bottom});
  canvas_.fillRect({r.right - 1, r.top, r.right, r.bottom});
  // The caller's rectangle shrinks, so the next bevel or the fill starts inside this one: 0..20
  // becomes 1..19 on both axes.
  r.inflate(-1, -1);
}

void TPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const TCanvasBinding binding(canvas_, painter);
  TRect r{0, 0, width(), height()};
  canvas_.surface = color_;
  drawBevel(r, bevelOuter_);
  drawBevel(r, bevelInner_);
  canvas_.brush.color = color_;
  canvas_.fillRect(r);
  if (!caption_.isEmpty()) {
    canvas_.font = font_;
    const int lineHeight = TCanvas::textExtent(font_, caption_).height();
    const int top = (r.top + r.bottom - lineHeight) / 2;
    canvas_.drawText(caption_, {r.left, top, r.right, top + lineHeight});
  }
  if (focusFrame_) canvas_.drawFocusRect(r);
}

}  // namespace tk
