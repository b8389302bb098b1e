// Started from outside with odd settings and limits, the program shows its window as usual or says
// in one German line what is wrong and exits with status 1: never a crash, a hang or a window
// larger than the screen, and nothing of its own settings reaches the programs it starts.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include "game_session.h"

namespace {

using xsession::waitFor;

class OddScaleTest : public GameSession, public ::testing::WithParamInterface<ScaleCase> {};

// The program hands Qt the factors that the scale factors' unit tests judge, one of each kind
// here: what is not a factor counts as none; a factor too large for the screen (here
// 2560 x 1600) becomes the largest that fits; a fractional one, the nearest whole one.
TEST_P(OddScaleTest, GivesAWholeFactorThatFitsOnTheScreen) {
  start({QString::fromLatin1(GetParam().setting)}, GetParam().expectedScale);
  EXPECT_EQ(xsession::geometry(window).size(), QSize(190, 242) * scale);
}

INSTANTIATE_TEST_SUITE_P(Settings, OddScaleTest,
                         ::testing::Values(ScaleCase{"QT_SCALE_FACTOR=nan", 1},
                                           ScaleCase{"QT_SCALE_FACTOR=1e9", 6},
                                           ScaleCase{"QT_SCREEN_SCALE_FACTORS=1.5", 2},
                                           ScaleCase{"QT_SCREEN_SCALE_FACTORS=1e9", 6}));

// The program on a private X server with a screen of this size (WxHxD), as with_x_server runs it.
QStringList onScreen(const char* screen, const QStringList& command) {
  return QStringList{QStringLiteral(WITH_X_SERVER), QStringLiteral("--screen"),
                     QString::fromLatin1(screen)} +
         command;
}

QProcessEnvironment withSettings(const char* settings) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const QString& setting : QString::fromLatin1(settings).split(u' ', Qt::SkipEmptyParts))
    env.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
  return env;
}

struct Fit {
  const char* settings;  // NAME=VALUE ...
  const char* screen;
  int expectedScale;
};
void PrintTo(const Fit& f, std::ostream* os) {
  *os << f.settings << " on " << f.screen;
}

class ScreenFitTest : public ::testing::TestWithParam<Fit> {};

// Qt multiplies the screen's density (QT_FONT_DPI, else Xft.dpi) by the user's factor. Both count
// towards what fits, and a density too large for the screen gives way to 1x rather than stop the
// game.
TEST_P(ScreenFitTest, OpensAtTheLargestWholeFactorThatFits) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString picture = dir.filePath(QStringLiteral("window.png"));
  QProcess process;
  process.setProcessEnvironment(withSettings(GetParam().settings));
  const QStringList command =
      onScreen(GetParam().screen,
               {QStringLiteral("--grab"), GameScreen::kTitle, picture, GameScreen::program});
  process.start(command.first(), command.mid(1));
  ASSERT_TRUE(process.waitForFinished(20000)) << "no answer within 20 s";
  ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
  EXPECT_EQ(QImage(picture).size(), QSize(190, 242) * GetParam().expectedScale);
}

INSTANTIATE_TEST_SUITE_P(Densities, ScreenFitTest,
                         ::testing::Values(Fit{"QT_FONT_DPI=192", "800x480x24", 1},
                                           Fit{"QT_FONT_DPI=192", "1024x768x24", 2},
                                           Fit{"QT_FONT_DPI=192 QT_SCALE_FACTOR=4", "1280x1024x24",
                                               4}));

// On a screen of 16 bits a pixel the window is the README's picture, each colour cut to 5, 6 and 5
// bits; on one of 24 bits it is the picture itself.
class DepthTest : public ::testing::TestWithParam<int> {};

