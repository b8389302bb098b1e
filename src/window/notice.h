#pragma once

#include <QString>
#include <QtGlobal>

class QWidget;

namespace window {

class NoticeFrame;

// News for a screen reader that leaves the keyboard where it is, which Orca speaks at once and
// flashes on the braille line. A sighted player sees nothing of it.
class Notice {
 public:
  explicit Notice(QWidget& window);

  void tell(const QString& news);

 private:
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  QWidget& window_;
#else
  // Before Qt 6.8, which has no announcement: the unseen notification that carries the news.
  NoticeFrame* frame_;
#endif
};

}  // namespace window
