#pragma once

#include <QObject>

#include "common/mouse.h"
#include "game/field_cursor.h"

class MainWindow;
class QKeyEvent;
namespace tk {
class TPanel;
}

// The field played without a mouse: while ground holds the keyboard, one cell is the cursor, shown
// by a focus frame. Space acts on it as the left button (its press sinks the cell, its release
// uncovers it), M and the menu key as the right one.
class FieldKeyboard : public QObject {
 public:
  explicit FieldKeyboard(MainWindow& window);

  const game::FieldCursor& cursor() const { return cursor_; }
  // A new game raises every cell: a cell Space holds down is no longer held.
  void dropHeld() { held_ = nullptr; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool keyPress(const QKeyEvent& key);
  bool keyRelease(const QKeyEvent& key);
  void letGo(bool onCell);
  void showCursor(bool shown);
  tk::TPanel* cursorCell() const;

  MainWindow& window_;
  game::FieldCursor cursor_;
  tk::TPanel* held_ = nullptr;
  // Between a mark key's press and its release, which its repeated presses must not step again.
  bool markKeyDown_ = false;
};
