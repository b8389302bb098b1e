#include "toolkit/label.h"

#include <QMouseEvent>
#include <QPainter>
#include <utility>

namespace tk {

TLabel::TLabel(QWidget* parent) : QWidget(parent), font_(windowFont()) {
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  autoSize();
}

void TLabel::setCaption(const QString& caption) {
  if (caption_ == caption) return;
  caption_ = caption;
  setAccessibleName(caption.trimmed());
  autoSize();
  update();
}

void TLabel::setTextFont(const TFont& font) {
  if (font_ == font) return;
  font_ = font;
  autoSize();
  update();
}

void TLabel::autoSize() {
  resize(TCanvas::textExtent(font_, caption_));
}

void TLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const TCanvasBinding binding(canvas_, painter);
  canvas_.brush.color = colors::btnFace;
  canvas_.fillRect({0, 0, width(), height()});
  canvas_.font = font_;
  canvas_.drawText(caption_, {0, 0, width(), height()});
}

void TLabel::mouseDoubleClickEvent(QMouseEvent* event) {
  releaseEndsDoubleClick_ = event->button() == Qt::LeftButton;
}

// A double click is one click, as on the classic desktop: its first release clicked already.
void TLabel::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  if (std::exchange(releaseEndsDoubleClick_, false)) return;
  if (rect().contains(event->position().toPoint())) emit clicked();
}

void TLabel::enterEvent(QEnterEvent*) {
  emit mouseEnter();
}

void TLabel::leaveEvent(QEvent*) {
  emit mouseLeave();
}

}  // namespace tk
