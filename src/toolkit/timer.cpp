/*
 * Wraps a repeating one-second QTimer in an on/off switch; switching on twice does not restart the
 * running period.
 */
#include "toolkit/timer.h"

namespace tk {

TTimer::TTimer(QObject* parent) : QObject(parent) {
  timer_.setInterval(1000);
  connect(&timer_, &QTimer::timeout, this, &TTimer::timer);
}

void TTimer::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (enabled_) {
    timer_.start();
  } else {
    timer_.stop();
  }
}

}  // namespace tk
