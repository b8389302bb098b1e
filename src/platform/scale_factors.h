#pragma once

#include <QSize>
#include <QString>
#include <optional>

namespace platform {

// QT_SCALE_FACTOR as the game hands it to Qt: nothing for what is not a finite number above 0 (so
// Qt uses 1), otherwise the nearest whole factor, at least 1 and at most maxFactor.
std::optional<int> wholeScaleFactor(const QString& value, int maxFactor);

// QT_SCREEN_SCALE_FACTORS likewise, entry by entry ("1.5;2" or "HDMI-1=1.5;DP-1=2"); entries
// without a usable factor are left out.
QString wholeScreenScaleFactors(const QString& value, int maxFactor);

// The largest whole factor at which a window of this size still fits on the screen, at least 1.
int largestFittingFactor(QSize screen, QSize window);

}  // namespace platform
