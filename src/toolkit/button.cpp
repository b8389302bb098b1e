#include "toolkit/button.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>

namespace tk {

TButton::TButton(QWidget* parent) : QPushButton(parent), font_(windowFont()) {
  QWidget::setFont(font_.face);
  focusWatch_ = connect(qApp, &QApplication::focusChanged, this,
                        [this](QWidget*, QWidget* now) { focusChanged(now); });
}

// A button that holds the focus gives it up in QWidget's destructor, when it is no longer a button.
TButton::~TButton() {
  disconnect(focusWatch_);
}

void TButton::setTextFont(const TFont& font) {
  font_ = font;
  fontChanged();
}

void TButton::fontChanged() {
  QWidget::setFont(font_.face);
}

void TButton::focusChanged(QWidget* now) {
  // Focus leaving for another window (a message box, another program) is no change within ours.
  if (now == nullptr || now->window() != window()) return;
  if (now == this) {
    setButtonStyle(true);
  } else if (qobject_cast<QPushButton*>(now) != nullptr) {
    setButtonStyle(false);
  } else {
    setButtonStyle(isDefault());
  }
}

void TButton::keyPressEvent(QKeyEvent* event) {
  // Qt leaves Enter to dialogs' default buttons; on the classic desktop it clicks the focused one.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    click();
    return;
  }
  QPushButton::keyPressEvent(event);
}

void TButton::paintEvent(QPaintEvent*) {
  unsigned state = 0;
  if (isDown()) state |= ODS_SELECTED;
  if (!isEnabled()) state |= ODS_DISABLED;
  if (hasFocus()) state |= ODS_FOCUS;
  QPainter painter(this);
  drawItem(TDrawItem{painter, state});
}

}  // namespace tk
