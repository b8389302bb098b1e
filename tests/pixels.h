#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>
#include <string>

#include "toolkit/palette.h"

// What a widget paints, pixel for pixel.
inline QImage paintedImage(QWidget& widget) {
  return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

inline QRgb pixelAt(const QImage& image, int x, int y) {
  return image.pixel(x, y);
}

inline QRgb rgb(common::TColor color) {
  return tk::resolve(color).rgb();
}

// One row of an image as text, one character a pixel, for readable failures: '#' where the pixel
// has the given colour, '.' elsewhere.
inline std::string rowOf(const QImage& image, int y, const QColor& color, int from = 0,
                         int to = -1) {
  std::string row;
  for (int x = from; x < (to < 0 ? image.width() : to); ++x) {
    row += image.pixel(x, y) == color.rgb() ? '#' : '.';
  }
  return row;
}

// A row as rowOf writes it: count times inner between one edge on each side. Appended piece by
// piece, as GCC 12 at -O3 warns falsely of overlapping copies in a chain of + on strings.
inline std::string framed(char edge, int count, char inner) {
  std::string row(1, edge);
  row.append(static_cast<std::size_t>(count), inner);
  row += edge;
  return row;
}

inline int countOf(const QImage& image, const QColor& color) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x)
      count += image.pixel(x, y) == color.rgb() ? 1 : 0;
  }
  return count;
}

inline std::string columnOf(const QImage& image, int x, const QColor& color) {
  std::string column;
  for (int y = 0; y < image.height(); ++y)
    column += image.pixel(x, y) == color.rgb() ? '#' : '.';
  return column;
}
