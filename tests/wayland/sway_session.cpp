/*
 * Builds a throwaway sway desktop and drives it by running small command-line programs, each
 * wrapped by asUser to get the right user and a bare environment. start must succeed before the
 * input, scale and window calls, since it sets the IPC socket and the pointer process they use.
 * Two kinds of helper share the runtime directory: sway, the idle wtype and the pointer program
 * live as long as the session, while wtype, swaymsg and grim run once per call through run.
 * Failures come back as error text, false, an empty list or a null image, not as exceptions.
 */
#include "sway_session.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {

constexpr int kDeadlineMs = 10000;
constexpr uid_t kUser = 4242;

bool asRoot() {
  return geteuid() == 0;
}

// The windows among a node of sway's tree and its descendants.
void collect(const QJsonObject& node, const QString& title,
             std::vector<SwaySession::Shown>& found) {
  // Workspaces and containers have names too; requiring a pid keeps one that merely shares the
  // title from being counted as a window.
  if (node.value(QStringLiteral("name")).toString() == title &&
      node.contains(QStringLiteral("pid"))) {
    const QJsonObject rect = node.value(QStringLiteral("rect")).toObject();
    const QJsonObject inner = node.value(QStringLiteral("window_rect")).toObject();
    const auto at = [](const QJsonObject& r, const char* key) {
      return r.value(QLatin1String(key)).toInt();
    };
    // window_rect is relative to rect, so the two origins add up: a rect at (400, 260) with an
    // inner offset of (2, 2) puts the contents at (402, 262).
    found.push_back({QRect(at(rect, "x") + at(inner, "x"), at(rect, "y") + at(inner, "y"),
                           at(inner, "width"), at(inner, "height")),
                     node.value(QStringLiteral("focused")).toBool()});
  }
  // Floating windows stand in a list of their own beside the tiled ones. A missing key reads as an
  // empty array, which ends the recursion at a leaf.
  for (const char* children : {"nodes", "floating_nodes"}) {
    for (const QJsonValue child : node.value(QLatin1String(children)).toArray())
      collect(child.toObject(), title, found);
  }
}

}  // namespace

// Clients go before the compositor they are connected to. Pointers are still null where start gave
// up early. The runtime directory is removed after this body, once the processes have been ended.
SwaySession::~SwaySession() {
  for (auto* process : {pointer_.get(), keyboard_.get(), compositor_.get()}) {
    if (process != nullptr) end(*process);
  }
}

// Asks first and kills after three seconds, so a stuck process delays the end by six seconds at
// most.
void SwaySession::end(QProcess& process) {
  if (process.state() == QProcess::NotRunning) return;
  process.terminate();
  if (!process.waitForFinished(3000)) {
    process.kill();
    process.waitForFinished(3000);
  }
}

QStringList SwaySession::asUser(const QStringList& command, const QStringList& settings) const {
  QStringList full;
  if (asRoot()) {
    full << QStringLiteral("setpriv") << QStringLiteral("--reuid=%1").arg(kUser)
         << QStringLiteral("--regid=%1").arg(kUser) << QStringLiteral("--clear-groups")
         << QStringLiteral("--");
  }
  // Order matters to env: its options, then NAME=VALUE pairs, then the command. As settings follow
  // the fixed pairs, they can override them.
  full << QStringLiteral("env") << QStringLiteral("-i")
       << QStringLiteral("XDG_RUNTIME_DIR=") + runtime_.path()
       << QStringLiteral("HOME=") + runtime_.path() << QStringLiteral("PATH=/usr/bin:/bin")
       << QStringLiteral("WAYLAND_DISPLAY=wayland-1");
  return full + settings + command;
}

QString SwaySession::copied(const QString& program) {
  const QString copy = runtime_.filePath(QFileInfo(program).fileName());
  // QFile::copy does not overwrite, so a second program with the same file name yields an empty
  // result.
  if (!QFile::copy(program, copy)) return {};
  const QByteArray name = QFile::encodeName(copy);
  if (asRoot() && chown(name.constData(), kUser, kUser) != 0) return {};
  return copy;
}

std::unique_ptr<QProcess> SwaySession::launch(const QStringList& command,
                                              const QStringList& settings) {
  auto process = std::make_unique<QProcess>();
  const QStringList full = asUser(command, settings);
  // Returns without waiting for the start. setpriv and env replace themselves with the command, so
  // signals sent to this process reach the command itself.
  process->start(full.first(), full.mid(1));
  return process;
}

std::optional<QByteArray> SwaySession::run(const QStringList& command) {
  const auto process = launch(command);
  if (!process->waitForFinished(kDeadlineMs) || process->exitStatus() != QProcess::NormalExit ||
      process->exitCode() != 0) {
    end(*process);
    return std::nullopt;
  }
  return process->readAllStandardOutput();
}

