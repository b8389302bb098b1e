#pragma once

#include <QObject>

#include "game/field_cursor.h"

class FieldActions;
class QKeyEvent;

// The field played without a mouse: while it holds the keyboard, one cell is the cursor, shown by
// a focus frame. Space acts on it as the left button (its press sinks the cell, its release
// uncovers it), M and the menu key as the right one.
class FieldKeyboard : public QObject {
 public:
  explicit FieldKeyboard(FieldActions& field);

  const game::FieldCursor& cursor() const { return cursor_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool keyPress(const QKeyEvent& key);
  bool keyRelease(const QKeyEvent& key);
  bool spaceHolds() const;
  void showCursor(bool shown);

  FieldActions& field_;
  game::FieldCursor cursor_;
  // Down from a key's press to its release, in the order the events come: a press while down is
  // the key's auto-repeat.
  bool spaceDown_ = false;
  bool markKeyDown_ = false;
};
