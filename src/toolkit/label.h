#pragma once

#include <QWidget>

#include "toolkit/canvas.h"
#include "toolkit/font.h"

namespace tk {

// One line of text, left-aligned on an opaque background, always exactly as large as its text.
class TLabel : public QWidget {
  Q_OBJECT

 public:
  explicit TLabel(QWidget* parent = nullptr);

  const QString& caption() const { return caption_; }
  void setCaption(const QString& caption);
  const TFont& textFont() const { return font_; }
  void setTextFont(const TFont& font);

 signals:
  void clicked();
  void mouseEnter();
  void mouseLeave();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  void autoSize();

  QString caption_;
  TFont font_;
  TCanvas canvas_;
  bool releaseEndsDoubleClick_ = false;
};

}  // namespace tk
