#include "controls/flat_button.h"

#include <QEvent>

#include "toolkit/metrics.h"

namespace controls {

TFlatButton::TFlatButton(QWidget* owner) : tk::TButton(owner) {
  resize(tk::kPushButtonSize);
  setColor(common::colors::white);
  setBorderColor(common::colors::black);
  setShowFocus(true);
}

// Every write repaints, also of the value already held.
void TFlatButton::setColor(common::TColor value) {
  FColor = value;
  update();
}

void TFlatButton::setBorderColor(common::TColor value) {
  FBorderColor = value;
  update();
}

void TFlatButton::setShowFocus(bool value) {
  FShowFocus = value;
  update();
}

void TFlatButton::setButtonStyle(bool isActive) {
  // Unlike the setters, this skips a value already held, and a change is painted at once.
  if (isActive == FIsActive) return;
  FIsActive = isActive;
  repaint();
}

void TFlatButton::fontChanged() {
  tk::TButton::fontChanged();
  update();
}

void TFlatButton::changeEvent(QEvent* event) {
  tk::TButton::changeEvent(event);
  if (event->type() == QEvent::EnabledChange) update();
}

void TFlatButton::PaintButton(const tk::TDrawItem& request) {
  const tk::TCanvasBinding binding(FPaintCanvas, request.dc);

  tk::TRect r{0, 0, width(), height()};
  const bool pressed = (request.itemState & tk::ODS_SELECTED) != 0;
  const bool focused = (request.itemState & tk::ODS_FOCUS) != 0;

  FPaintCanvas.pen.color = FBorderColor;
  FPaintCanvas.brush = {FColor, tk::BrushStyle::Solid};
  FPaintCanvas.rectangle(r);

  if (pressed) {
    FPaintCanvas.pen.color = common::colors::btnShadow;
    FPaintCanvas.moveTo(r.left + 1, r.bottom - 2);
    FPaintCanvas.lineTo(r.left + 1, r.top + 1);
    FPaintCanvas.lineTo(r.right - 1, r.top + 1);
    // Moves the focus rectangle and the caption one pixel right and down with the press; the frame
    // is already drawn.
    r.offset(1, 1);
  }

  if (FIsActive && focused && FShowFocus) {
    // The caption is laid out in this smaller rectangle too: 75 by 23 unpressed leaves (3, 3) to
    // (72, 20).
    r.inflate(-3, -3);
    FPaintCanvas.pen.color = common::colors::windowFrame;
    FPaintCanvas.brush.color = common::colors::btnFace;
    FPaintCanvas.drawFocusRect(r);
  }

  FPaintCanvas.font = textFont();
  FPaintCanvas.brush.style = tk::BrushStyle::Clear;

  if (isEnabled() || (request.itemState & tk::ODS_DISABLED) == 0) {
    FPaintCanvas.drawText(text(), r);
  } else {
    // The highlight copy goes down first, one pixel off, so that the shadow copy covers it and the
    // text looks engraved.
    r.offset(1, 1);
    FPaintCanvas.font.color = common::colors::btnHighlight;
    FPaintCanvas.drawText(text(), r);
    r.offset(-1, -1);
    FPaintCanvas.font.color = common::colors::btnShadow;
    FPaintCanvas.drawText(text(), r);
  }
}

}  // namespace controls
