#pragma once

#include <QWidget>

#include "common/color.h"
#include "common/mouse.h"
#include "toolkit/canvas.h"
#include "toolkit/font.h"

namespace tk {

enum class TBevel { None, Lowered, Raised };

// A filled rectangle with an outer and an inner one-pixel bevel and a centred caption in a font
// of its own. Its window's mouse router reports presses and releases on it.
class TPanel : public QWidget {
  Q_OBJECT

 public:
  explicit TPanel(QWidget* parent = nullptr);

  const QString& caption() const { return caption_; }
  void setCaption(const QString& caption);
  common::TColor color() const { return color_; }
  void setColor(common::TColor color);
  TBevel bevelOuter() const { return bevelOuter_; }
  void setBevelOuter(TBevel bevel);
  TBevel bevelInner() const { return bevelInner_; }
  void setBevelInner(TBevel bevel);
  const TFont& textFont() const { return font_; }
  void setTextFont(const TFont& font);
  // The dotted rectangle of the keyboard's focus, just inside the bevels.
  bool focusFrame() const { return focusFrame_; }
  void setFocusFrame(bool shown);

 signals:
  void mouseDown(tk::TPanel* sender, common::MouseButton button);
  void mouseUp(tk::TPanel* sender, common::MouseButton button);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void drawBevel(TRect& r, TBevel bevel);

  QString caption_;
  common::TColor color_ = common::colors::btnFace;
  TBevel bevelOuter_ = TBevel::Raised;
  TBevel bevelInner_ = TBevel::None;
  TFont font_;
  bool focusFrame_ = false;
  TCanvas canvas_;
};

}  // namespace tk
