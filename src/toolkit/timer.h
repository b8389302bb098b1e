#pragma once

#include <QObject>
#include <QTimer>

namespace tk {

// Ticks every interval while enabled. Switching it on starts a full period afresh.
class TTimer : public QObject {
  Q_OBJECT

 public:
  explicit TTimer(QObject* parent = nullptr);

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  // Only the tests ask: the period is the toolkit's, one second.
  int interval() const { return timer_.interval(); }

 signals:
  void timer();

 private:
  QTimer timer_{this};
  bool enabled_ = false;
};

}  // namespace tk
