#pragma once

#include <functional>

namespace window {

class MainWindow;

// The whole program: guards, application object, fonts, icon, the main window and its message
// loop. shown, if given, runs once the window has been shown: only the benchmarks give it, to
// time the first frame and a large fill in the real program.
int runGame(char* programPath, const std::function<void(MainWindow&)>& shown = {});

}  // namespace window
