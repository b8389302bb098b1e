/*
 * Turns scale factors given as text into whole numbers within a limit, for one factor or a list,
 * and computes such a limit from screen and window sizes.
 */
#include "platform/scale_factors.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace platform {

std::optional<int> wholeScaleFactor(const QString& value, int maxFactor) {
  bool ok = false;
  const double factor = value.trimmed().toDouble(&ok);
  if (!ok || !std::isfinite(factor) || factor <= 0) return std::nullopt;
  // Compared before rounding, so that no huge value is ever converted to an integer.
  if (factor >= maxFactor) return std::max(1, maxFactor);
  // With a maxFactor of 3, 1.5 becomes 2, while 0.3 rounds to 0 and is raised to 1.
  return std::clamp(static_cast<int>(std::lround(factor)), 1, std::max(1, maxFactor));
}

QString wholeScreenScaleFactors(const QString& value, int maxFactor) {
  QStringList entries;
  for (const QString& entry : value.split(u';', Qt::SkipEmptyParts)) {
    const qsizetype equals = entry.indexOf(u'=');
    const QString name = equals < 0 ? QString() : entry.left(equals + 1);
    if (const std::optional<int> factor = wholeScaleFactor(entry.mid(equals + 1), maxFactor)) {
      entries << name + QString::number(*factor);
    }
  }
  return entries.join(u';');
}

int largestFittingFactor(QSize screen, QSize window) {
  if (window.isEmpty()) return 1;
  // Integer division drops the remainder: a 1920 by 1080 screen and a 500 by 400 window give
  // min(3, 2) = 2.
  return std::max(1, std::min(screen.width() / window.width(), screen.height() / window.height()));
}

}  // namespace platform
