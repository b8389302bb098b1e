#include "toolkit/palette.h"

#include <QGuiApplication>
#include <QPalette>

namespace tk {

QColor resolve(common::TColor color) {
  if (!color.isSystem()) return QColor(color.red(), color.green(), color.blue());
  const QPalette palette = QGuiApplication::palette();
  switch (color.systemColor()) {
    case common::SystemColor::BtnFace:
      return palette.color(QPalette::Button);
    case common::SystemColor::BtnShadow:
      return palette.color(QPalette::Dark);
    case common::SystemColor::BtnHighlight:
      return palette.color(QPalette::Light);
    case common::SystemColor::WindowFrame:
      return palette.color(QPalette::Shadow);
    case common::SystemColor::WindowText:
      return palette.color(QPalette::WindowText);
  }
  return palette.color(QPalette::WindowText);
}

}  // namespace tk
