/*
 * Paints the frame as two outlines one pixel apart, the shadow last so that it covers the
 * highlight where they cross.
 */
#include "toolkit/group_box.h"

#include <QPainter>

namespace tk {

TGroupBox::TGroupBox(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TGroupBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const TCanvasBinding binding(canvas_, painter);
  canvas_.brush.color = common::colors::btnFace;
  canvas_.fillRect({0, 0, width(), height()});
  const int top = TCanvas::textExtent(windowFont(), QStringLiteral("0")).height() / 2 - 1;
  // Without this, the second rectangle would fill over the first.
  canvas_.brush.style = BrushStyle::Clear;
  canvas_.pen.color = common::colors::btnHighlight;
  canvas_.rectangle({1, top + 1, width(), height()});
  canvas_.pen.color = common::colors::btnShadow;
  canvas_.rectangle({0, top, width() - 1, height() - 1});
}

}  // namespace tk
