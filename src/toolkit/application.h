#pragma once

#include <QString>

namespace tk {

// The application's title: the caption of every message box.
QString applicationTitle();
void setApplicationTitle(const QString& title);

// Call before the application object exists: scales the classic look only by whole factors, from
// the screen's density and from QT_SCALE_FACTOR alike, so every one-pixel line of it becomes the
// same number of device pixels everywhere.
void useWholeScaleFactors();

// Call before the application object exists: unless the user chose a platform, X11 (also through
// XWayland) comes first and Wayland second, because only X11 lets the program centre its window.
void preferX11();

// Call before the application object exists: if Qt cannot reach a display, the program prints
// one line saying so and exits with status 1 instead of aborting.
void exitQuietlyWithoutDisplay(const char* programName);
// Call once the application object exists, to hand messages back to Qt.
void endStartupWatch();

}  // namespace tk
