#include "toolkit/accessible_widget.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QMetaObject>
#include <QPointer>
#include <QWidget>
#include <deque>
#include <functional>
#include <utility>

namespace tk {
namespace {

// The work of the actions asked for, in order. While a box holds the window of the next one, all
// wait, and go on once the box has closed.
class ActionQueue : public QObject {
 public:
  using QObject::QObject;

  void add(QWidget* widget, std::function<void()> work) {
    pending_.push_back({widget, std::move(work)});
    runLater();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::WindowUnblocked) {
      watched->removeEventFilter(this);
      runLater();
    }
    return false;
  }

 private:
  struct Pending {
    QPointer<QWidget> widget;
    std::function<void()> work;
  };

  void runLater() { QMetaObject::invokeMethod(this, &ActionQueue::run, Qt::QueuedConnection); }

  void run() {
    while (!pending_.empty()) {
      QWidget* widget = pending_.front().widget;
      if (widget != nullptr && heldByABox(widget)) {
        widget->window()->installEventFilter(this);
        return;
      }
      // Taken out before it runs: what it opens may run the queue again meanwhile.
      std::function<void()> work = std::move(pending_.front().work);
      pending_.pop_front();
      if (widget != nullptr) work();
    }
  }

  std::deque<Pending> pending_;
};

ActionQueue& actionQueue() {
  static QPointer<ActionQueue> queue;
  if (queue.isNull()) queue = new ActionQueue(qApp);
  return *queue;
}

}  // namespace

bool heldByABox(const QWidget* widget) {
  const QWidget* box = QApplication::activeModalWidget();
  return box != nullptr && box != widget->window();
}

QStringList TAccessibleWidget::actionNames() const {
  if (heldByABox(widget())) return {};
  return actions();
}

void TAccessibleWidget::doAction(const QString& name) {
  if (!actionNames().contains(name)) return;
  QWidget* control = widget();
  // The object asked may be made anew before the work runs; the control's own is asked then.
  actionQueue().add(control, [control, name] {
    if (auto* accessible =
            dynamic_cast<TAccessibleWidget*>(QAccessible::queryAccessibleInterface(control))) {
      accessible->act(name);
    }
  });
}

}  // namespace tk
