#include "window/notice.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>

namespace window {
namespace {

// Its own class, so that assistive technology can be told it is a notification.
class NoticeFrame : public QWidget {
 public:
  using QWidget::QWidget;
};

QAccessibleInterface* noticeFactory(const QString&, QObject* object) {
  if (auto* frame = dynamic_cast<NoticeFrame*>(object)) {
    return new QAccessibleWidget(frame, QAccessible::Notification);
  }
  return nullptr;
}

}  // namespace

Notice::Notice(QWidget& window) : frame_(new NoticeFrame(&window)), line_(new QLabel(frame_)) {
  QAccessible::installFactory(noticeFactory);
  frame_->setObjectName(QStringLiteral("notice"));
  frame_->setAttribute(Qt::WA_ShowWithoutActivating);
  frame_->setGeometry(0, 0, 1, 1);
  // Orca reads a notification's text from its unnamed labels; this one draws nothing.
  QPalette unseen = line_->palette();
  unseen.setColor(QPalette::WindowText, Qt::transparent);
  line_->setPalette(unseen);
  frame_->hide();
}

void Notice::tell(const QString& news) {
  // Shown anew, a notification is spoken anew.
  frame_->hide();
  line_->setText(news);
  frame_->show();
}

QString Notice::text() const {
  return line_->text();
}

}  // namespace window
