#pragma once

#include "toolkit/button.h"
#include "toolkit/canvas.h"

namespace tk {

// The desktop's own push button: a raised two-pixel edge on the button face, a black frame around
// it while it is the active button, a dotted focus rectangle while it has the focus, and a caption
// that moves one pixel right and down while it is held.
class TPushButton : public TButton {
  Q_OBJECT

 public:
  explicit TPushButton(const QString& caption, QWidget* parent = nullptr);

 protected:
  void drawItem(const TDrawItem& request) override;
  QSize measureItem() const override { return size(); }
  void setButtonStyle(bool isActive) override;

 private:
  TCanvas canvas_;
  bool active_ = false;
};

}  // namespace tk
