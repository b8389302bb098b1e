#pragma once

#include <QAccessibleWidget>
#include <QStringList>

namespace tk {

// Whether a modal box holds the input that would go to the widget's window. While a box is open
// the window under it takes none, from any source.
bool heldByABox(const QWidget* widget);

// A control as assistive technology sees it, whose actions act as the player's own input does:
// never while a box holds its window (none is offered then), and from the event loop, one after
// the other in the order asked, so that the caller has its answer before anything an action opens.
// An action asked for before a box opened waits until the box has closed.
class TAccessibleWidget : public QAccessibleWidget {
 public:
  using QAccessibleWidget::QAccessibleWidget;

  QStringList actionNames() const final;
  void doAction(const QString& name) final;

 protected:
  // What the control offers while no box holds it, and how it does each: by default what Qt
  // offers of any widget (the keyboard's focus, where it takes it).
  virtual QStringList actions() const { return QAccessibleWidget::actionNames(); }
  virtual void act(const QString& name) { QAccessibleWidget::doAction(name); }
};

}  // namespace tk