QString SwaySession::start(const QString& pointerProgram) {
  if (!runtime_.isValid()) return QStringLiteral("no runtime directory");
  const QByteArray dir = QFile::encodeName(runtime_.path());
  if (asRoot() && chown(dir.constData(), kUser, kUser) != 0) return QStringLiteral("cannot chown");
  chmod(dir.constData(), 0700);
  QFile config(runtime_.filePath(QStringLiteral("config")));
  if (!config.open(QIODevice::WriteOnly)) return QStringLiteral("cannot write the configuration");
  // No borders or title bars: whether a window gets them depends on when its decoration is agreed
  // on, and they would move its contents.
  config.write(QStringLiteral("output HEADLESS-1 resolution %1x%2\nxwayland disable\n"
                              "default_border none\ndefault_floating_border none\n")
                   .arg(kOutput.width())
                   .arg(kOutput.height())
                   .toUtf8());
  // Closing flushes the text to disk before sway reads it.
  config.close();

  compositor_ =
      launch({QStringLiteral("sway"), QStringLiteral("-c"), config.fileName()},
             {QStringLiteral("WLR_BACKENDS=headless"), QStringLiteral("WLR_LIBINPUT_NO_DEVICES=1"),
              QStringLiteral("WLR_RENDERER=pixman")});
  const QDir runtime(runtime_.path());
  const auto ipc = [&] {
    // Sockets are not regular files; without QDir::System the list would leave them out.
    return runtime.entryList({QStringLiteral("sway-ipc.*.sock")}, QDir::System);
  };
  // The wait also ends when sway exits, so that a failed start is reported at once; the state is
  // therefore checked again afterwards.
  if (!QTest::qWaitFor(
          [&] {
            return compositor_->state() == QProcess::NotRunning ||
                   (runtime.exists(QStringLiteral("wayland-1")) && !ipc().isEmpty());
          },
          kDeadlineMs) ||
      compositor_->state() == QProcess::NotRunning) {
    return QStringLiteral("sway did not start: ") + compositor_->readAllStandardError().right(400);
  }
  ipcSocket_ = runtime.filePath(ipc().first());

  // Without a keyboard already on the seat, the first key of each wtype run would be lost.
  keyboard_ = launch({QStringLiteral("wtype"), QStringLiteral("-s"), QStringLiteral("3600000")});
  const QString pointerCopy = copied(pointerProgram);
  if (pointerCopy.isEmpty()) return QStringLiteral("cannot copy ") + pointerProgram;
  pointer_ = launch({pointerCopy});
  const bool ready = QTest::qWaitFor(
      [&] { return pointer_->state() == QProcess::NotRunning || pointer_->canReadLine(); },
      kDeadlineMs);
  // If the program exited without a word, readLine is empty and fails the comparison too.
  if (!ready || pointer_->readLine().trimmed() != "ready") {
    return QStringLiteral("no virtual pointer: ") + pointer_->readAllStandardError();
  }
  return {};
}

// One reply is read for each command, which keeps the two in step. The wait also runs the event
// loop that sends the line. A command the program cannot read makes it exit unanswered, so this
// returns false after the full deadline.
bool SwaySession::pointer(const QByteArray& line) {
  pointer_->write(line + '\n');
  if (!QTest::qWaitFor([&] { return pointer_->canReadLine(); }, kDeadlineMs)) return false;
  return pointer_->readLine().trimmed() == "ok";
}

bool SwaySession::moveTo(QPoint at) {
  return pointer(QStringLiteral("move %1 %2 %3 %4")
                     .arg(at.x())
                     .arg(at.y())
                     .arg(kOutput.width())
                     .arg(kOutput.height())
                     .toLatin1());
}

bool SwaySession::press(int button) {
  return pointer("press " + QByteArray::number(button));
}

bool SwaySession::release(int button) {
  return pointer("release " + QByteArray::number(button));
}

bool SwaySession::keys(const QStringList& arguments) {
  // Success is a value being present: wtype's output may well be empty.
  return run(QStringList{QStringLiteral("wtype")} + arguments).has_value();
}

bool SwaySession::setScale(int scale) {
  // The socket is named outright because the cleared environment holds no SWAYSOCK.
  return run({QStringLiteral("swaymsg"), QStringLiteral("-s"), ipcSocket_,
              QStringLiteral("output HEADLESS-1 scale %1").arg(scale)})
      .has_value();
}

std::vector<SwaySession::Shown> SwaySession::windowsTitled(const QString& title) {
  std::vector<Shown> found;
  const auto tree = run({QStringLiteral("swaymsg"), QStringLiteral("-s"), ipcSocket_,
                         QStringLiteral("-t"), QStringLiteral("get_tree"), QStringLiteral("-r")});
  // A failed query looks the same as no window, so a caller that polls simply tries again.
  if (!tree) return found;
  collect(QJsonDocument::fromJson(*tree).object(), title, found);
  return found;
}

QImage SwaySession::grab(const QRect& area) {
  const QString file = runtime_.filePath(QStringLiteral("grab.ppm"));
  const auto done = run({QStringLiteral("grim"), QStringLiteral("-t"), QStringLiteral("ppm"),
                         QStringLiteral("-g"),
                         QStringLiteral("%1,%2 %3x%4")
                             .arg(area.x())
                             .arg(area.y())
                             .arg(area.width())
                             .arg(area.height()),
                         file});
  // Each grab overwrites the last file. The fixed format lets pictures be compared pixel by pixel;
  // at scale 2 an area of 190 x 242 gives 380 x 484 pixels.
  return done ? QImage(file).convertToFormat(QImage::Format_RGB32) : QImage();
}
