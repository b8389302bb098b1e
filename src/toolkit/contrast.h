#pragma once

#include <QColor>

namespace tk {

// WCAG 2's relative luminance, from 0 (black) to 1 (white), and the contrast ratio of two
// colours, from 1 to 21.
double luminance(const QColor& colour);
double contrast(const QColor& a, const QColor& b);

// `from` mixed with white (lighter) or black just far enough to stand `ratio` against `behind`;
// white or black itself if even that is not far enough. The mix keeps the hue.
QColor steppedFrom(const QColor& from, const QColor& behind, double ratio, bool lighter);

// `wanted` if it stands `ratio` against `behind`; else the least step from it that does, made
// away from `behind` if that side reaches the ratio, towards and past it if only that side does.
QColor standingOut(const QColor& wanted, const QColor& behind, double ratio);

}  // namespace tk
