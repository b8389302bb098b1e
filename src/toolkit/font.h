#pragma once

#include <QFont>

#include "common/color.h"

namespace tk {

// A control's font: the face and the colour its text is drawn in. Copies are independent, so a
// control that holds one has a font of its own.
struct TFont {
  QFont face;
  common::TColor color = common::colors::windowText;

  friend bool operator==(const TFont&, const TFont&) = default;
};

// Makes the classic bitmap face known to Qt; call once after the application object exists.
void registerFonts();

// "MS Sans Serif" 8 pt (11 px at 96 dpi) in window text, or a sharp sans serif where it is missing.
TFont windowFont();

// Whether the face has no bold of its own, so bold text must be made by drawing it twice.
bool needsSyntheticBold(const QFont& face);

}  // namespace tk
