#include "toolkit/action_guard.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QWidget>

#include "toolkit/accessible_widget.h"
#include "toolkit/atspi_bridge.h"

namespace tk {
namespace {

using atspi::kConnection;
using atspi::kObjects;

// Answers what cannot act, and hands everything else to Qt's bridge.
class ActionGuard : public QDBusVirtualObject {
 public:
  ActionGuard(QDBusVirtualObject* bridge, QObject* parent)
      : QDBusVirtualObject(parent), bridge_(bridge) {}

  bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
    const bool action = message.interface() == QStringLiteral("org.a11y.atspi.Action") &&
                        message.member() == QStringLiteral("DoAction");
    const bool focus = message.interface() == QStringLiteral("org.a11y.atspi.Component") &&
                       message.member() == QStringLiteral("GrabFocus");
    QAccessibleInterface* object = action || focus ? objectAt(message.path()) : nullptr;
    const QString refused = object != nullptr ? refusal(*object, message, action) : QString();
    if (!refused.isEmpty()) {
      connection.send(message.createErrorReply(QDBusError::Failed, refused));
      return true;
    }
    auto* control = dynamic_cast<TAccessibleWidget*>(object);
    if (!action || control == nullptr) return bridge_->handleMessage(message, connection);
    // Answered at the action's turn, with what it did: Qt's bridge would answer at once.
    const QString name = control->actionNames().at(message.arguments().value(0).toInt());
    message.setDelayedReply(true);
    control->doAction(name, [message, connection](const QString& notDone) {
      connection.send(notDone.isEmpty() ? message.createReply(true)
                                        : message.createErrorReply(QDBusError::Failed, notDone));
    });
    return true;
  }

  QString introspect(const QString& path) const override { return bridge_->introspect(path); }

 private:
  static QAccessibleInterface* objectAt(const QString& path) {
    if (!path.startsWith(kObjects + u'/')) return nullptr;
    return QAccessible::accessibleInterface(path.mid(kObjects.size() + 1).toUInt());
  }

  // Why the object cannot do what the message asks; empty where it can.
  static QString refusal(QAccessibleInterface& object, const QDBusMessage& message, bool action) {
    const auto* control = qobject_cast<const QWidget*>(object.object());
    const QString held = control != nullptr ? heldBy(control) : QString();
    if (!held.isEmpty() || !action) return held;
    const int index = message.arguments().value(0).toInt();
    const QAccessibleActionInterface* actions = object.actionInterface();
    const auto offered = actions != nullptr ? actions->actionNames().size() : 0;
    if (index >= 0 && index < offered) return {};
    return QStringLiteral("\"%1\" offers no action %2 now")
        .arg(object.text(QAccessible::Name))
        .arg(index);
  }

  QDBusVirtualObject* bridge_;
};

// Puts the guard in front of the bridge, where the bridge is on the bus and the guard is not yet.
void guardBridge() {
  QDBusConnection bus(kConnection);
  if (!bus.isConnected()) return;
  auto* bridge = qobject_cast<QDBusVirtualObject*>(bus.objectRegisteredAt(kObjects));
  if (bridge == nullptr || dynamic_cast<ActionGuard*>(bridge) != nullptr) return;
  bus.unregisterObject(kObjects);
  auto* guard = new ActionGuard(bridge, qApp);
  if (!bus.registerVirtualObject(kObjects, guard, QDBusConnection::SubPath)) {
    delete guard;
    bus.registerVirtualObject(kObjects, bridge, QDBusConnection::SubPath);
  }
}

// BORROWED(atspi-bridge-path): Qt's bridge turns accessibility on, telling the observers, before it
// registers its objects in the same call: the guard follows from the event loop.
class BridgeWatch : public QAccessible::ActivationObserver {
 public:
  void accessibilityActiveChanged(bool active) override {
    if (active) QTimer::singleShot(0, qApp, guardBridge);
  }
};

}  // namespace

void guardActions() {
  static BridgeWatch watch;
  QAccessible::installActivationObserver(&watch);
  guardBridge();
}

}  // namespace tk
