/*
 * Checks the rounding of scale factors to whole numbers, for a single value and for a list of
 * screens, and the choice of the largest factor at which a window fits. The first two take text
 * and an upper limit, here 4, while the last works on sizes alone.
 */
#include "platform/scale_factors.h"

#include <gtest/gtest.h>

namespace {

// Tiny positive values are raised to 1 and large ones cut to 4, while zero, negative and
// non-finite values give no factor. Surrounding spaces are accepted.
TEST(WholeScaleFactor, IsNoneForWhatIsNoFactorAndTheNearestWholeOneUpToTheLargestOtherwise) {
  struct Case {
    const char* value;
    std::optional<int> expected;
  } const cases[] = {{"", std::nullopt},
                     {"x", std::nullopt},
                     {"0", std::nullopt},
                     {"-1", std::nullopt},
                     {"nan", std::nullopt},
                     {"inf", std::nullopt},
                     {"-inf", std::nullopt},
                     {"1e-9", 1},
                     {"1", 1},
                     {"1.25", 1},
                     {"1.5", 2},
                     {"2", 2},
                     {"2.4", 2},
                     {"4", 4},
                     {"5", 4},
                     {"1e9", 4},
                     {"2147483647", 4},
                     {"1e300", 4},
                     {" 2 ", 2}};
  for (const Case& c : cases) {
    EXPECT_EQ(platform::wholeScaleFactor(QString::fromLatin1(c.value), 4), c.expected) << c.value;
  }
}

// Halves round up, so 2.5 becomes 3. A dropped entry takes its separator with it, and a screen's
// name stays in front of its factor.
TEST(WholeScreenScaleFactors, RoundsEachEntryAndLeavesOutThoseWithoutAFactor) {
  struct Case {
    const char* value;
    const char* expected;
  } const cases[] = {{"1.5", "2"},
                     {"1.5;2.5;0", "2;3"},
                     {"HDMI-1=1.5;DP-1=9", "HDMI-1=2;DP-1=4"},
                     {"DP-1=nan", ""},
                     {";;", ""}};
  for (const Case& c : cases) {
    EXPECT_EQ(platform::wholeScreenScaleFactors(QString::fromLatin1(c.value), 4),
              QString::fromLatin1(c.expected))
        << c.value;
  }
}

// The tighter side decides: 768 / 242 gives 3 although 1024 / 190 would allow 5. An exact fit
// counts, as 570 is 3 * 190, and one pixel less gives 2. The last case yields 1 even though the
// window does not fit.
TEST(LargestFittingFactor, IsTheLargestAtWhichBothSidesFitAndAtLeastOne) {
  EXPECT_EQ(platform::largestFittingFactor(QSize(1024, 768), QSize(190, 242)), 3);
  EXPECT_EQ(platform::largestFittingFactor(QSize(2560, 1600), QSize(190, 242)), 6);
  EXPECT_EQ(platform::largestFittingFactor(QSize(570, 726), QSize(190, 242)), 3);
  EXPECT_EQ(platform::largestFittingFactor(QSize(569, 726), QSize(190, 242)), 2);
  EXPECT_EQ(platform::largestFittingFactor(QSize(100, 100), QSize(190, 242)), 1);
}

}  // namespace
