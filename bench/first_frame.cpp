/*
 * An event filter on the window waits for its first paint event and queues a zero-delay timer,
 * whose callback prints the clock and ends the event loop.
 */
#include "first_frame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>

namespace {

class FirstFrame : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen_) {
      // Set before the timer fires, so a second paint cannot queue another line of output.
      seen_ = true;
      // After the paint, once the frame has gone to the screen.
      QTimer::singleShot(0, [] {
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        std::printf("%lld\n",
                    static_cast<long long>(
                        std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
        std::fflush(stdout);
        QCoreApplication::exit(0);
      });
    }
    // Passing the event on lets the window still paint itself.
    return false;
  }

 private:
  bool seen_ = false;
};

}  // namespace

void reportFirstFrame(QWidget& window) {
  window.installEventFilter(new FirstFrame(&window));
}
