#pragma once

#include <QPushButton>

#include "toolkit/font.h"

class QPainter;

namespace tk {

// State bits of a draw request.
inline constexpr unsigned ODS_SELECTED = 0x0001;
inline constexpr unsigned ODS_DISABLED = 0x0004;
inline constexpr unsigned ODS_FOCUS = 0x0010;

struct TDrawItem {
  QPainter& dc;
  unsigned itemState = 0;
};

// A push button that draws nothing of itself: every paint becomes a draw request to the subclass.
// It tells the subclass whether it is the active button of its window whenever the focus within
// the window changes. Space and Enter click it while it has the focus.
class TButton : public QPushButton {
  Q_OBJECT

 public:
  explicit TButton(QWidget* parent = nullptr);
  ~TButton() override;

  const TFont& textFont() const { return font_; }
  void setTextFont(const TFont& font);

  QSize sizeHint() const override { return measureItem(); }

 protected:
  virtual void drawItem(const TDrawItem& request) = 0;
  virtual QSize measureItem() const = 0;
  // isActive: this button has the focus, or another control but no push button has it and this
  // is the default button.
  virtual void setButtonStyle(bool isActive) = 0;
  virtual void fontChanged();

  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void focusChanged(QWidget* now);

  TFont font_;
  QMetaObject::Connection focusWatch_;
};

}  // namespace tk
