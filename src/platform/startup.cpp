#include "platform/startup.h"

#include <malloc.h>
#include <sys/resource.h>

#include <QDBusConnection>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <limits>

#include "platform/scale_factors.h"
#include "platform/session_bus.h"
#include "platform/x11.h"

namespace platform {
namespace {

// The address space the game needs: about 100 MiB here, with room for other desktops' libraries.
// Below it Qt fails in ways it does not report, down to waiting for ever for a thread it could
// not start.
constexpr rlim_t kNeededAddressSpace = rlim_t{160} << 20;

const char* program = "";
// QT_QPA_PLATFORM as the user set it, empty where the game chose.
QString userPlatform;
QtMessageHandler qtHandler = nullptr;
// A message held back while starting; its context's texts are static, so pointers to them last.
struct Kept {
  QtMsgType type;
  const char* file;
  int line;
  const char* function;
  const char* category;
  QString message;
};
std::vector<Kept> kept;

[[noreturn]] void fail(const QString& why) {
  std::fprintf(stderr, "%s: %s\n", program, qPrintable(why));
  std::fflush(stderr);
  std::_Exit(1);
}

bool keptMentions(const QString& text) {
  return std::any_of(kept.begin(), kept.end(),
                     [&](const Kept& k) { return k.message.contains(text, Qt::CaseInsensitive); });
}

// What a fatal start-up message means, in one line. BORROWED(qt-fatal-texts): read from the
// English texts Qt's platform plugins and their loader write.
QString reasonFor(const QString& fatal) {
  if (!fatal.contains(QLatin1String("no Qt platform plugin could be initialized"))) {
    return QStringLiteral("die Anzeige lässt sich nicht öffnen: %1")
        .arg(fatal.section(u'\n', 0, 0));
  }
  const bool x11 = keptMentions(QStringLiteral("could not connect to display"));
  const bool wayland = keptMentions(QStringLiteral("Failed to create wl_display"));
  if (x11 || wayland) {
    const QString missing = x11 && wayland ? QStringLiteral("DISPLAY oder WAYLAND_DISPLAY")
                            : x11          ? QStringLiteral("DISPLAY")
                                           : QStringLiteral("WAYLAND_DISPLAY");
    const QString none = QStringLiteral("keine grafische Anzeige erreichbar (%1)").arg(missing);
    if (userPlatform.isEmpty()) return none;
    return QStringLiteral("die Plattform „%1“ lässt sich nicht starten: ").arg(userPlatform) + none;
  }
  const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
  const QString available =
      QRegularExpression(QStringLiteral("Available platform plugins are: ([^.\\n]*)"))
          .match(fatal)
          .captured(1);
  const QString what = keptMentions(QStringLiteral("Could not find the Qt platform plugin"))
                           ? QStringLiteral("die Plattform „%1“ gibt es nicht")
                           : QStringLiteral("die Plattform „%1“ lässt sich nicht starten");
  return what.arg(platform) + QStringLiteral("; verfügbar sind: ") + available;
}

// Once the window is shown, Qt's messages go their usual way, but for the X server's going away,
// after which Qt ends the program with an English line of its own.
void watchWhilePlaying(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.startsWith(QLatin1String("The X11 connection broke"))) {
    fail(QStringLiteral("die Verbindung zum X-Server ist abgebrochen"));
  }
  qtHandler(type, context, message);
}

void watch(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtFatalMsg) fail(reasonFor(message));
  kept.push_back({type, context.file, context.line, context.function, context.category, message});
}

void checkAddressSpace() {
  rlimit limit{};
  if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return;
  if (limit.rlim_cur >= kNeededAddressSpace) {
    // glibc reserves 64 MiB of address space for the heap of each thread that allocates, as many
    // as run at once: under a limit Qt's D-Bus thread then at times cannot start, and Qt waits for
    // it for ever. One heap for all keeps what the game needs the same every time.
    mallopt(M_ARENA_MAX, 1);
    return;
  }
  fail(QStringLiteral("zu wenig Speicher: der Adressraum ist auf %1 MiB begrenzt (ulimit -v), "
                      "das Spiel braucht %2 MiB")
           .arg(limit.rlim_cur >> 20)
           .arg(kNeededAddressSpace >> 20));
}

bool fits(QSize screen, QSize window) {
  return screen.width() >= window.width() && screen.height() >= window.height();
}

void setOrUnset(const char* name, const std::optional<QByteArray>& value) {
  if (value) {
    qputenv(name, *value);
  } else {
    qunsetenv(name);
  }
}

std::optional<QByteArray> environmentValue(const char* name) {
  if (!qEnvironmentVariableIsSet(name)) return std::nullopt;
  return qgetenv(name);
}

// The fewest bits a pixel may have: a screen of 15 bits or more shows the game.
constexpr int kLeastDepth = 15;

// What the user may set to enlarge the window; Qt multiplies the three.
constexpr const char* kScaleSettings[] = {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS",
                                          "QT_FONT_DPI"};

