#include "platform/session_bus.h"

#include <pwd.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include "platform/x11.h"

namespace platform {
namespace {

// BORROWED(dbus-autolaunch): where dbus-launch looks for the bus it started for a display (the
// selection _DBUS_SESSION_BUS_SELECTION_<user>_<machine id>) and where it must note a new bus's
// address (~/.dbus/session-bus, made where missing), as dbus 1.14 and 1.16 do.
QByteArray machineId() {
  for (const char* path : {"/var/lib/dbus/machine-id", "/etc/machine-id"}) {
    QFile file(QString::fromLatin1(path));
    if (file.open(QIODevice::ReadOnly)) return file.readLine().trimmed();
  }
  return {};
}

bool canNoteAddress(const QString& home) {
  const QString base = home.isEmpty() ? QStringLiteral("/") : home;
  for (const QString& folder :
       {home + QStringLiteral("/.dbus/session-bus"), home + QStringLiteral("/.dbus"), base}) {
    const QFileInfo info(folder);
    if (info.exists())
      return info.isDir() && access(QFile::encodeName(folder).constData(), W_OK | X_OK) == 0;
  }
  return false;
}

}  // namespace

bool autolaunchCannotSucceed() {
  if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS") ||
      qEnvironmentVariableIsEmpty("DISPLAY")) {
    return false;
  }
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (!runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus"))) return false;
  const passwd* account = getpwuid(getuid());
  const QByteArray id = machineId();
  // Without either libdbus gives up at once.
  if (account == nullptr || id.isEmpty()) return false;
  const QString home = qEnvironmentVariableIsSet("HOME") ? qEnvironmentVariable("HOME")
                                                         : QFile::decodeName(account->pw_dir);
  if (canNoteAddress(home)) return false;
  return !selectionOwned("_DBUS_SESSION_BUS_SELECTION_" + QByteArray(account->pw_name) + '_' + id);
}

}  // namespace platform
