#include "toolkit/canvas.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QStaticText>
#include <QTransform>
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

QFont plainFace(const QFont& face) {
  QFont plain = face;
  plain.setUnderline(false);
  return plain;
}

// A caption laid out for its face once: the few the classic controls show are drawn again and
// again, and shaping them anew for every paint took most of a repaint's time.
struct LaidOut {
  QStaticText line;
  int width = 0;  // drawn a second time one pixel further on, bold text is one pixel wider
  int height = 0;
  int ascent = 0;
  int underlineFrom = 0;
  int underlineWidth = 0;
};

const LaidOut& laidOut(const QFont& face, const PrefixedText& text) {
  static QHash<QString, LaidOut> laid;
  const QString key = face.key() + u'\n' + QString::number(text.underlined) + u'\n' + text.shown;
  if (const auto found = laid.constFind(key); found != laid.cend()) return *found;
  // The controls show a handful of captions; a box's lines come and go with it.
  if (laid.size() > 256) laid.clear();
  const QFont plain = plainFace(face);
  const QFontMetrics metrics(plain);
  const int bold = needsSyntheticBold(face) ? 1 : 0;
  LaidOut line;
  line.line.setText(text.shown);
  line.line.setTextFormat(Qt::PlainText);
  line.line.prepare(QTransform(), plain);
  line.width = text.shown.isEmpty() ? 0 : metrics.horizontalAdvance(text.shown) + bold;
  line.height = metrics.height();
  line.ascent = metrics.ascent();
  if (text.underlined >= 0) {
    line.underlineFrom = metrics.horizontalAdvance(text.shown.left(text.underlined));
    line.underlineWidth = metrics.horizontalAdvance(text.shown.at(text.underlined)) + bold;
  }
  return *laid.insert(key, line);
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
void TCanvas::drawOnLayer(const QString& text, const TRect& r) {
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
  const PrefixedText prefixed = stripPrefix(text);
  const LaidOut& line = laidOut(font.face, prefixed);
  return QSize(line.width, line.height);
}

void TCanvas::drawText(const QString& text, const TRect& r) {
  const PrefixedText prefixed = stripPrefix(text);
  if (painter_ == nullptr || prefixed.shown.isEmpty() || r.isEmpty()) return;
  const QPaintDevice* device = painter_->paintEngine()->paintDevice();
  // BORROWED(qt-16-bit-glyphs): Qt's raster engine smears a bitmap face's glyphs drawn straight
  // onto a 16-bit surface (a 16-bit screen's backing store); drawn on a 32-bit layer they are
  // right, and the layer is copied down exactly.
  if ((device->devicePixelRatioF() != 1 && !isScalable(font.face)) || device->depth() < 24) {
    drawOnLayer(text, r);
    return;
  }
  const LaidOut& line = laidOut(font.face, prefixed);
  const int x = r.left + (r.width() - line.width) / 2;
  const int y = r.top + (r.height() - line.height) / 2;
  const int baseline = y + line.ascent;

  painter_->save();
  painter_->setClipRect(r.left, r.top, r.width(), r.height());
  painter_->setFont(plainFace(font.face));
  const QColor ink = resolveText(font.color, brush.color);
  painter_->setPen(ink);
  painter_->drawStaticText(x, y, line.line);
  // Bitmap faces have no bold: the classic desktop drew them a second time one pixel further on.
  if (needsSyntheticBold(font.face)) painter_->drawStaticText(x + 1, y, line.line);
  if (font.face.underline()) {
    pixels(x, baseline + 1, line.width, 1, ink);
  } else if (prefixed.underlined >= 0) {
    pixels(x + line.underlineFrom, baseline + 1, line.underlineWidth, 1, ink);
  }
  painter_->restore();
}

}  // namespace tk
