#include "toolkit/palette.h"

#include <QGuiApplication>
#include <QPalette>
#include <map>

#include "toolkit/contrast.h"

namespace tk {
namespace {

constexpr double kTextRatio = 4.5;
constexpr double kEdgeRatio = 3.0;
// One edge of a bevel steps further from the face than the other, so that lit and shaded stay
// apart and a raised cell still stands up.
constexpr double kFarEdgeRatio = 6.0;

QColor rgbOf(common::TColor color) {
  return QColor(color.red(), color.green(), color.blue());
}

// The classic fixed colours as they show on a dark face: lighter, and navy and maroon turned in
// hue, so that they stay apart from blue and red once lightened.
QColor onDarkFace(const QColor& classic) {
  struct Counterpart {
    QRgb classic;
    QRgb onDark;
  };
  static constexpr Counterpart kCounterparts[] = {
      {qRgb(0, 0, 255), qRgb(110, 160, 255)},     {qRgb(0, 128, 0), qRgb(90, 200, 90)},
      {qRgb(255, 0, 0), qRgb(255, 120, 120)},     {qRgb(0, 0, 128), qRgb(190, 140, 255)},
      {qRgb(128, 0, 0), qRgb(235, 150, 75)},      {qRgb(0, 128, 128), qRgb(60, 210, 210)},
      {qRgb(128, 128, 128), qRgb(170, 170, 170)},
  };
  for (const Counterpart& c : kCounterparts) {
    if (c.classic == classic.rgb()) return QColor(c.onDark);
  }
  return classic;
}

// A bevel's two edges in a readable scheme: both step from the face towards its text, and the
// lighter of the two is the lit one.
struct Edges {
  QColor lit;
  QColor shaded;
};
Edges edgesOf(const QColor& face, const QColor& text) {
  const bool towardsLight = luminance(text) > luminance(face);
  const QColor near = steppedFrom(face, face, kEdgeRatio, towardsLight);
  const QColor far = steppedFrom(face, face, kFarEdgeRatio, towardsLight);
  if (towardsLight) return {far, near};
  return {near, far};
}

Scheme schemeOf(const QPalette& palette) {
  Scheme scheme;
  scheme.face = palette.color(QPalette::Button);
  scheme.text = palette.color(QPalette::WindowText);
  scheme.dark = luminance(scheme.face) < luminance(scheme.text);
  scheme.readable = scheme.dark || contrast(scheme.face, scheme.text) >= 20.0;
  return scheme;
}

// The scheme and the edges of each face, worked out once per palette: every fill and glyph of
// every repaint asks for them, and stepping an edge out to its ratio takes a while.
struct Worked {
  qint64 palette = 0;
  Scheme scheme;
  std::map<QRgb, Edges> edges;
};
Worked& worked() {
  static Worked w{-1, {}, {}};
  const QPalette palette = QGuiApplication::palette();
  if (palette.cacheKey() != w.palette) w = {palette.cacheKey(), schemeOf(palette), {}};
  return w;
}

const Edges& edgesAround(const QColor& face) {
  Worked& w = worked();
  const auto found = w.edges.find(face.rgb());
  if (found != w.edges.end()) return found->second;
  return w.edges.emplace(face.rgb(), edgesOf(face, w.scheme.text)).first->second;
}

}  // namespace

Scheme currentScheme() {
  return worked().scheme;
}

QColor resolve(common::TColor color, common::TColor face) {
  if (!color.isSystem()) return rgbOf(color);
  const Scheme scheme = currentScheme();
  const QPalette palette = QGuiApplication::palette();
  switch (color.systemColor()) {
    case common::SystemColor::BtnFace:
      return scheme.face;
    case common::SystemColor::BtnShadow:
      return scheme.readable ? edgesAround(resolve(face)).shaded : palette.color(QPalette::Dark);
    case common::SystemColor::BtnHighlight:
      return scheme.readable ? edgesAround(resolve(face)).lit : palette.color(QPalette::Light);
    case common::SystemColor::WindowFrame:
      return scheme.readable ? standingOut(scheme.text, scheme.face, kTextRatio)
                             : palette.color(QPalette::Shadow);
    case common::SystemColor::WindowText:
      return scheme.text;
  }
  return scheme.text;
}

QColor resolveInk(common::TColor color) {
  if (color.isSystem()) return resolve(color);
  const Scheme scheme = currentScheme();
  if (!scheme.dark) return rgbOf(color);
  return color == common::colors::black ? scheme.text : onDarkFace(rgbOf(color));
}

QColor resolveText(common::TColor color, common::TColor behind) {
  const QColor ink = resolveInk(color);
  if (!currentScheme().readable) return ink;
  return standingOut(ink, resolve(behind), kTextRatio);
}

}  // namespace tk
