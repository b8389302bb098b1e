#include "toolkit/application.h"

#include <QGuiApplication>

#include "platform/x11.h"
#include "toolkit/accessibility_bus.h"
#include "toolkit/accessibles.h"
#include "toolkit/action_guard.h"
#include "toolkit/font.h"

namespace tk {
namespace {

QString title;

}  // namespace

void initializeApplication() {
  registerFonts();
  useClassicAccessibles();
  followAccessibilityBus();
  guardActions();
  platform::watchKeys();
}

QString applicationTitle() {
  return title;
}

void setApplicationTitle(const QString& newTitle) {
  title = newTitle;
  // With the display name equal to the window title, Qt adds no suffix to the title bar.
  QGuiApplication::setApplicationDisplayName(newTitle);
}

}  // namespace tk
