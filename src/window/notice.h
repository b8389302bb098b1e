#pragma once

#include <QString>

class QWidget;

namespace window {

class NoticeFrame;

// News for a screen reader that leaves the keyboard where it is: a notification, which Orca speaks
// at once and flashes on the braille line. A sighted player sees nothing of it.
class Notice {
 public:
  explicit Notice(QWidget& window);

  void tell(const QString& news);

 private:
  NoticeFrame* frame_;
};

}  // namespace window
