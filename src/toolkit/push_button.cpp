/*
 * Draws the button from the state bits in the request and the active flag that setButtonStyle
 * keeps. drawItem fills the face and then narrows one rectangle: the active frame takes a pixel,
 * the edge is drawn in what remains, and caption and focus rectangle are placed from there.
 */
#include "toolkit/push_button.h"

#include "toolkit/metrics.h"

namespace tk {

TPushButton::TPushButton(const QString& caption, QWidget* parent) : TButton(parent) {
  setText(caption);
  resize(kPushButtonSize);
}

void TPushButton::setButtonStyle(bool isActive) {
  if (isActive == active_) return;
  active_ = isActive;
  update();
}

void TPushButton::drawItem(const TDrawItem& request) {
  const TCanvasBinding binding(canvas_, request.dc);
  TRect r{0, 0, width(), height()};
  const bool pressed = (request.itemState & ODS_SELECTED) != 0;

  canvas_.brush = {common::colors::btnFace, BrushStyle::Solid};
  canvas_.fillRect(r);
  canvas_.brush.style = BrushStyle::Clear;
  if (active_) {
    canvas_.pen.color = common::colors::windowFrame;
    canvas_.rectangle(r);
    r.inflate(-1, -1);
  }
  if (pressed) {
    canvas_.pen.color = common::colors::btnShadow;
    canvas_.rectangle(r);
  } else {
    // Light above and left, dark below and right, twice.
    const auto edge = [&](const TRect& e, common::TColor light, common::TColor dark) {
      canvas_.pen.color = light;
      canvas_.moveTo(e.left, e.bottom - 1);
      canvas_.lineTo(e.left, e.top);
      canvas_.lineTo(e.right - 1, e.top);
      canvas_.pen.color = dark;
      canvas_.lineTo(e.right - 1, e.bottom - 1);
      // Ends one pixel past the left edge so that the bottom-left corner, where the light line
      // began, turns dark as well.
      canvas_.lineTo(e.left - 1, e.bottom - 1);
    };
    edge(r, common::colors::btnHighlight, common::colors::windowFrame);
    // The light half has the face's own colour, so only the shadow shows inside the outer edge.
    edge({r.left + 1, r.top + 1, r.right - 1, r.bottom - 1}, common::colors::btnFace,
         common::colors::btnShadow);
  }

  TRect caption = r;
  // Only the copy moves; the focus rectangle is measured from r and stays put.
  if (pressed) caption.offset(1, 1);
  canvas_.font = textFont();
  canvas_.drawText(text(), caption);
  if ((request.itemState & ODS_FOCUS) != 0) {
    r.inflate(-3, -3);
    canvas_.drawFocusRect(r);
  }
}

}  // namespace tk
