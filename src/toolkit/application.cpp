#include "toolkit/application.h"

#include <QGuiApplication>

namespace tk {
namespace {

QString title;

}  // namespace

QString applicationTitle() {
  return title;
}

void setApplicationTitle(const QString& newTitle) {
  title = newTitle;
  // With the display name equal to the window title, Qt adds no suffix to the title bar.
  QGuiApplication::setApplicationDisplayName(newTitle);
}

}  // namespace tk
