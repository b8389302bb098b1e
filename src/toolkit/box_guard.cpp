/*
 * Stands between the accessibility bus and Qt's bridge: the public function takes over the
 * bridge's object path with a wrapper that keeps a pointer to the bridge. Messages for that path
 * then reach the wrapper first, which answers some with an error and passes the rest on, as it
 * does introspection.
 */
#include "toolkit/box_guard.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QWidget>

#include "toolkit/accessible_widget.h"

namespace tk {
namespace {

// Where Qt's bridge keeps the application's accessible objects, each under its number.
const QString kConnection = QStringLiteral("a11y");
const QString kObjects = QStringLiteral("/org/a11y/atspi/accessible");

// Answers what acts on a control under a box, and hands everything else to Qt's bridge.
class BoxGuard : public QDBusVirtualObject {
 public:
  BoxGuard(QDBusVirtualObject* bridge, QObject* parent)
      : QDBusVirtualObject(parent), bridge_(bridge) {}

  bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
    const bool acts = (message.interface() == QStringLiteral("org.a11y.atspi.Action") &&
                       message.member() == QStringLiteral("DoAction")) ||
                      (message.interface() == QStringLiteral("org.a11y.atspi.Component") &&
                       message.member() == QStringLiteral("GrabFocus"));
    const QWidget* box = QApplication::activeModalWidget();
    // Looked up only for an acting call while a modal box is open; null leaves the message to the
    // bridge.
    const QWidget* control = acts && box != nullptr ? controlAt(message.path()) : nullptr;
    if (control != nullptr && heldByABox(control)) {
      connection.send(message.createErrorReply(
          QDBusError::Failed,
          QStringLiteral("held by the open box \"%1\": %2")
              .arg(box->windowTitle(), box->accessibleDescription().section(u'\n', 0, 0))));
      // True tells QtDBus that the message is dealt with, so it sends no error of its own.
      return true;
    }
    return bridge_->handleMessage(message, connection);
  }

  QString introspect(const QString& path) const override { return bridge_->introspect(path); }

 private:
  static const QWidget* controlAt(const QString& path) {
    if (!path.startsWith(kObjects + u'/')) return nullptr;
    // A path ending in /42 gives 42; an ending that is no number gives 0.
    const QAccessibleInterface* object =
        QAccessible::accessibleInterface(path.mid(kObjects.size() + 1).toUInt());
    return object != nullptr ? qobject_cast<const QWidget*>(object->object()) : nullptr;
  }

  QDBusVirtualObject* bridge_;
};

}  // namespace

void guardActionsUnderBoxes() {
  QDBusConnection bus(kConnection);
  if (!bus.isConnected()) return;
  auto* bridge = qobject_cast<QDBusVirtualObject*>(bus.objectRegisteredAt(kObjects));
  // A later call finds the guard itself and stops, so guards are never stacked.
  if (bridge == nullptr || dynamic_cast<BoxGuard*>(bridge) != nullptr) return;
  // A path holds one object, so the bridge must leave before the guard can register.
  bus.unregisterObject(kObjects);
  auto* guard = new BoxGuard(bridge, qApp);
  if (!bus.registerVirtualObject(kObjects, guard, QDBusConnection::SubPath)) {
    delete guard;
    // Without the guard the bridge goes back, so that its objects can still be reached.
    bus.registerVirtualObject(kObjects, bridge, QDBusConnection::SubPath);
  }
}

}  // namespace tk
