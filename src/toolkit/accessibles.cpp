#include "toolkit/accessibles.h"

#include <QAccessible>
#include <QList>
#include <QPair>

#include "toolkit/accessible_widget.h"
#include "toolkit/button.h"
#include "toolkit/form.h"
#include "toolkit/label.h"

namespace tk {
namespace {

class ButtonAccessible : public TAccessibleWidget {
 public:
  explicit ButtonAccessible(TButton* button) : TAccessibleWidget(button, QAccessible::Button) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
      return button()->text().remove(u'&');
    }
    return TAccessibleWidget::text(t);
  }

  QAccessible::State state() const override {
    QAccessible::State s = TAccessibleWidget::state();
    s.pressed = button()->isDown();
    s.defaultButton = button()->isDefault();
    return s;
  }

 protected:
  QStringList actions() const override {
    if (!widget()->isEnabled()) return {};
    return QStringList{pressAction()} + TAccessibleWidget::actions();
  }

  void act(const QString& name) override {
    if (name == pressAction()) {
      button()->click();
    } else {
      TAccessibleWidget::act(name);
    }
  }

 private:
  TButton* button() const { return static_cast<TButton*>(widget()); }
};

class LabelAccessible : public TAccessibleWidget {
 public:
  explicit LabelAccessible(TLabel* label) : TAccessibleWidget(label) {}

  QAccessible::Role role() const override {
    return isLink() ? QAccessible::Link : QAccessible::StaticText;
  }

  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match) const override {
    auto related = TAccessibleWidget::relations(match);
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

 protected:
  QStringList actions() const override {
    QStringList names = TAccessibleWidget::actions();
    if (isLink()) names.prepend(pressAction());
    return names;
  }

  void act(const QString& name) override {
    if (isLink() && name == pressAction()) {
      // clang-format 19 takes "emit label()->" for a trailing return type.
      TLabel* link = label();
      emit link->clicked();
    } else {
      TAccessibleWidget::act(name);
    }
  }

 private:
  TLabel* label() const { return static_cast<TLabel*>(widget()); }
  // The focus policy alone decides, and it is read on each call, so role and actions change
  // together with it.
  bool isLink() const { return widget()->focusPolicy() != Qt::NoFocus; }
};

QAccessibleInterface* classicFactory(const QString&, QObject* object) {
  if (auto* label = qobject_cast<TLabel*>(object)) return new LabelAccessible(label);
  if (auto* button = qobject_cast<TButton*>(object)) return new ButtonAccessible(button);
  if (auto* form = qobject_cast<TForm*>(object)) {
    return new TAccessibleWidget(form, QAccessible::Window);
  }
  return nullptr;
}

}  // namespace

void useClassicAccessibles() {
  QAccessible::installFactory(classicFactory);
}

}  // namespace tk