TEST_P(DepthTest, TheWindowIsTheSamePictureToTheScreensPrecision) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString picture = dir.filePath(QStringLiteral("window.png"));
  const QString screen = QStringLiteral("640x480x%1").arg(GetParam());
  QProcess process;
  const QStringList command =
      onScreen(qPrintable(screen),
               {QStringLiteral("--grab"), GameScreen::kTitle, picture, GameScreen::program});
  process.start(command.first(), command.mid(1));
  ASSERT_TRUE(process.waitForFinished(20000)) << "no answer within 20 s";
  ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
  const QImage shown = QImage(picture).convertToFormat(QImage::Format_RGB32);
  const QImage expected = QImage(QStringLiteral(SCREENSHOT)).convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(shown.size(), expected.size());
  const bool sixteen = GetParam() == 16;
  const auto cut = [&](QRgb c) {
    return sixteen ? qRgb(qRed(c) >> 3, qGreen(c) >> 2, qBlue(c) >> 3) : c;
  };
  int differing = 0;
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x)
      differing += cut(shown.pixel(x, y)) != cut(expected.pixel(x, y)) ? 1 : 0;
  }
  EXPECT_EQ(differing, 0) << "pixels differ at " << GetParam() << " bits";
}

INSTANTIATE_TEST_SUITE_P(Depths, DepthTest, ::testing::Values(16, 24));

// Just above the address space the game asks for, it starts every time: its threads' heaps no
// longer take more room on some starts than on others, which left Qt waiting for a thread that
// could not start.
TEST(TightAddressSpace, TheWindowShowsAtEveryStart) {
  if (GameScreen::sanitized)
    GTEST_SKIP() << "AddressSanitizer needs more address space than any limit";
  for (int start = 0; start < 20; ++start) {
    QProcess game;
    const QStringList command = GameScreen::limitedTo(161 * 1024);
    EXPECT_NE(xsession::startProgram(game, GameScreen::kTitle, command, {}), 0U)
        << "start " << start << ": " << game.readAllStandardError().toStdString();
    game.kill();
    game.waitForFinished();
  }
}

struct Refusal {
  const char* setting;  // NAME=VALUE, or empty
  int limitKiB;         // the address space, or 0 for no limit
  const char* says;
  const char* screen = nullptr;  // a private screen of this size, or the shared one
};
void PrintTo(const Refusal& r, std::ostream* os) {
  *os << r.setting << (r.limitKiB > 0 ? " ulimit -v " + std::to_string(r.limitKiB) : "")
      << (r.screen != nullptr ? std::string(" on ") + r.screen : "");
}

class RefusalTest : public ::testing::TestWithParam<Refusal> {};

TEST_P(RefusalTest, SaysWhatIsWrongInOneLineAndEndsWithStatusOne) {
  const Refusal r = GetParam();
  if (r.limitKiB > 0 && GameScreen::sanitized) {
    GTEST_SKIP() << "AddressSanitizer needs more address space than any limit";
  }
  QProcess process;
  process.setProcessEnvironment(withSettings(r.setting));
  QStringList command =
      r.limitKiB > 0 ? GameScreen::limitedTo(r.limitKiB) : QStringList{GameScreen::program};
  if (r.screen != nullptr) command = onScreen(r.screen, command);
  process.start(command.first(), command.mid(1));
  ASSERT_TRUE(process.waitForFinished(20000)) << "no answer within 20 s";
  const QString said = QString::fromUtf8(process.readAllStandardError());
  EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(process.exitCode(), 1);
  EXPECT_EQ(said.count(u'\n'), 1) << said.toStdString();
  EXPECT_TRUE(said.startsWith(QStringLiteral("quarzfink: "))) << said.toStdString();
  EXPECT_TRUE(said.contains(QString::fromUtf8(r.says))) << said.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusalTest,
    ::testing::Values(
        Refusal{"QT_QPA_PLATFORM=nonsense", 0, "„nonsense“ gibt es nicht; verfügbar sind: "},
        Refusal{"QT_QPA_PLATFORM=;", 0, "„;“ lässt sich nicht starten; verfügbar sind: "},
        Refusal{"QT_QPA_PLATFORM=eglfs", 0, "die Anzeige lässt sich nicht öffnen: "},
        // A desktop session has its runtime folder; without one libwayland says so itself.
        Refusal{"QT_QPA_PLATFORM=wayland XDG_RUNTIME_DIR=/tmp", 0,
                "die Plattform „wayland“ lässt sich nicht starten: keine grafische Anzeige "
                "erreichbar (WAYLAND_DISPLAY)"},
        Refusal{"QT_QPA_PLATFORM=linuxfb", 0, "no screens available"},
        Refusal{"", 85000, "zu wenig Speicher: der Adressraum ist auf 83 MiB begrenzt"},
        Refusal{"", 92000, "zu wenig Speicher"},
        Refusal{"", 0, "der Bildschirm (160 × 200) ist zu klein für das Fenster (190 × 242)",
                "160x200x24"},
        Refusal{"", 0, "der Bildschirm hat 8 Bit Farbtiefe; das Spiel braucht mindestens 15",
                "640x480x8"},
        Refusal{"QT_FONT_DPI=192", 0, "der Bildschirm (160 × 200) ist zu klein", "160x200x24"},
        // Where the game cannot ask the screen before Qt starts, the factor the user set is named.
        Refusal{"QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=4", 0,
                "bei dieser Vergrößerung passt das Fenster nicht auf den Bildschirm "
                "(QT_SCALE_FACTOR)"}));

