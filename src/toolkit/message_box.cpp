#include "toolkit/message_box.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <algorithm>

#include "platform/x11.h"
#include "toolkit/application.h"
#include "toolkit/canvas.h"
#include "toolkit/metrics.h"
#include "toolkit/push_button.h"

namespace tk {
namespace {

// Text is drawn with the prefix rule of the canvas; a box shows every ampersand as it is.
QString literal(const QString& line) {
  return QString(line).replace(u'&', QStringLiteral("&&"));
}

int lineWidth(const QString& line) {
  return TCanvas::textExtent(windowFont(), literal(line)).width();
}

// Breaks the text at its LF CR pairs, then wraps each line between words to fit maxWidth; a word
// wider than that stands on a line of its own.
QStringList wrap(const QString& text, int maxWidth) {
  QStringList lines;
  for (const QString& paragraph : text.split(QStringLiteral("\n\r"))) {
    QString line;
    for (const QString& word : paragraph.split(u' ')) {
      const QString longer = line.isEmpty() ? word : line + u' ' + word;
      if (!line.isEmpty() && lineWidth(longer) > maxWidth) {
        lines << line;
        line = word;
      } else {
        line = longer;
      }
    }
    lines << line;
  }
  return lines;
}

}  // namespace

TMessageBox::TMessageBox(QWidget* owner, const QString& text, const QString& spoken)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint),
      text_(text),
      ok_(new TPushButton(QStringLiteral("OK"), this)),
      lineHeight_(TCanvas::textExtent(windowFont(), QStringLiteral("0")).height()) {
  setWindowTitle(applicationTitle());
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAccessibleDescription(spoken.isEmpty()
                               ? QString(text).replace(QStringLiteral("\n\r"), QStringLiteral("\n"))
                               : spoken);

  // As wide as the classic desktop let a box's text grow: five eighths of the screen.
  const QScreen* screen = owner != nullptr ? owner->screen() : QGuiApplication::primaryScreen();
  lines_ = wrap(text, screen->geometry().width() * 5 / 8);
  int textWidth = 0;
  for (const QString& line : lines_)
    textWidth = std::max(textWidth, lineWidth(line));
  const int textHeight = static_cast<int>(lines_.size()) * lineHeight_;
  const int width = std::max(textWidth, ok_->width()) + 2 * kBoxMargin;
  const int buttonTop = kBoxMargin + textHeight + kBoxButtonGap;
  setFixedSize(width, buttonTop + ok_->height() + kBoxMargin);

  ok_->move((width - ok_->width()) / 2, buttonTop);
  ok_->setDefault(true);
  ok_->setFocus();
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  centring_.place(screen->geometry());
}

bool TMessageBox::event(QEvent* event) {
  if (event->type() == QEvent::Show) {
    platform::askForCloseBoxOnly(this);
  }
  if (event->type() == QEvent::Move) centring_.moved();
  return QDialog::event(event);
}

void TMessageBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const TCanvasBinding binding(canvas_, painter);
  canvas_.brush.color = common::colors::btnFace;
  canvas_.fillRect({0, 0, width(), height()});
  canvas_.font = windowFont();
  for (qsizetype k = 0; k < lines_.size(); ++k) {
    const int top = kBoxMargin + static_cast<int>(k) * lineHeight_;
    canvas_.drawText(literal(lines_[k]),
                     {kBoxMargin, top, kBoxMargin + lineWidth(lines_[k]), top + lineHeight_});
  }
}

void showMessage(QWidget* owner, const QString& text, const QString& spoken) {
  TMessageBox box(owner, text, spoken);
  box.exec();
  // Where no window manager hands the keyboard back, it would stay with the screen: it goes back
  // to the window the box came from, and there to the control that had it.
  if (owner != nullptr) owner->activateWindow();
}

}  // namespace tk
