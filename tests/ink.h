#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <algorithm>
#include <map>

#include "toolkit/contrast.h"

// What the glyphs, lines or dots in an area show against its ground, the colour that most of the
// area has.
struct Ink {
  QColor ground;
  QColor most;         // the commonest colour other than the ground
  double least = 0.0;  // the lowest contrast of any such pixel against the ground
  int pixels = 0;
};

inline Ink inkIn(const QImage& image, const QRect& area) {
  std::map<QRgb, int> counts;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x)
      ++counts[image.pixel(x, y)];
  }
  const auto ground =
      std::max_element(counts.begin(), counts.end(),
                       [](const auto& a, const auto& b) { return a.second < b.second; });
  Ink ink;
  if (ground == counts.end()) return ink;
  ink.ground = QColor(ground->first);
  ink.least = 21.0;
  int mostCount = 0;
  for (const auto& [colour, count] : counts) {
    if (colour == ground->first) continue;
    ink.pixels += count;
    ink.least = std::min(ink.least, tk::contrast(QColor(colour), ink.ground));
    if (count > mostCount) {
      ink.most = QColor(colour);
      mostCount = count;
    }
  }
  return ink;
}