class StartupTest : public GameSession {};

// A window told from outside to take another size takes its own back, so that it never tries to
// paint more than it is; with little memory such a paint crashed it.
TEST_F(StartupTest, AWindowResizedFromOutsideTakesItsOwnSizeBack) {
  if (sanitized) {
    start();
  } else {
    start({}, 1, limitedTo(2000000));
  }
  xsession::resizeWindow(window, QSize(25000, 25000));
  EXPECT_TRUE(waitFor([&] { return xsession::geometry(window).size() == QSize(190, 242); }));
  clickCell(5, 5, xsession::kRight);
  EXPECT_TRUE(waitFor([&] { return cellHasText(5, 5); })) << "the window does not answer";
  EXPECT_EQ(game.state(), QProcess::Running);
}

// The link's browser is started with the environment the player started the game with, whatever
// the game chose for itself.
struct Inherited {
  QStringList given;     // what the game is started with: NAME=VALUE, or NAME to remove it
  QStringList expected;  // what the browser must see of QT_QPA_PLATFORM and QT_SCALE_FACTOR
};

void PrintTo(const Inherited& i, std::ostream* os) {
  *os << '{' << i.given.join(QStringLiteral(", ")).toStdString() << '}';
}

class InheritedEnvironmentTest : public GameSession,
                                 public ::testing::WithParamInterface<Inherited> {};

TEST_P(InheritedEnvironmentTest, IsThePlayersOwn) {
  QTemporaryDir bin;
  ASSERT_TRUE(bin.isValid());
  const QString dump = bin.filePath(QStringLiteral("environment"));
  QFile browser(bin.filePath(QStringLiteral("xdg-open")));
  ASSERT_TRUE(browser.open(QIODevice::WriteOnly));
  browser.write(
      QStringLiteral("#!/bin/sh\nenv > '%1.part' && mv '%1.part' '%1'\n").arg(dump).toUtf8());
  browser.close();
  browser.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

  QStringList environment = GetParam().given;
  environment << QStringLiteral("PATH=%1:%2").arg(bin.path(), qEnvironmentVariable("PATH"));
  start(environment, GetParam().given.contains(QStringLiteral("QT_SCALE_FACTOR=1.5")) ? 2 : 1);
  clickAt(kLink.center(), xsession::kLeft);
  ASSERT_TRUE(waitFor([&] { return QFile::exists(dump); })) << "no browser was started";
  QFile seen(dump);
  ASSERT_TRUE(seen.open(QIODevice::ReadOnly));
  QStringList qt;
  for (const QByteArray& line : seen.readAll().split('\n')) {
    if (line.startsWith("QT_QPA_PLATFORM=") || line.startsWith("QT_SCALE_FACTOR=")) {
      qt << QString::fromUtf8(line);
    }
  }
  qt.sort();
  EXPECT_EQ(qt, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Players, InheritedEnvironmentTest,
    ::testing::Values(
        Inherited{{QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("QT_SCALE_FACTOR")}, {}},
        Inherited{{QStringLiteral("QT_QPA_PLATFORM=xcb"), QStringLiteral("QT_SCALE_FACTOR=1.5")},
                  {QStringLiteral("QT_QPA_PLATFORM=xcb"), QStringLiteral("QT_SCALE_FACTOR=1.5")}}));

}  // namespace
