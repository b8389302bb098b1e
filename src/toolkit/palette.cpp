#include "toolkit/palette.h"

#include <QGuiApplication>
#include <QPalette>

namespace tk {

QColor resolve(TColor color) {
  if (!color.isSystem()) return QColor(color.red(), color.green(), color.blue());
  const QPalette palette = QGuiApplication::palette();
  switch (color.systemColor()) {
    case SystemColor::BtnFace:
      return palette.color(QPalette::Button);
    case SystemColor::BtnShadow:
      return palette.color(QPalette::Dark);
    case SystemColor::BtnHighlight:
      return palette.color(QPalette::Light);
    case SystemColor::WindowFrame:
      return palette.color(QPalette::Shadow);
    case SystemColor::WindowText:
      return palette.color(QPalette::WindowText);
  }
  return palette.color(QPalette::WindowText);
}

}  // namespace tk
