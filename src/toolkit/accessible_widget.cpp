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

// The actions asked for, in order. While a box holds the window of the next one, it waits (or is
// refused, where it is to be answered), and those after it with it.
class ActionQueue : public QObject {
 public:
  using QObject::QObject;

  using Perform = std::function<void(TAccessibleWidget&)>;

  void add(QWidget* widget, const QString& name, TAccessibleWidget::Answer answer,
           Perform perform) {
    pending_.push_back({widget, name, std::move(answer), std::move(perform)});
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
    QString name;
    TAccessibleWidget::Answer answer;
    Perform perform;
  };

  void runLater() { QMetaObject::invokeMethod(this, &ActionQueue::run, Qt::QueuedConnection); }

  void run() {
    while (!pending_.empty()) {
      Pending& next = pending_.front();
      if (next.widget != nullptr && heldByABox(next.widget) && !next.answer) {
        next.widget->window()->installEventFilter(this);
        return;
      }
      // Taken out before it runs: what it opens may run the queue again meanwhile.
      const Pending taken = std::move(next);
      pending_.pop_front();
      act(taken);
    }
  }

  static void act(const Pending& action) {
    // The object asked may have been made anew meanwhile; the control's own is asked now.
    auto* accessible = action.widget == nullptr
                           ? nullptr
                           : dynamic_cast<TAccessibleWidget*>(
                                 QAccessible::queryAccessibleInterface(action.widget));
    QString refusal =
        accessible == nullptr ? QStringLiteral("the control is gone") : heldBy(action.widget);
    if (refusal.isEmpty() && !accessible->actionNames().contains(action.name)) {
      refusal = QStringLiteral("\"%1\" no longer offers \"%2\": %3")
                    .arg(accessible->text(QAccessible::Name), action.name,
                         accessible->text(QAccessible::Description));
    }
    if (action.answer) action.answer(refusal);
    if (refusal.isEmpty()) action.perform(*accessible);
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

QString heldBy(const QWidget* widget) {
  if (!heldByABox(widget)) return {};
  const QWidget* box = QApplication::activeModalWidget();
  return QStringLiteral("held by the open box \"%1\": %2")
      .arg(box->windowTitle(), box->accessibleDescription().section(u'\n', 0, 0));
}

QStringList TAccessibleWidget::actionNames() const {
  if (heldByABox(widget())) return {};
  return actions();
}

void TAccessibleWidget::doAction(const QString& name) {
  doAction(name, {});
}

void TAccessibleWidget::doAction(const QString& name, Answer answer) {
  if (!actionNames().contains(name)) {
    if (answer) {
      const QString held = heldBy(widget());
      answer(held.isEmpty() ? QStringLiteral("no such action now") : held);
    }
    return;
  }
  actionQueue().add(widget(), name, std::move(answer),
                    [name](TAccessibleWidget& accessible) { accessible.act(name); });
}

}  // namespace tk
