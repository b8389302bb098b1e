#include "toolkit/accessibility_bus.h"

#include <QAccessible>
#include <QByteArray>
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QDBusVirtualObject>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QThread>
#include <QVariant>
#include <QtGlobal>
#include <mutex>
#include <unordered_set>

#include "toolkit/atspi_bridge.h"

QT_BEGIN_NAMESPACE
// BORROWED(qt-object-hooks): Qt calls the functions at these places of its hook table for every
// object made and destroyed, a table debuggers and inspectors use, kept stable across Qt 6.
extern Q_CORE_EXPORT quintptr qtHookData[];
QT_END_NAMESPACE

namespace tk {
namespace {

constexpr int kObjectMadeHook = 3;
constexpr int kObjectGoneHook = 4;

const QString kBusService = QStringLiteral("org.a11y.Bus");
const QString kRegistry = QStringLiteral("org.a11y.atspi.Registry");

// BORROWED(atspi-bridge-connection): the object of Qt's bridge that holds its accessibility bus
// (DBusConnection in Qt 6.4, QAtSpiDBusConnection in 6.8) has no owner to be found by, so it is
// found as the bridge is made; its slot connectA11yBus(QString) takes a bus, and the bridge's
// AT-SPI adaptor keeps the events wanted on it up to date through its slots
// eventListenerRegistered and eventListenerDeregistered.
QPointer<QObject> busHolder;

std::mutex madeMutex;
std::unordered_set<QObject*>* made = nullptr;
quintptr earlierMadeHook = 0;
quintptr earlierGoneHook = 0;

void objectMade(QObject* object) {
  if (earlierMadeHook != 0) reinterpret_cast<void (*)(QObject*)>(earlierMadeHook)(object);
  const std::lock_guard<std::mutex> lock(madeMutex);
  if (made != nullptr) made->insert(object);
}

void objectGone(QObject* object) {
  if (earlierGoneHook != 0) reinterpret_cast<void (*)(QObject*)>(earlierGoneHook)(object);
  const std::lock_guard<std::mutex> lock(madeMutex);
  if (made != nullptr) made->erase(object);
}

// Has Qt make its bridge, which it does when first asked whether accessibility is on, and returns
// the bridge's bus holder. The hooks stay until the search is over: an object another thread
// destroys meanwhile leaves the set first.
QObject* makeBridge() {
  std::unordered_set<QObject*> objects;
  {
    const std::lock_guard<std::mutex> lock(madeMutex);
    made = &objects;
  }
  earlierMadeHook = qtHookData[kObjectMadeHook];
  earlierGoneHook = qtHookData[kObjectGoneHook];
  qtHookData[kObjectMadeHook] = reinterpret_cast<quintptr>(&objectMade);
  qtHookData[kObjectGoneHook] = reinterpret_cast<quintptr>(&objectGone);
  QAccessible::isActive();
  QObject* holder = nullptr;
  {
    const std::lock_guard<std::mutex> lock(madeMutex);
    for (QObject* object : objects) {
      if (object->thread() != QThread::currentThread()) continue;
      const QLatin1StringView type(object->metaObject()->className());
      if (type == QLatin1StringView("DBusConnection") ||
          type == QLatin1StringView("QAtSpiDBusConnection")) {
        holder = object;
      }
    }
    made = nullptr;
  }
  qtHookData[kObjectMadeHook] = earlierMadeHook;
  qtHookData[kObjectGoneHook] = earlierGoneHook;
  return holder;
}

// BORROWED(atspi-bridge-connection): the bridge's key forwarder keeps a connection of its own,
// which stays with the bus that ended: it complains at every key, which still reaches the game.
QtMessageHandler earlierHandler = nullptr;

void quietAboutTheEndedBus(QtMsgType type, const QMessageLogContext& context,
                           const QString& message) {
  if (message.startsWith(QLatin1StringView("QSpiApplication::keyEventError"))) return;
  earlierHandler(type, context, message);
}

QObject* childOfType(const QObject* parent, const char* type) {
  for (QObject* child : parent->children()) {
    if (qstrcmp(child->metaObject()->className(), type) == 0) return child;
  }
  return nullptr;
}

// Whether the bus still answers: where its end has not been noticed yet, the question fails.
bool answers(const QDBusConnection& bus) {
  if (!bus.isConnected()) return false;
  const QDBusMessage ping = QDBusMessage::createMethodCall(
      QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
      QStringLiteral("org.freedesktop.DBus.Peer"), QStringLiteral("Ping"));
  return bus.call(ping, QDBus::Block, 2000).type() == QDBusMessage::ReplyMessage;
}

// Moves the bridge's objects from its ended bus to the bus at this address, and tells the new
// bus's registry that the application is there.
void moveTo(const QString& address) {
  QDBusConnection ended(atspi::kConnection);
  if (busHolder == nullptr || address.isEmpty() || answers(ended)) return;
  auto* objects = qobject_cast<QDBusVirtualObject*>(ended.objectRegisteredAt(atspi::kObjects));
  QObject* cache = ended.objectRegisteredAt(atspi::kCache);
  QObject* bridge = ended.objectRegisteredAt(atspi::kDeviceEvents);
  // Never on a bus: Qt's bridge connects by itself when one comes.
  if (objects == nullptr || bridge == nullptr) return;
  QDBusConnection::disconnectFromBus(atspi::kConnection);
  QMetaObject::invokeMethod(busHolder, "connectA11yBus", Qt::DirectConnection,
                            Q_ARG(QString, address));
  QDBusConnection bus(atspi::kConnection);
  if (!bus.isConnected()) return;
  bus.registerVirtualObject(atspi::kObjects, objects, QDBusConnection::SubPath);
  if (cache != nullptr) bus.registerObject(atspi::kCache, cache, QDBusConnection::ExportAdaptors);
  bus.registerObject(atspi::kDeviceEvents, bridge, QDBusConnection::ExportAdaptors);
  if (QObject* adaptor = childOfType(bridge, "AtSpiAdaptor")) {
    const QString path = QStringLiteral("/org/a11y/atspi/registry");
    bus.connect(kRegistry, path, kRegistry, QStringLiteral("EventListenerRegistered"), adaptor,
                SLOT(eventListenerRegistered(QString, QString)));
    bus.connect(kRegistry, path, kRegistry, QStringLiteral("EventListenerDeregistered"), adaptor,
                SLOT(eventListenerDeregistered(QString, QString)));
    QMetaObject::invokeMethod(adaptor, "eventListenerRegistered", Qt::DirectConnection,
                              Q_ARG(QString, QString()), Q_ARG(QString, QString()));
  }
  QDBusMessage embed = QDBusMessage::createMethodCall(
      kRegistry, atspi::kRoot, QStringLiteral("org.a11y.atspi.Socket"), QStringLiteral("Embed"));
  QDBusArgument reference;
  reference.beginStructure();
  reference << bus.baseService() << QDBusObjectPath(atspi::kRoot);
  reference.endStructure();
  embed << QVariant::fromValue(reference);
  bus.call(embed, QDBus::NoBlock);
  if (earlierHandler == nullptr) earlierHandler = qInstallMessageHandler(quietAboutTheEndedBus);
}

// A launcher took the bus service: once it names its bus, the bridge goes there.
void busServiceRegistered() {
  QDBusConnection session = QDBusConnection::sessionBus();
  const QDBusMessage ask = QDBusMessage::createMethodCall(
      kBusService, QStringLiteral("/org/a11y/bus"), kBusService, QStringLiteral("GetAddress"));
  auto* answer = new QDBusPendingCallWatcher(session.asyncCall(ask), qApp);
  QObject::connect(answer, &QDBusPendingCallWatcher::finished, qApp,
                   [](QDBusPendingCallWatcher* call) {
                     const QDBusPendingReply<QString> reply = *call;
                     if (reply.isValid()) moveTo(reply.value());
                     call->deleteLater();
                   });
}

}  // namespace

void followAccessibilityBus() {
  busHolder = makeBridge();
  QDBusConnection session = QDBusConnection::sessionBus();
  if (busHolder == nullptr || !session.isConnected()) return;
  auto* watcher = new QDBusServiceWatcher(kBusService, session,
                                          QDBusServiceWatcher::WatchForRegistration, qApp);
  QObject::connect(watcher, &QDBusServiceWatcher::serviceRegistered, qApp, busServiceRegistered);
}

}  // namespace tk
