#pragma once

#include <gtest/gtest.h>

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

// Whether the glyphs or dots in an area stand the ratio against their ground; else what they are.
inline ::testing::AssertionResult textStands(const QImage& image, const QRect& area,
                                             double ratio = 4.5) {
  const Ink ink = inkIn(image, area);
  if (ink.pixels == 0) return ::testing::AssertionFailure() << "nothing drawn";
  if (ink.least >= ratio) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << ink.most.name().toStdString() << " on "
                                       << ink.ground.name().toStdString() << ", " << ink.least;
}

// Whether an edge's pixel stands the ratio against a pixel of the face it bounds.
inline ::testing::AssertionResult edgeStands(const QImage& image, QPoint edge, QPoint face,
                                             double ratio = 3.0) {
  const QColor e(image.pixel(edge));
  const QColor f(image.pixel(face));
  if (tk::contrast(e, f) >= ratio) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << e.name().toStdString() << " on " << f.name().toStdString();
}
