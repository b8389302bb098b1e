#pragma once

#include <QAccessibleWidget>
#include <QString>
#include <QStringList>
#include <functional>

namespace tk {

// Whether a modal box holds the input that would go to the widget's window. While a box is open
// the window under it takes none, from any source.
bool heldByABox(const QWidget* widget);
// Why an action of the widget cannot act now, naming the box that holds its window; empty when
// none does.
QString heldBy(const QWidget* widget);

// A control as assistive technology sees it, whose actions act as the player's own input does:
// never while a box holds its window (none is offered then), and from the event loop, one after
// the other in the order asked, so that what an action opens comes after its answer. An action
// whose turn finds it no longer offered (a move before it ended the game) does nothing. Asked for
// without an answer, an action that a box overtakes waits until the box has closed; asked for
// with one, it is refused then, so that no answer waits on the player.
class TAccessibleWidget : public QAccessibleWidget {
 public:
  using QAccessibleWidget::QAccessibleWidget;

  // What was done: empty when the action acted, else why not.
  using Answer = std::function<void(const QString& refusal)>;

  QStringList actionNames() const final;
  void doAction(const QString& name) final;
  // The same, answered at the action's turn, just before it acts.
  void doAction(const QString& name, Answer answer);

 protected:
  // What the control offers while no box holds it, and how it does each: by default what Qt
  // offers of any widget (the keyboard's focus, where it takes it).
  virtual QStringList actions() const { return QAccessibleWidget::actionNames(); }
  virtual void act(const QString& name) { QAccessibleWidget::doAction(name); }
};

}  // namespace tk
