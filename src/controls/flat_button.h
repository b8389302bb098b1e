#pragma once

#include "common/color.h"
#include "toolkit/button.h"
#include "toolkit/canvas.h"

namespace controls {

// A push button with a flat face: a one-pixel frame, a fill colour and a centred caption.
class TFlatButton : public tk::TButton {
  Q_OBJECT

 public:
  explicit TFlatButton(QWidget* owner = nullptr);

  common::TColor color() const { return FColor; }
  void setColor(common::TColor value);
  common::TColor borderColor() const { return FBorderColor; }
  void setBorderColor(common::TColor value);
  bool showFocus() const { return FShowFocus; }
  void setShowFocus(bool value);

  bool isActive() const { return FIsActive; }

  // Paints the whole face for one draw request. Public only for the tests, which paint a face in a
  // state of their choosing.
  void PaintButton(const tk::TDrawItem& request);

 protected:
  void drawItem(const tk::TDrawItem& request) override { PaintButton(request); }
  QSize measureItem() const override { return size(); }
  void setButtonStyle(bool isActive) override;
  void fontChanged() override;
  void changeEvent(QEvent* event) override;

 private:
  tk::TCanvas FPaintCanvas;
  bool FIsActive = false;
  common::TColor FColor = common::colors::white;
  common::TColor FBorderColor = common::colors::black;
  bool FShowFocus = true;
};

}  // namespace controls
