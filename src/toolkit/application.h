#pragma once

#include <QString>

namespace tk {

// The application's title: the caption of every message box.
QString applicationTitle();
void setApplicationTitle(const QString& title);

}  // namespace tk
