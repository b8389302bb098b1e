#include "toolkit/contrast.h"

#include <gtest/gtest.h>

namespace {

// The contrast that every test of the schemes measures by, against WCAG 2's published figures.
TEST(Contrast, MatchesTheKnownRatios) {
  struct Case {
    QColor a, b;
    double ratio;
  } const cases[] = {
      {Qt::black, Qt::white, 21.0},
      {Qt::white, Qt::white, 1.0},
      {QColor(0, 0, 255), Qt::white, 8.59},
      {QColor(255, 0, 0), Qt::white, 4.00},
      {QColor(118, 118, 118), Qt::white, 4.54},
      {QColor(50, 50, 50), QColor(240, 240, 240), 11.25},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(tk::contrast(c.a, c.b), c.ratio, 0.01)
        << c.a.name().toStdString() << " on " << c.b.name().toStdString();
    EXPECT_DOUBLE_EQ(tk::contrast(c.a, c.b), tk::contrast(c.b, c.a));
  }
}

// A colour that already stands is left alone; one that does not steps away from what lies behind
// it, keeping its hue, or across it when only that side reaches the ratio.
TEST(Contrast, StandingOutTakesTheLeastStep) {
  struct Case {
    const char* what;
    QColor wanted, behind;
    bool lighter;
  } const cases[] = {
      {"blue on a dark face", QColor(0, 0, 255), QColor(50, 50, 50), true},
      {"red on white", QColor(255, 0, 0), Qt::white, false},
      {"light grey on red", QColor(240, 240, 240), QColor(255, 0, 0), false},
  };
  for (const Case& c : cases) {
    const QColor out = tk::standingOut(c.wanted, c.behind, 4.5);
    EXPECT_GE(tk::contrast(out, c.behind), 4.5) << c.what;
    EXPECT_LT(tk::contrast(out, c.behind), 4.7) << c.what << ": more than the least step";
    EXPECT_EQ(tk::luminance(out) > tk::luminance(c.behind), c.lighter) << c.what;
    if (c.wanted.hsvHue() >= 0) {
      EXPECT_NEAR(out.hsvHue(), c.wanted.hsvHue(), 2) << c.what;
    }
  }
  EXPECT_EQ(tk::standingOut(Qt::black, Qt::white, 4.5), QColor(Qt::black));
}

}  // namespace
