#pragma once

#include <QDialog>
#include <QRect>
#include <QSize>
#include <QStringList>

#include "toolkit/canvas.h"
#include "toolkit/centring.h"

class QKeyEvent;
class QScrollBar;
class QWheelEvent;

namespace tk {

class TPushButton;

// A modal box with a text and one OK button, drawn as the classic desktop drew one: the window's
// face on the button face colour, no icon, the application title as caption. The text's LF CR
// pairs break its lines, and lines too long for the screen wrap between words. The box opens with
// its frame in the middle of the screen that shows its owner, and fits on it: where the classic
// layout is too tall, the lines wrap as wide as the screen allows, and where that is still too
// tall, the text scrolls (a scroll bar, the wheel, the arrow and page keys, Home and End) above an
// OK button that stays in view. Assistive technology reads the text as spoken, where given, else
// as shown.
class TMessageBox : public QDialog {
  Q_OBJECT

 public:
  TMessageBox(QWidget* owner, const QString& text, const QString& spoken = {});

  const QString& text() const { return text_; }
  // The lines as shown, after breaking and wrapping.
  const QStringList& lines() const { return lines_; }
  TPushButton* okButton() const { return ok_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  // Lays the lines out for the room the screen leaves the box; returns the box's size.
  QSize layOut(const QRect& room);

  QString text_;
  QStringList lines_;
  TPushButton* ok_;
  int lineHeight_;
  // Where the text scrolls: the lines in view, and the bar that scrolls them.
  int linesShown_ = 0;
  QScrollBar* scroll_ = nullptr;
  TCanvas canvas_;
  Centring centring_{this};
};

// Shows text in a TMessageBox and returns when the player has closed it.
void showMessage(QWidget* owner, const QString& text, const QString& spoken = {});

}  // namespace tk
