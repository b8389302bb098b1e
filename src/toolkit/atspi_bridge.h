#pragma once

#include <QString>

// BORROWED(atspi-bridge-path): where Qt's bridge keeps the application on the accessibility bus:
// its connection of this name, its accessible objects each under its number below kObjects, its
// cache and the registry's device events on the application object; none of it is Qt's public
// interface.
namespace tk::atspi {

inline const QString kConnection = QStringLiteral("a11y");
inline const QString kObjects = QStringLiteral("/org/a11y/atspi/accessible");
inline const QString kRoot = QStringLiteral("/org/a11y/atspi/accessible/root");
inline const QString kCache = QStringLiteral("/org/a11y/atspi/cache");
inline const QString kDeviceEvents =
    QStringLiteral("/org/a11y/atspi/registry/deviceeventcontroller");

}  // namespace tk::atspi
