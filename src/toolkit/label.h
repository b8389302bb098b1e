#pragma once

#include <QWidget>

#include "toolkit/canvas.h"
#include "toolkit/font.h"

namespace tk {

// One line of text, left-aligned on an opaque background, always exactly as large as its text.
// Given a focus policy, it takes the keyboard, shows it by a dotted frame, and Return or Space
// click it: assistive technology then sees a link.
class TLabel : public QWidget {
  Q_OBJECT

 public:
  explicit TLabel(QWidget* parent = nullptr);

  const QString& caption() const { return caption_; }
  // Assistive technology reads the caption without its blanks, or as spoken where given.
  void setCaption(const QString& caption, const QString& spoken = {});
  const TFont& textFont() const { return font_; }
  void setTextFont(const TFont& font);
  // The control whose caption this label is.
  QWidget* focusControl() const { return focusControl_; }
  void setFocusControl(QWidget* control) { focusControl_ = control; }

 signals:
  void clicked();
  void mouseEnter();
  void mouseLeave();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  void autoSize();

  QString caption_;
  TFont font_;
  QWidget* focusControl_ = nullptr;
  int clickKey_ = 0;
  TCanvas canvas_;
  bool releaseEndsDoubleClick_ = false;
};

}  // namespace tk
