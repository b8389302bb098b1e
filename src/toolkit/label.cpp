#include "toolkit/label.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <utility>

namespace tk {

TLabel::TLabel(QWidget* parent) : QWidget(parent), font_(windowFont()) {
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  autoSize();
}

void TLabel::setCaption(const QString& caption, const QString& spoken) {
  setAccessibleName(spoken.isEmpty() ? caption.trimmed() : spoken);
  if (caption_ == caption) return;
  caption_ = caption;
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
  canvas_.brush.color = common::colors::btnFace;
  canvas_.fillRect({0, 0, width(), height()});
  canvas_.font = font_;
  canvas_.drawText(caption_, {0, 0, width(), height()});
  if (hasFocus()) canvas_.drawFocusRect({0, 0, width(), height()});
}

namespace {

bool clicks(const QKeyEvent& key) {
  return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter || key.key() == Qt::Key_Space;
}

}  // namespace

// A key clicks when it comes up after going down here: held, it clicks once, and the release of
// a key pressed elsewhere (the Return that closed a box) clicks nothing.
void TLabel::keyPressEvent(QKeyEvent* event) {
  if (!clicks(*event)) {
    QWidget::keyPressEvent(event);
    return;
  }
  clickKey_ = event->key();
}

void TLabel::keyReleaseEvent(QKeyEvent* event) {
  if (!clicks(*event)) {
    QWidget::keyReleaseEvent(event);
    return;
  }
  if (event->isAutoRepeat() || std::exchange(clickKey_, 0) != event->key()) return;
  emit clicked();
}

void TLabel::focusInEvent(QFocusEvent*) {
  update();
}

void TLabel::focusOutEvent(QFocusEvent*) {
  clickKey_ = 0;
  update();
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
