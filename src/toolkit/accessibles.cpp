#include "toolkit/accessibles.h"

#include <QAccessibleWidget>
#include <QMetaObject>

#include "toolkit/form.h"
#include "toolkit/label.h"

namespace tk {
namespace {

class LabelAccessible : public QAccessibleWidget {
 public:
  explicit LabelAccessible(TLabel* label) : QAccessibleWidget(label) {}

  QAccessible::Role role() const override {
    return isLink() ? QAccessible::Link : QAccessible::StaticText;
  }

  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override {
    auto related = QAccessibleWidget::relations(match);
    if ((match & QAccessible::Labelled) && label()->focusControl() != nullptr) {
      related.append(
          {QAccessible::queryAccessibleInterface(label()->focusControl()), QAccessible::Labelled});
    }
    if ((match & QAccessible::Label) && label()->parentWidget() != nullptr) {
      for (TLabel* other :
           label()->parentWidget()->findChildren<TLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (other->focusControl() == label()) {
          related.append({QAccessible::queryAccessibleInterface(other), QAccessible::Label});
        }
      }
    }
    return related;
  }

  QStringList actionNames() const override {
    QStringList names = QAccessibleWidget::actionNames();
    if (isLink()) names.prepend(pressAction());
    return names;
  }

  void doAction(const QString& name) override {
    if (!isLink() || name != pressAction()) {
      QAccessibleWidget::doAction(name);
      return;
    }
    // From the event loop, so that the caller has its answer before anything the click opens.
    TLabel* link = label();
    QMetaObject::invokeMethod(
        link, [link] { emit link->clicked(); }, Qt::QueuedConnection);
  }

 private:
  TLabel* label() const { return static_cast<TLabel*>(widget()); }
  bool isLink() const { return widget()->focusPolicy() != Qt::NoFocus; }
};

QAccessibleInterface* classicFactory(const QString&, QObject* object) {
  if (auto* label = qobject_cast<TLabel*>(object)) return new LabelAccessible(label);
  if (auto* form = dynamic_cast<TForm*>(object)) {
    return new QAccessibleWidget(form, QAccessible::Window);
  }
  return nullptr;
}

}  // namespace

void useClassicAccessibles() {
  static const bool installed = (QAccessible::installFactory(classicFactory), true);
  (void)installed;
}

}  // namespace tk
