/*
 * Picks the toolkit's text face and decides when bold must be imitated. Until registerFonts has
 * succeeded, windowFont asks for the fallback family.
 */
#include "toolkit/font.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QHash>

namespace tk {
namespace {

constexpr const char* kBitmapFontPath = "/usr/share/wine/fonts/ms_sans_serif.ttf";
constexpr const char* kClassicFamily = "MS Sans Serif";
constexpr const char* kFallbackFamily = "Liberation Sans";
constexpr int kPixelSize = 11;

bool classicFontAvailable = false;

}  // namespace

void registerFonts() {
  // Qt returns -1 when the file cannot be loaded.
  classicFontAvailable = QFontDatabase::addApplicationFont(kBitmapFontPath) >= 0;
}

TFont windowFont() {
  QFont face(classicFontAvailable ? kClassicFamily : kFallbackFamily);
  face.setPixelSize(kPixelSize);
  face.setStyleStrategy(QFont::NoAntialias);
  return TFont{face, common::colors::windowText};
}

bool needsSyntheticBold(const QFont& face) {
  if (!face.bold()) return false;
  // Keyed by the family asked for, so the font is only resolved once per family.
  static QHash<QString, bool> cache;
  auto it = cache.constFind(face.family());
  if (it != cache.constEnd()) return *it;
  // The family Qt really uses may be a substitute for the requested one, and its styles are what
  // count.
  const QString family = QFontInfo(face).family();
  bool hasBold = false;
  for (const QString& style : QFontDatabase::styles(family)) {
    hasBold = hasBold || QFontDatabase::bold(family, style);
  }
  // Stored under the requested name, as looked up above; the answer then stays for the whole run.
  cache.insert(face.family(), !hasBold);
  return !hasBold;
}

}  // namespace tk
