#include "toolkit/message_box.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/x11.h"
#include "toolkit/application.h"
#include "toolkit/canvas.h"
#include "toolkit/metrics.h"
#include "toolkit/push_button.h"

namespace tk {
namespace {

// Device pixels kept free for a window manager's frame around the box: its borders, and a title
// bar above.
constexpr QSize kFrameAllowance(16, 48);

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
  const QScreen* screen = owner != nullptr ? owner->screen() : QGuiApplication::primaryScreen();
  const QSize size = layOut(screen->availableGeometry());
  setFixedSize(size);
  ok_->move((size.width() - ok_->width()) / 2, size.height() - kBoxMargin - ok_->height());
  ok_->setDefault(true);
  ok_->setFocus();
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  centring_.place(screen->geometry());
}

QSize TMessageBox::layOut(const QRect& room) {
  const double ratio = devicePixelRatioF();
  const QSize fits =
      room.size() - QSize(static_cast<int>(std::ceil(kFrameAllowance.width() / ratio)),
                          static_cast<int>(std::ceil(kFrameAllowance.height() / ratio)));
  const auto sizeFor = [&](int lines, int textWidth) {
    return QSize(std::max(textWidth, ok_->width()) + 2 * kBoxMargin,
                 2 * kBoxMargin + lines * lineHeight_ + kBoxButtonGap + ok_->height());
  };
  const auto widest = [&] {
    int width = 0;
    for (const QString& line : lines_)
      width = std::max(width, lineWidth(line));
    return width;
  };
  // As wide as the classic desktop let a box's text grow: five eighths of the screen; where that
  // is too tall, as wide as the screen allows.
  lines_ = wrap(text_, room.width() * 5 / 8);
  QSize size = sizeFor(static_cast<int>(lines_.size()), widest());
  if (size.height() > fits.height()) {
    lines_ = wrap(text_, fits.width() - 2 * kBoxMargin);
    size = sizeFor(static_cast<int>(lines_.size()), widest());
  }
  linesShown_ = static_cast<int>(lines_.size());
  if (size.height() <= fits.height()) return size;

  // Still too tall: the text scrolls in the lines there is room for.
  scroll_ = new QScrollBar(Qt::Vertical, this);
  const int barWidth = scroll_->sizeHint().width();
  lines_ = wrap(text_, fits.width() - 2 * kBoxMargin - barWidth);
  const int roomForLines = fits.height() - 2 * kBoxMargin - kBoxButtonGap - ok_->height();
  linesShown_ = std::max(1, roomForLines / lineHeight_);
  size = sizeFor(linesShown_, widest() + barWidth);
  scroll_->setGeometry(size.width() - kBoxMargin - barWidth, kBoxMargin, barWidth,
                       linesShown_ * lineHeight_);
  scroll_->setRange(0, static_cast<int>(lines_.size()) - linesShown_);
  scroll_->setPageStep(linesShown_);
  scroll_->setFocusPolicy(Qt::NoFocus);
  connect(scroll_, &QScrollBar::valueChanged, this, qOverload<>(&QWidget::update));
  return size;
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
  const int first = scroll_ != nullptr ? scroll_->value() : 0;
  for (int k = 0; k < linesShown_ && first + k < lines_.size(); ++k) {
    const QString& line = lines_[first + k];
    const int top = kBoxMargin + k * lineHeight_;
    canvas_.drawText(literal(line),
                     {kBoxMargin, top, kBoxMargin + lineWidth(line), top + lineHeight_});
  }
}

void TMessageBox::keyPressEvent(QKeyEvent* event) {
  static const std::pair<int, QAbstractSlider::SliderAction> kScrolls[] = {
      {Qt::Key_Up, QAbstractSlider::SliderSingleStepSub},
      {Qt::Key_Down, QAbstractSlider::SliderSingleStepAdd},
      {Qt::Key_PageUp, QAbstractSlider::SliderPageStepSub},
      {Qt::Key_PageDown, QAbstractSlider::SliderPageStepAdd},
      {Qt::Key_Home, QAbstractSlider::SliderToMinimum},
      {Qt::Key_End, QAbstractSlider::SliderToMaximum},
  };
  for (const auto& [key, action] : kScrolls) {
    if (scroll_ != nullptr && event->key() == key) {
      scroll_->triggerAction(action);
      return;
    }
  }
  QDialog::keyPressEvent(event);
}

void TMessageBox::wheelEvent(QWheelEvent* event) {
  if (scroll_ == nullptr) return QDialog::wheelEvent(event);
  QCoreApplication::sendEvent(scroll_, event);
}

void showMessage(QWidget* owner, const QString& text, const QString& spoken) {
  TMessageBox box(owner, text, spoken);
  box.exec();
  // Where no window manager hands the keyboard back, it would stay with the screen: it goes back
  // to the window the box came from, and there to the control that had it.
  if (owner != nullptr) owner->activateWindow();
}

}  // namespace tk
