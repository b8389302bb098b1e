#pragma once

#include <QWidget>

#include "toolkit/font.h"

namespace tk {

// A top-level window of fixed size with a dialog frame (close box only), filled with the button
// face colour, placed in the middle of the desktop when it is first shown. Mouse buttons inside it
// are delivered by a MouseRouter.
class TForm : public QWidget {
 public:
  TForm(const QString& caption, int clientWidth, int clientHeight);

  const TFont& textFont() const { return font_; }

  // Where the window goes: the middle of the area all screens cover together, never above or left
  // of 0.
  static QPoint centredPosition(const QRect& desktop, const QSize& window);

 protected:
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  TFont font_;
  bool placed_ = false;
};

}  // namespace tk
