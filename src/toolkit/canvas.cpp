#include "toolkit/canvas.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <cstdlib>

#include "toolkit/palette.h"

namespace tk {
namespace {

struct PrefixedText {
  QString shown;
  qsizetype underlined = -1;
};

PrefixedText stripPrefix(const QString& text) {
  PrefixedText result;
  for (qsizetype k = 0; k < text.size(); ++k) {
    if (text[k] == u'&' && k + 1 < text.size()) {
      ++k;
      if (text[k] != u'&') result.underlined = result.shown.size();
    }
    result.shown += text[k];
  }
  return result;
}

// Text drawn a second time one pixel further on is one pixel wider.
int shownWidth(const QFontMetrics& metrics, const QString& shown, bool bold) {
  return shown.isEmpty() ? 0 : metrics.horizontalAdvance(shown) + (bold ? 1 : 0);
}

QFont plainFace(const QFont& face) {
  QFont plain = face;
  plain.setUnderline(false);
  return plain;
}

int sign(int v) {
  return (v > 0) - (v < 0);
}

bool isScalable(const QFont& face) {
  return QFontDatabase::isSmoothlyScalable(QFontInfo(face).family());
}

}  // namespace

// A bitmap face has no larger glyphs: on a denser screen its text is drawn at its own size and
// every pixel enlarged to a block, so it looks as it did on the classic screen, only bigger.
void TCanvas::drawEnlarged(const QString& text, const TRect& r) {
  QImage layer(r.width(), r.height(), QImage::Format_ARGB32_Premultiplied);
  layer.fill(Qt::transparent);
  {
    QPainter layerPainter(&layer);
    TCanvas plain;
    plain.font = font;
    plain.brush = brush;
    const TCanvasBinding binding(plain, layerPainter);
    plain.drawText(text, {0, 0, r.width(), r.height()});
  }
  painter_->save();
  painter_->setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter_->drawImage(QRect(r.left, r.top, r.width(), r.height()), layer);
  painter_->restore();
}

void TCanvas::bind(QPainter& painter) {
  // A painter that could not begin (a device too large to allocate, say) gets nothing drawn.
  painter_ = painter.isActive() ? &painter : nullptr;
}

void TCanvas::unbind() {
  painter_ = nullptr;
}

void TCanvas::pixels(int x, int y, int width, int height, const QColor& color) {
  if (painter_ != nullptr && width > 0 && height > 0)
    painter_->fillRect(x, y, width, height, color);
}

void TCanvas::fillRect(const TRect& r) {
  pixels(r.left, r.top, r.width(), r.height(), resolve(brush.color, surface));
}

void TCanvas::rectangle(const TRect& r) {
  if (r.isEmpty()) return;
  if (brush.style == BrushStyle::Solid) {
    pixels(r.left + 1, r.top + 1, r.width() - 2, r.height() - 2, resolve(brush.color, surface));
  }
  const QColor outline = resolveInk(pen.color);
  pixels(r.left, r.top, r.width(), 1, outline);
  pixels(r.left, r.bottom - 1, r.width(), 1, outline);
  pixels(r.left, r.top, 1, r.height(), outline);
  pixels(r.right - 1, r.top, 1, r.height(), outline);
}

void TCanvas::moveTo(int x, int y) {
  penPos_ = QPoint(x, y);
}

void TCanvas::lineTo(int x, int y) {
  // Bresenham, stopping one pixel short of the end point.
  int cx = penPos_.x();
  int cy = penPos_.y();
  const int dx = std::abs(x - cx);
  const int dy = -std::abs(y - cy);
  const int sx = sign(x - cx);
  const int sy = sign(y - cy);
  int error = dx + dy;
  const QColor ink = resolveInk(pen.color);
  while (cx != x || cy != y) {
    pixels(cx, cy, 1, 1, ink);
    const int e2 = 2 * error;
    if (e2 >= dy) {
      error += dy;
      cx += sx;
    }
    if (e2 <= dx) {
      error += dx;
      cy += sy;
    }
  }
  penPos_ = QPoint(x, y);
}

void TCanvas::drawFocusRect(const TRect& r) {
  if (painter_ == nullptr || r.isEmpty()) return;
  painter_->save();
  // An inverted pixel of a mid-tone face, or of a coloured one, can hardly be seen; a readable
  // scheme draws the dots in text that stands out against the brush instead.
  const bool inverted = !currentScheme().readable;
  const QColor ink =
      inverted ? QColor(Qt::white) : resolveText(common::colors::windowText, brush.color);
  if (inverted) painter_->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
  const auto dot = [&](int x, int y) {
    if ((x - r.left + y - r.top) % 2 == 0) painter_->fillRect(x, y, 1, 1, ink);
  };
  for (int x = r.left; x < r.right; ++x) {
    dot(x, r.top);
    if (r.bottom - 1 > r.top) dot(x, r.bottom - 1);
  }
  for (int y = r.top + 1; y < r.bottom - 1; ++y) {
    dot(r.left, y);
    if (r.right - 1 > r.left) dot(r.right - 1, y);
  }
  painter_->restore();
}

QSize TCanvas::textExtent(const TFont& font, const QString& text) {
  const QFontMetrics metrics(plainFace(font.face));
  return QSize(shownWidth(metrics, stripPrefix(text).shown, needsSyntheticBold(font.face)),
               metrics.height());
}

void TCanvas::drawText(const QString& text, const TRect& r) {
  const PrefixedText prefixed = stripPrefix(text);
  if (painter_ == nullptr || prefixed.shown.isEmpty() || r.isEmpty()) return;
  if (painter_->paintEngine()->paintDevice()->devicePixelRatioF() != 1 && !isScalable(font.face)) {
    drawEnlarged(text, r);
    return;
  }
  const QFont face = plainFace(font.face);
  const QFontMetrics metrics(face);
  const bool bold = needsSyntheticBold(font.face);
  const int width = shownWidth(metrics, prefixed.shown, bold);
  const int x = r.left + (r.width() - width) / 2;
  const int y = r.top + (r.height() - metrics.height()) / 2;
  const int baseline = y + metrics.ascent();

  painter_->save();
  painter_->setClipRect(r.left, r.top, r.width(), r.height());
  painter_->setFont(face);
  const QColor ink = resolveText(font.color, brush.color);
  painter_->setPen(ink);
  painter_->drawText(x, baseline, prefixed.shown);
  // Bitmap faces have no bold: the classic desktop drew them a second time one pixel further on.
  if (bold) painter_->drawText(x + 1, baseline, prefixed.shown);
  if (font.face.underline()) {
    pixels(x, baseline + 1, width, 1, ink);
  } else if (prefixed.underlined >= 0) {
    const int from = metrics.horizontalAdvance(prefixed.shown.left(prefixed.underlined));
    const int charWidth = metrics.horizontalAdvance(prefixed.shown.at(prefixed.underlined));
    pixels(x + from, baseline + 1, charWidth + (bold ? 1 : 0), 1, ink);
  }
  painter_->restore();
}

}  // namespace tk
