/*
 * Finds a running program's widgets over AT-SPI, reads their names, roles and states, and performs
 * their actions. AccessibilityBus has to be up first, since its constructor sets the bus address
 * and initialises the client library that the free functions call. Searches hand back owned
 * objects, while the readers and the action functions borrow theirs. Waiting is done by polling,
 * which also runs the default GLib main context, so event callbacks fire inside waitUntil.
 */
#include "atspi_client.h"

#include <signal.h>
#include <unistd.h>

#include <QByteArray>
#include <thread>

#include "x_session.h"

namespace atspi_client {

// Takes over the text and frees it, so it must not be used afterwards. Null gives an empty string,
// so a failed read looks like an empty name.
QString take(gchar* text) {
  const QString result = QString::fromUtf8(text != nullptr ? text : "");
  g_free(text);
  return result;
}

QString nameOf(AtspiAccessible* object) {
  return take(atspi_accessible_get_name(object, nullptr));
}

QString descriptionOf(AtspiAccessible* object) {
  return take(atspi_accessible_get_description(object, nullptr));
}

AtspiRole roleOf(AtspiAccessible* object) {
  return atspi_accessible_get_role(object, nullptr);
}

bool has(AtspiAccessible* object, AtspiStateType state) {
  AtspiStateSet* states = atspi_accessible_get_state_set(object);
  const bool result = atspi_state_set_contains(states, state);
  g_object_unref(states);
  return result;
}

// Because done is tested before the clock, it runs at least once even with a patience of zero. The
// deadline is looked at only between rounds, so a slow done can overrun it.
bool waitUntil(const std::function<bool()>& done, std::chrono::milliseconds patience) {
  const auto end = std::chrono::steady_clock::now() + patience;
  for (;;) {
    while (g_main_context_iteration(nullptr, FALSE)) {
    }
    if (done()) return true;
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

// Depth first, parent before children. A matching root gets a reference of its own, so the result
// stays valid after the caller drops root.
Object find(AtspiAccessible* root, const std::function<bool(AtspiAccessible*)>& wanted) {
  if (wanted(root)) return Object(static_cast<AtspiAccessible*>(g_object_ref(root)));
  const int children = atspi_accessible_get_child_count(root, nullptr);
  for (int k = 0; k < children; ++k) {
    const Object child(atspi_accessible_get_child_at_index(root, k, nullptr));
    // The tree can change between the count and this fetch, so a missing child is passed over.
    if (!child) continue;
    if (Object found = find(child.get(), wanted)) return found;
  }
  return nullptr;
}

std::function<bool(AtspiAccessible*)> byRole(AtspiRole role) {
  return [role](AtspiAccessible* object) { return roleOf(object) == role; };
}

std::function<bool(AtspiAccessible*)> byName(const QString& name) {
  return [name](AtspiAccessible* object) { return nameOf(object) == name; };
}

Object application(const QString& name) {
  Object app;
  waitUntil([&] {
    const Object desktop(atspi_get_desktop(0));
    app = find(desktop.get(), [&](AtspiAccessible* object) {
      return roleOf(object) == ATSPI_ROLE_APPLICATION && nameOf(object) == name;
    });
    return app && find(app.get(), byRole(ATSPI_ROLE_TABLE)) != nullptr;
  });
  return app;
}

bool act(AtspiAccessible* object, const QString& action) {
  AtspiAction* actions = atspi_accessible_get_action_iface(object);
  if (actions == nullptr) return false;
  bool done = false;
  const int count = atspi_action_get_n_actions(actions, nullptr);
  for (int k = 0; k < count && !done; ++k) {
    if (take(atspi_action_get_action_name(actions, k, nullptr)) == action) {
      done = atspi_action_do_action(actions, k, nullptr);
    }
  }
  g_object_unref(actions);
  return done;
}

QString actionError(AtspiAccessible* object, int index) {
  AtspiAction* actions = atspi_accessible_get_action_iface(object);
  if (actions == nullptr) return QStringLiteral("no actions");
  GError* error = nullptr;
  const bool done = atspi_action_do_action(actions, index, &error);
  g_object_unref(actions);
  const QString text = error != nullptr ? QString::fromUtf8(error->message) : QString();
  if (error != nullptr) g_error_free(error);
  return done ? QString() : text;
}

AccessibilityBus::AccessibilityBus() {
  bus_.start(QStringLiteral("dbus-daemon"),
             {QStringLiteral("--session"), QStringLiteral("--nofork"),
              QStringLiteral("--nopidfile"), QStringLiteral("--print-address=1")});
  QByteArray address;
  // The address may come in pieces, so reading goes on to the newline. Ten seconds of silence or
  // the end of the daemon stops the loop.
  while (bus_.waitForReadyRead(10000) && !address.contains('\n'))
    address += bus_.readAllStandardOutput();
  if (!address.contains('\n')) {
    failure_ = QStringLiteral("no session bus");
    return;
  }
  // Set before the launcher starts, which inherits it, and before atspi_init.
  qputenv("DBUS_SESSION_BUS_ADDRESS", address.trimmed());
  // The launcher leaves the accessibility bus running when it ends; in a process group of their
  // own the two end together.
  launcher_.setChildProcessModifier([] { ::setpgid(0, 0); });
  launcher_.start(QStringLiteral("/usr/libexec/at-spi-bus-launcher"),
                  {QStringLiteral("--launch-immediately")});
  if (!xsession::waitFor(
          [] { return !xsession::textProperty(xsession::rootWindow(), "AT_SPI_BUS").isEmpty(); })) {
    failure_ = QStringLiteral("the accessibility bus does not start");
    return;
  }
  connected_ = atspi_init() >= 0;
  if (!connected_) failure_ = QStringLiteral("the client library does not connect");
}

AccessibilityBus::~AccessibilityBus() {
  if (connected_) atspi_exit();
  // The pid is 0 if the launcher never started, and kill with 0 would signal the test's own
  // process group. The negated pid reaches the launcher's whole group.
  if (launcher_.processId() > 0) {
    ::kill(-static_cast<pid_t>(launcher_.processId()), SIGTERM);
    launcher_.waitForFinished();
  }
  bus_.kill();
  bus_.waitForFinished();
}

}  // namespace atspi_client
