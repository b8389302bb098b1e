#pragma once

#include <QWidget>

#include "toolkit/canvas.h"

namespace tk {

// A plain etched frame around its children. Without a caption the frame still runs through the
// middle of the caption's line, as on the classic desktop.
class TGroupBox : public QWidget {
 public:
  explicit TGroupBox(QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  TCanvas canvas_;
};

}  // namespace tk
