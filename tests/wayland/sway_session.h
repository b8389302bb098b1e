#pragma once

#include <QImage>
#include <QProcess>
#include <QRect>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <optional>
#include <vector>

// A private Wayland desktop for tests: sway's headless backend with software rendering, run by a
// user of its own (uid 4242) when the tests run as root, since sway refuses to run as root, in a
// runtime directory of its own. Keys come through wtype, the mouse through the project's
// virtual_pointer, pictures through grim. Every process it starts ends with it, and every wait has
// a deadline.
class SwaySession {
 public:
  static constexpr QSize kOutput{1024, 768};

  SwaySession() = default;
  ~SwaySession();
  SwaySession(const SwaySession&) = delete;
  SwaySession& operator=(const SwaySession&) = delete;

  // Starts the compositor, a keyboard that stays on the seat and the pointer; empty, or what went
  // wrong.
  QString start(const QString& pointerProgram);

  // A copy of an executable in the desktop's own directory, which its user may run wherever the
  // original lies; empty if it cannot be copied.
  QString copied(const QString& program);
  // A process of the desktop's user in the desktop's environment, with extra NAME=VALUE settings.
  std::unique_ptr<QProcess> launch(const QStringList& command, const QStringList& settings = {});
  // Runs one to its end: its standard output, or nothing if it failed or outlived its deadline.
  std::optional<QByteArray> run(const QStringList& command);

  // A window: where it shows its contents, in logical coordinates of the layout, and whether it
  // has the keyboard.
  struct Shown {
    QRect area;
    bool focused = false;
  };
  std::vector<Shown> windowsTitled(const QString& title);
  // What the output shows of an area given in logical coordinates, at the output's scale.
  QImage grab(const QRect& area);

  // The pointer: to a point of the layout (logical), and a button (1 left, 2 middle, 3 right) down
  // or up. Each returns once the compositor has taken it.
  bool moveTo(QPoint at);
  bool press(int button);
  bool release(int button);
  // Keys through wtype, one run: its arguments, e.g. {"-k", "Tab"}.
  bool keys(const QStringList& arguments);
  // The output's scale, for the windows that open from then on.
  bool setScale(int scale);

 private:
  QStringList asUser(const QStringList& command, const QStringList& settings) const;
  bool pointer(const QByteArray& line);
  void end(QProcess& process);

  QTemporaryDir runtime_;
  QString ipcSocket_;
  std::unique_ptr<QProcess> compositor_;
  std::unique_ptr<QProcess> keyboard_;
  std::unique_ptr<QProcess> pointer_;
};
