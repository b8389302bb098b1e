#pragma once

#include <QColor>

#include "common/color.h"

namespace tk {

// The desktop's palette as the game paints by it. The classic colours were drawn for a light grey
// face under dark text; on a face darker than its text (a dark scheme) or one at least 20:1 from
// it (a high-contrast scheme, black and white) they give way to colours that stay readable. Under
// any other palette the game looks as it always has.
struct Scheme {
  QColor face;
  QColor text;
  bool dark = false;
  bool readable = false;
};
Scheme currentScheme();

// Named colours come from the desktop's palette at the moment of painting. A surface's colour:
// a face, a fill, or the edge of a bevel around `face`, which in a readable scheme stands out
// against that face.
QColor resolve(common::TColor color, common::TColor face = common::colors::btnFace);
// A line's or a glyph's colour: on a dark face the fixed colours turn light, keeping their hues
// apart.
QColor resolveInk(common::TColor color);
// Text's colour on the surface `behind`: in a readable scheme it stands 4.5:1 against it.
QColor resolveText(common::TColor color, common::TColor behind);

}  // namespace tk
