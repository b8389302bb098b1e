#pragma once

#include <QColor>
#include <QPoint>
#include <QString>

#include "common/color.h"
#include "toolkit/font.h"
#include "toolkit/rect.h"

class QPainter;

namespace tk {

enum class BrushStyle { Solid, Clear };

struct TPen {
  common::TColor color = common::colors::black;
};

struct TBrush {
  common::TColor color = common::colors::white;
  BrushStyle style = BrushStyle::Solid;
};

// Drawing with the rules of the classic desktop: rectangles leave out their right and bottom
// edges, lines leave out their end point, all lines are one pixel wide and nothing is smoothed.
// A canvas draws only while it is bound to a painter that is active.
class TCanvas {
 public:
  void bind(QPainter& painter);
  void unbind();

  // Outline in the pen colour on the rectangle's outermost pixels, inside in the brush.
  void rectangle(const TRect& r);
  void fillRect(const TRect& r);
  void moveTo(int x, int y);
  void lineTo(int x, int y);
  // Every other pixel of the outline inverted, so drawing it twice restores the picture; in a
  // readable scheme drawn in text colour.
  void drawFocusRect(const TRect& r);
  // One line centred in r and clipped to it, on the brush's colour. "&x" underlines x and "&&"
  // shows one ampersand.
  void drawText(const QString& text, const TRect& r);

  // The size that drawText needs for text in font.
  static QSize textExtent(const TFont& font, const QString& text);

  TPen pen;
  TBrush brush;
  TFont font;
  // The face that the edges filled in bound: in a readable scheme they stand out against it.
  common::TColor surface = common::colors::btnFace;

 private:
  void pixels(int x, int y, int width, int height, const QColor& color);
  // The text drawn at 1x on a 32-bit layer of its own, then onto the device in whole blocks.
  void drawOnLayer(const QString& text, const TRect& r);

  QPainter* painter_ = nullptr;
  QPoint penPos_;
};

// Keeps a canvas bound for one scope, so it is unbound however the drawing ends.
class TCanvasBinding {
 public:
  TCanvasBinding(TCanvas& canvas, QPainter& painter) : canvas_(canvas) { canvas_.bind(painter); }
  ~TCanvasBinding() { canvas_.unbind(); }
  TCanvasBinding(const TCanvasBinding&) = delete;
  TCanvasBinding& operator=(const TCanvasBinding&) = delete;

 private:
  TCanvas& canvas_;
};

}  // namespace tk
