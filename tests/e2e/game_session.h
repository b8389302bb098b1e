#pragma once

#include <gtest/gtest.h>

#include "game_screen.h"
#include "qt_print.h"

// Readable failures for the Qt values the tests compare.
inline void PrintTo(const QStringList& l, std::ostream* os) {
  *os << '{' << l.join(QStringLiteral(", ")).toStdString() << '}';
}
inline void PrintTo(const QSize& s, std::ostream* os) {
  *os << s.width() << 'x' << s.height();
}

// A start with a scale setting and the whole factor the window must then show.
struct ScaleCase {
  const char* setting;  // NAME=VALUE
  int expectedScale;
};
inline void PrintTo(const ScaleCase& c, std::ostream* os) {
  *os << c.setting;
}

// One test's run of the real program under the private X server.
class GameSession : public ::testing::Test, public GameScreen {
 protected:
  QProcess game;

  void start(const QStringList& environment = {}, int expectedScale = 1,
             const QStringList& command = {});
  void TearDown() override;
};
