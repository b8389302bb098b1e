#pragma once

#include <QByteArray>
#include <QSize>
#include <optional>
#include <vector>

namespace platform {

// What the program settles around the making of its application object, so that it either shows
// its window or says in one German line why it cannot, and exits with status 1: never a crash,
// a hang or a window larger than the screen.
class Startup {
 public:
  // Before the application object exists: checks the memory limit; spares the wait for a session
  // bus that cannot be started (see autolaunchCannotSucceed); chooses the platform (X11
  // first, also through XWayland, then Wayland, as only X11 lets the program centre its window)
  // unless the user chose one; hands Qt only whole scale factors, and on X11 at most what lets a
  // window of windowSize fit on the screen, the screen's density counted; and from here until the
  // window is shown keeps Qt's messages, turning a fatal one into that one line.
  Startup(const char* programName, QSize windowSize);

  // Once the application object exists: gives the environment back the user's own settings, so
  // that programs started from the game (the browser) see those and not the game's.
  void applicationCreated();

  // Once the main window is shown: Qt's messages, those kept until now first, take their usual
  // way again, but that the X server has gone away, which it says in the one line. A session bus
  // address the game set is taken back.
  void windowShown();

 private:
  struct Setting {
    const char* name;
    std::optional<QByteArray> userValue;
  };

  QSize windowSize_;
  std::vector<Setting> settings_;
  bool sessionBusHeldBack_ = false;
};

}  // namespace platform
