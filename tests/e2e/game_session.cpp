#include "game_session.h"

void GameSession::start(const QStringList& environment, int expectedScale,
                        const QStringList& command) {
  ASSERT_TRUE(GameScreen::start(game, environment, expectedScale, command))
      << "no painted window; the program said: " << game.readAllStandardError().toStdString();
}

void GameSession::TearDown() {
  if (HasFailure() && window != 0) {
    const QString path = QStringLiteral("%1.png").arg(
        QString::fromLatin1(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    xsession::grab(window).save(path);
    std::printf("what the window showed: %s\n", qPrintable(path));
  }
  // A key or button left down would auto-repeat into, or be held for, the next test.
  EXPECT_EQ(xsession::heldInput(), QStringList()) << "input left held down";
  xsession::releaseAll();
  game.kill();
  game.waitForFinished();
}
