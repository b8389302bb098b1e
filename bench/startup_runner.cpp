// Starts the game and the floor programs in turn, many times, and compares the time from exec to
// the first painted frame and the peak resident memory.
//
// usage: startup_runner RUNS GAME FLOOR-PROGRAM FLOOR-NAME...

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
  // Taken from ru_maxrss, which Linux counts in KiB.
  long peakKilobytes;
};

// Runs program as a child with its stdout on a pipe and expects a steady clock reading in
// nanoseconds there. A null argument ends execl's list early, so the program then gets none. A
// failed exec shows up as exit status 127 and, like empty output, returns false with sample
// untouched.
bool runOnce(const char* program, const char* argument, Sample& sample) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return false;
  // Read before fork, so the time covers process creation too. On Linux the steady clock is common
  // to all processes, which lets the child's reading be subtracted from this one.
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child == 0) {
    dup2(pipeFds[1], STDOUT_FILENO);
    close(pipeFds[0]);
    close(pipeFds[1]);
    execl(program, program, argument, static_cast<char*>(nullptr));
    _exit(127);
  }
  // While the parent held a write end, read would never report end of file and the loop below
  // would hang.
  close(pipeFds[1]);
  std::string output;
  char buffer[64];
  for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;)
    output.append(buffer, n);
  close(pipeFds[0]);
  int status = 0;
  rusage usage{};
  // wait4 gives the usage of this one child, where RUSAGE_CHILDREN would give the largest peak of
  // all children so far.
  if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
      output.empty()) {
    return false;
  }
  const long long frame = std::atoll(output.c_str());
  const long long begun =
      std::chrono::duration_cast<std::chrono::nanoseconds>(start.time_since_epoch()).count();
  sample = {static_cast<double>(frame - begun) / 1e6, usage.ru_maxrss};
  return true;
}

// For an even count this is the upper of the two middle values: {1, 2, 3, 4} gives 3.
template <typename T>
T median(std::vector<T> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5) {
    std::fprintf(stderr, "usage: startup_runner RUNS GAME FLOOR-PROGRAM FLOOR-NAME...\n");
    return 2;
  }
  const int runs = std::atoi(argv[1]);
  const char* game = argv[2];
  const char* floorProgram = argv[3];
  const std::vector<const char*> floors(argv + 4, argv + argc);

  // Slot 0 holds the game, slot k the floor named floors[k - 1].
  std::vector<std::vector<Sample>> samples(floors.size() + 1);
  for (int run = 0; run < runs; ++run) {
    for (std::size_t k = 0; k <= floors.size(); ++k) {
      Sample sample{};
      const bool ok =
          k == 0 ? runOnce(game, nullptr, sample) : runOnce(floorProgram, floors[k - 1], sample);
      if (!ok) {
        std::fprintf(stderr, "startup_runner: a run failed\n");
        return 1;
      }
      samples[k].push_back(sample);
    }
  }
  const auto medians = [&](std::size_t k) {
    std::vector<double> time;
    std::vector<long> memory;
    for (const Sample& s : samples[k]) {
      time.push_back(s.milliseconds);
      memory.push_back(s.peakKilobytes);
    }
    // Each median is taken by itself, so the two may come from different runs.
    return Sample{median(time), median(memory)};
  };
  const Sample g = medians(0);
  std::printf("start-up, medians of %d interleaved runs: game %.1f ms, %ld KiB\n", runs,
              g.milliseconds, g.peakKilobytes);
  for (std::size_t k = 1; k <= floors.size(); ++k) {
    const Sample f = medians(k);
    // Above 1 the game costs more: 120 ms against a floor of 80 ms prints 1.50.
    std::printf("  against the %s floor (%.1f ms, %ld KiB): time ratio %.2f, memory ratio %.2f\n",
                floors[k - 1], f.milliseconds, f.peakKilobytes, g.milliseconds / f.milliseconds,
                static_cast<double>(g.peakKilobytes) / static_cast<double>(f.peakKilobytes));
  }
  return 0;
}
