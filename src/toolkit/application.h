#pragma once

#include <QString>

namespace tk {

// Readies the application object for the classic controls: their fonts, how assistive technology
// sees them, and keys held down while the keyboard goes to another window. Call once after it
// exists.
void initializeApplication();

// The application's title: the caption of every message box.
QString applicationTitle();
void setApplicationTitle(const QString& title);

}  // namespace tk
