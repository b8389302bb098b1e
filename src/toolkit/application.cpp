#include "toolkit/application.h"

#include <QGuiApplication>

#include "toolkit/accessibles.h"
#include "toolkit/font.h"
#include "toolkit/key_state.h"

namespace tk {
namespace {

QString title;

}  // namespace

void initializeApplication() {
  registerFonts();
  useClassicAccessibles();
  watchKeys();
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
