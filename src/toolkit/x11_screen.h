#pragma once

#include <QSize>
#include <optional>

namespace tk {

// The X server's screen, asked before the application object exists: its size in device pixels
// and the whole factor that Qt, rounding, will derive from its density (QT_FONT_DPI, else the
// Xft.dpi resource, else 96 dpi). Nothing when no X server answers.
struct X11Screen {
  QSize size;
  int densityFactor = 1;
};
std::optional<X11Screen> probeX11Screen();

}  // namespace tk
