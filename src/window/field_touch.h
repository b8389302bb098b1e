#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>

#include "game/cell_touch.h"

class MainWindow;
class QEventPoint;
class QTouchEvent;
namespace tk {
class TPanel;
}

// The field played by touch: the first finger on a cell is followed, as game::CellTouch tells, and
// further fingers are ignored until it lifts. Taps elsewhere in the window reach the controls as
// clicks, which Qt makes of the touches that nothing takes.
class FieldTouch : public QObject {
 public:
  explicit FieldTouch(MainWindow& window);

  // A new game raises every cell: the finger's cell is no longer pressed.
  void dropHeld();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  static constexpr std::chrono::milliseconds kLongPress{500};

  void follow(const QEventPoint& point);
  void end(game::CellTouch::Effect effect);
  void apply(tk::TPanel* cell, game::CellTouch::Effect effect);
  tk::TPanel* cellAt(const QEventPoint& point) const;

  MainWindow& window_;
  game::CellTouch touch_;
  QTimer longPress_;
  int finger_ = -1;
  tk::TPanel* held_ = nullptr;
};
