#include "toolkit/accessibles.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QMetaObject>

#include "toolkit/button.h"
#include "toolkit/form.h"
#include "toolkit/label.h"

namespace tk {
namespace {

// A push button whose press clicks it, as long as no box holds its window.
class ButtonAccessible : public QAccessibleWidget {
 public:
  explicit ButtonAccessible(TButton* button) : QAccessibleWidget(button, QAccessible::Button) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
      return button()->text().remove(u'&');
    }
    return QAccessibleWidget::text(t);
  }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.pressed = button()->isDown();
    s.defaultButton = button()->isDefault();
    return s;
  }

  QStringList actionNames() const override {
    if (heldByABox(widget()) || !widget()->isEnabled()) return {};
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
  }

  void doAction(const QString& name) override {
    if (!actionNames().contains(name)) return;
    if (name != pressAction()) {
      QAccessibleWidget::doAction(name);
      return;
    }
    TButton* clicked = button();
    actLater(clicked, [clicked] { clicked->click(); });
  }

 private:
  TButton* button() const { return static_cast<TButton*>(widget()); }
};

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
    if (heldByABox(widget())) return {};
    QStringList names = QAccessibleWidget::actionNames();
    if (isLink()) names.prepend(pressAction());
    return names;
  }

  void doAction(const QString& name) override {
    if (!actionNames().contains(name)) return;
    if (!isLink() || name != pressAction()) {
      QAccessibleWidget::doAction(name);
      return;
    }
    TLabel* link = label();
    actLater(link, [link] { emit link->clicked(); });
  }

 private:
  TLabel* label() const { return static_cast<TLabel*>(widget()); }
  bool isLink() const { return widget()->focusPolicy() != Qt::NoFocus; }
};

QAccessibleInterface* classicFactory(const QString&, QObject* object) {
  if (auto* label = qobject_cast<TLabel*>(object)) return new LabelAccessible(label);
  if (auto* button = qobject_cast<TButton*>(object)) return new ButtonAccessible(button);
  if (auto* form = dynamic_cast<TForm*>(object)) {
    return new QAccessibleWidget(form, QAccessible::Window);
  }
  return nullptr;
}

}  // namespace

bool heldByABox(const QWidget* widget) {
  const QWidget* box = QApplication::activeModalWidget();
  return box != nullptr && box != widget->window();
}

void actLater(QWidget* widget, std::function<void()> work) {
  QMetaObject::invokeMethod(
      widget,
      [widget, work = std::move(work)] {
        if (!heldByABox(widget)) work();
      },
      Qt::QueuedConnection);
}

void useClassicAccessibles() {
  QAccessible::installFactory(classicFactory);
}

}  // namespace tk
