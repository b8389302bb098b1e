#include "window/notice.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace window {

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)

Notice::Notice(QWidget& window) : window_(window) {
}

// BORROWED(announce-from-frame): Orca 48 drops an event of a kind that came from the same program
// less than 0.1 s before, unless its source is a frame, a notification or what it follows: the
// news comes from the window.
void Notice::tell(const QString& news) {
  QAccessibleAnnouncementEvent announcement(&window_, news);
  QAccessible::updateAccessibility(&announcement);
}

#else

// BORROWED(notice-frame): Qt 6.4 has no announcement, and Orca 43 speaks a notification each time
// it is shown, reading its text afresh from the unnamed labels inside it (Orca 48 keeps the text it
// read first). This line only carries its
// text for assistive technology: it is never laid out or painted.
class NoticeLine : public QWidget {
 public:
  using QWidget::QWidget;

  QString news;
};

namespace {

class NoticeLineAccessible : public QAccessibleWidget {
 public:
  explicit NoticeLineAccessible(NoticeLine* line)
      : QAccessibleWidget(line, QAccessible::StaticText) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return static_cast<NoticeLine*>(widget())->news;
    return QAccessibleWidget::text(t);
  }
};

}  // namespace

// Its own class, so that assistive technology can be told it is a notification.
class NoticeFrame : public QWidget {
 public:
  explicit NoticeFrame(QWidget* window) : QWidget(window), line(new NoticeLine(this)) {}

  NoticeLine* line;
};

namespace {

QAccessibleInterface* noticeFactory(const QString&, QObject* object) {
  if (auto* frame = dynamic_cast<NoticeFrame*>(object)) {
    return new QAccessibleWidget(frame, QAccessible::Notification);
  }
  if (auto* line = dynamic_cast<NoticeLine*>(object)) return new NoticeLineAccessible(line);
  return nullptr;
}

}  // namespace

Notice::Notice(QWidget& window) : frame_(new NoticeFrame(&window)) {
  QAccessible::installFactory(noticeFactory);
  frame_->setObjectName(QStringLiteral("notice"));
  frame_->setAttribute(Qt::WA_ShowWithoutActivating);
  frame_->setGeometry(0, 0, 1, 1);
  frame_->line->setGeometry(0, 0, 1, 1);
  frame_->hide();
}

void Notice::tell(const QString& news) {
  // Shown anew, a notification is spoken anew.
  frame_->hide();
  frame_->line->news = news;
  frame_->show();
}

#endif

}  // namespace window
