#pragma once

#include <QByteArray>
#include <QIcon>

namespace tk {

// The full-colour (32-bit) images of an icon group file, read directly: going through Qt's image
// plugins costs more at start-up than the rest of the window's icon.
QIcon iconFromIconGroup(const QByteArray& data);

}  // namespace tk
