#pragma once

#include <QDialog>
#include <QStringList>

#include "toolkit/canvas.h"
#include "toolkit/centring.h"

namespace tk {

class TPushButton;

// A modal box with a text and one OK button, drawn as the classic desktop drew one: the window's
// face on the button face colour, no icon, the application title as caption. The text's LF CR
// pairs break its lines, and lines too long for the screen wrap between words. The box opens with
// its frame in the middle of the screen that shows its owner. Assistive technology reads the text
// as spoken, where given, else as shown.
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

 private:
  QString text_;
  QStringList lines_;
  TPushButton* ok_;
  int lineHeight_;
  TCanvas canvas_;
  Centring centring_{this};
};

// Shows text in a TMessageBox and returns when the player has closed it.
void showMessage(QWidget* owner, const QString& text, const QString& spoken = {});

}  // namespace tk
