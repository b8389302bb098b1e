// Starts the game and the floor program in turn, many times, and compares the time from exec to
// the first painted frame and the peak resident memory.
//
// usage: startup_runner GAME FLOOR [RUNS]

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Sample {
  double milliseconds;
  long peakKilobytes;
};

bool runOnce(const char* program, Sample& sample) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return false;
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child == 0) {
    dup2(pipeFds[1], STDOUT_FILENO);
    close(pipeFds[0]);
    close(pipeFds[1]);
    execl(program, program, static_cast<char*>(nullptr));
    _exit(127);
  }
  close(pipeFds[1]);
  std::string output;
  char buffer[64];
  for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;) output.append(buffer, n);
  close(pipeFds[0]);
  int status = 0;
  rusage usage{};
  if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) ||
      WEXITSTATUS(status) != 0 || output.empty()) {
    return false;
  }
  const long long frame = std::atoll(output.c_str());
  const long long begun = std::chrono::duration_cast<std::chrono::nanoseconds>(
                              start.time_since_epoch())
                              .count();
  sample = {static_cast<double>(frame - begun) / 1e6, usage.ru_maxrss};
  return true;
}

template <typename T>
T median(std::vector<T> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: startup_runner GAME FLOOR [RUNS]\n");
    return 2;
  }
  const int runs = argc > 3 ? std::atoi(argv[3]) : 21;
  std::vector<double> gameTime, floorTime;
  std::vector<long> gameMemory, floorMemory;
  for (int run = 0; run < runs; ++run) {
    Sample game{}, floor{};
    if (!runOnce(argv[1], game) || !runOnce(argv[2], floor)) {
      std::fprintf(stderr, "startup_runner: a run failed\n");
      return 1;
    }
    gameTime.push_back(game.milliseconds);
    floorTime.push_back(floor.milliseconds);
    gameMemory.push_back(game.peakKilobytes);
    floorMemory.push_back(floor.peakKilobytes);
  }
  const double tGame = median(gameTime), tFloor = median(floorTime);
  const long mGame = median(gameMemory), mFloor = median(floorMemory);
  std::printf("start-up, median of %d interleaved runs\n", runs);
  std::printf("  exec to first frame: game %.1f ms, floor %.1f ms, ratio %.2f\n", tGame, tFloor,
              tGame / tFloor);
  std::printf("  peak resident memory: game %ld KiB, floor %ld KiB, ratio %.2f\n", mGame, mFloor,
              static_cast<double>(mGame) / static_cast<double>(mFloor));
  return 0;
}