// Hands Qt only whole factors whose product lets the window fit on the X server's screen.
// BORROWED(qt-dpi-factors): Qt multiplies the density (QT_FONT_DPI, else Xft.dpi) by the user's
// factors; a density that alone is too large is taken out of Qt's hands, so that the window opens
// at the largest factor that fits, at least 1. Where the screen is not known yet (not X11), the
// factors are only made whole.
void fitScaleFactors(QSize windowSize) {
  const bool x11First = qEnvironmentVariable("QT_QPA_PLATFORM").startsWith(QLatin1String("xcb"));
  const std::optional<X11Screen> screen = x11First ? probeX11Screen() : std::nullopt;
  int largest = std::numeric_limits<int>::max();
  if (screen) {
    const int fitting = largestFittingFactor(screen->size, windowSize);
    if (screen->densityFactor > fitting) {
      qputenv("QT_FONT_DPI", "96");
      largest = fitting;
    } else {
      largest = fitting / screen->densityFactor;
    }
  }
  const QString factor = qEnvironmentVariable("QT_SCALE_FACTOR");
  const QString screenFactors = qEnvironmentVariable("QT_SCREEN_SCALE_FACTORS");
  if (factor.isEmpty() && screenFactors.isEmpty()) return;
  const std::optional<int> whole = wholeScaleFactor(factor, largest);
  setOrUnset("QT_SCALE_FACTOR",
             whole ? std::optional<QByteArray>(QByteArray::number(*whole)) : std::nullopt);
  const QString wholeScreens = wholeScreenScaleFactors(screenFactors, largest / whole.value_or(1));
  setOrUnset("QT_SCREEN_SCALE_FACTORS", wholeScreens.isEmpty()
                                            ? std::nullopt
                                            : std::optional<QByteArray>(wholeScreens.toUtf8()));
}

}  // namespace

Startup::Startup(const char* programName, QSize windowSize) : windowSize_(windowSize) {
  program = programName;
  userPlatform = qEnvironmentVariable("QT_QPA_PLATFORM");
  qtHandler = qInstallMessageHandler(watch);
  checkAddressSpace();
  if (autolaunchCannotSucceed()) {
    // No session bus either way; an address no transport serves fails at once.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    sessionBusHeldBack_ = true;
  }
  for (const char* name : kScaleSettings)
    settings_.push_back({name, environmentValue(name)});
  settings_.push_back({"QT_QPA_PLATFORM", environmentValue("QT_QPA_PLATFORM")});
  settings_.push_back(
      {"QT_SCALE_FACTOR_ROUNDING_POLICY", environmentValue("QT_SCALE_FACTOR_ROUNDING_POLICY")});

  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    // Only a Wayland session names its display; elsewhere trying Wayland just prints errors.
    qputenv("QT_QPA_PLATFORM",
            qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ? "xcb" : "xcb;wayland");
  }
  // Every one-pixel line of the classic look becomes the same number of device pixels only under
  // a whole factor: the screen's density is rounded by this policy, the user's factors here.
  QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
  qunsetenv("QT_SCALE_FACTOR_ROUNDING_POLICY");
  fitScaleFactors(windowSize);
}

void Startup::applicationCreated() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  // Qt paints nothing on a screen of fewer colours: its backing store has no image format there.
  if (screen != nullptr && screen->depth() < kLeastDepth) {
    fail(QStringLiteral("der Bildschirm hat %1 Bit Farbtiefe; das Spiel braucht mindestens %2")
             .arg(screen->depth())
             .arg(kLeastDepth));
  }
  // Where the window system did not say how large its screen is, it says so now.
  if (screen != nullptr && !fits(screen->geometry().size(), windowSize_)) {
    const QSize pixels = screen->geometry().size() * screen->devicePixelRatio();
    if (!fits(pixels, windowSize_)) {
      fail(QStringLiteral("der Bildschirm (%1 × %2) ist zu klein für das Fenster (%3 × %4)")
               .arg(pixels.width())
               .arg(pixels.height())
               .arg(windowSize_.width())
               .arg(windowSize_.height()));
    }
    // The scale settings come first among the user's settings.
    QStringList scaledBy;
    for (std::size_t k = 0; k < std::size(kScaleSettings); ++k) {
      if (settings_[k].userValue) scaledBy << QString::fromLatin1(settings_[k].name);
    }
    fail(QStringLiteral("bei dieser Vergrößerung passt das Fenster nicht auf den Bildschirm (%1)")
             .arg(scaledBy.isEmpty() ? QStringLiteral("die Vergrößerung des Bildschirms")
                                     : scaledBy.join(QStringLiteral(", "))));
  }
  for (const Setting& setting : settings_)
    setOrUnset(setting.name, setting.userValue);
}

void Startup::windowShown() {
  if (sessionBusHeldBack_) {
    // BORROWED(qt-session-bus-once): Qt keeps the session bus it could not reach and never asks
    // libdbus again, which keeps the address it read first; once Qt has asked, the browser the link
    // starts may have the user's setting back.
    QDBusConnection::sessionBus();
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
  }
  qInstallMessageHandler(watchWhilePlaying);
  for (const Kept& k : kept) {
    qt_message_output(k.type, QMessageLogContext(k.file, k.line, k.function, k.category),
                      k.message);
  }
  kept.clear();
}

}  // namespace platform
