// Whole-process start-up and memory of a program against its baseline, measured alternately
// (A B A B ...) so that both see the same machine.
//   startup window RUNS BUDGET PROGRAM TITLE BASELINE TITLE [BASELINE ARGS...]
//       time from exec to the window mapped, resident memory then; each window is closed as a
//       window manager would, and the program must then end with status 0
//   startup console RUNS BUDGET PROGRAM BASELINE
//       time from exec to exit, peak resident memory
// Prints one line: medians of both, the median of the pairwise ratios and whether that is
// within the budget.

#include <X11/Xlib.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "tests/smoke/x11_window.h"

// The process environment, handed to every spawned child so that it starts with the same variables
// as this program.
extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// One run's figures: milliseconds from spawn to the measured point, and memory in KiB, resident at
// mapping for a window run, peak for a console run.
struct Sample {
  double ms = 0;
  double kib = 0;
};

// Takes a copy to sort; an even count averages the two middle values, e.g. {4, 1, 3, 2} sorts to 1
// 2 3 4 and gives 2.5. Runs is at least one, so the vectors passed here are never empty.
double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Parses the VmRSS line of the process's status file, e.g. "VmRSS:   12345 kB" gives 12345; stod
// skips the spaces and stops at the unit. A process already gone or a missing line reads as 0.
double ResidentKiB(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6));
  return 0;
}

// Stdin and stderr always go to /dev/null, stdout too when quiet. The copied argv gets the null
// terminator posix_spawn needs, and args[0] is used as a path with no search. Returns -1 when the
// spawn fails.
pid_t Spawn(const std::vector<char*>& argv, bool quiet) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  if (quiet) posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  std::vector<char*> args = argv;
  args.push_back(nullptr);
  pid_t pid = -1;
  if (posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

bool WindowRun(Display* d, const std::vector<char*>& program, const std::string& title, Sample& s) {
  // Selected before the spawn, so the child's first map cannot arrive before it is watched.
  XSelectInput(d, DefaultRootWindow(d), SubstructureNotifyMask);
  // Discards events already queued, such as an earlier run's maps, so only windows mapped from
  // here on can match.
  XSync(d, True);
  const auto start = Clock::now();
  const pid_t pid = Spawn(program, true);
  if (pid < 0) return false;
  Window mapped = 0;
  while (!mapped) {
    // After 20 seconds the wait gives up with no window; the time and memory are still recorded.
    if (Clock::now() - start > std::chrono::seconds(20)) break;
    if (!XPending(d)) {
      usleep(200);
      continue;
    }
    XEvent e;
    XNextEvent(d, &e);
    // The window is matched by its title alone, as the pid of a window's owner is not looked up.
    if (e.type == MapNotify && x11::Title(d, e.xmap.window) == title) mapped = e.xmap.window;
  }
  s.ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  // Sampled while the child still runs, so this is its memory at the moment its window appeared.
  s.kib = ResidentKiB(pid);
  if (!mapped)
    std::fprintf(stderr, "startup: %s mapped no window \"%s\"\n", program[0], title.c_str());
  if (mapped) x11::AskToClose(d, mapped);
  int status = 0;
  pid_t ended = 0;
  // Polls every 10 ms, at most 200 times, so a child has about 2 seconds to end after the close
  // request.
  for (int i = 0; i < 200 && (ended = waitpid(pid, &status, WNOHANG)) == 0; ++i)
    usleep(10000);
  if (ended == 0) {
    std::fprintf(stderr, "startup: %s did not end when its window was closed\n", program[0]);
    kill(pid, SIGKILL);
    // Reaps the killed child, so no exited process is left behind between runs.
    waitpid(pid, &status, 0);
    return false;
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "startup: %s ended with status %d on close\n", program[0], status);
    return false;
  }
  return mapped != 0;
}

// wait4 blocks until the child ends and fills its resource usage; ru_maxrss is the peak resident
// size, in KiB on Linux.
bool ConsoleRun(const std::vector<char*>& program, Sample& s) {
  const auto start = Clock::now();
  const pid_t pid = Spawn(program, true);
  if (pid < 0) return false;
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  s.ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  s.kib = double(usage.ru_maxrss);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Window mode needs the mode and six operands, with baseline arguments optional from argv[8];
  // console mode takes exactly four operands.
  const bool window = argc >= 8 && std::strcmp(argv[1], "window") == 0;
  const bool console = argc == 6 && std::strcmp(argv[1], "console") == 0;
  if (!window && !console) {
    std::fprintf(stderr,
                 "usage: startup window RUNS BUDGET PROGRAM TITLE BASELINE TITLE [ARGS...]\n"
                 "       startup console RUNS BUDGET PROGRAM BASELINE\n");
    return 2;
  }
  // A count that parses as zero or less still gives one timed pair.
  const int runs = std::max(1, std::atoi(argv[2]));
  const double budget = std::atof(argv[3]);
  const std::vector<char*> program{argv[4]};
  const char* title = window ? argv[5] : "";
  std::vector<char*> baseline{window ? argv[6] : argv[5]};
  const char* baseTitle = window ? argv[7] : "";
  for (int i = 8; window && i < argc; ++i)
    baseline.push_back(argv[i]);
  Display* d = window ? XOpenDisplay(nullptr) : nullptr;
  if (window && !d) {
    std::fprintf(stderr, "startup: no display\n");
    return 2;
  }
  auto once = [&](const std::vector<char*>& p, const char* t, Sample& s) {
    return window ? WindowRun(d, p, t, s) : ConsoleRun(p, s);
  };

  // An untimed first pair: its samples are overwritten and its success is not checked.
  Sample warm;
  once(program, title, warm);
  once(baseline, baseTitle, warm);
  std::vector<double> ms, kib, baseMs, baseKib, msRatio, kibRatio;
  // Program and baseline alternate within each pair, and each pair yields its own ratios, e.g. 30
  // ms against 20 ms gives 1.5.
  for (int i = 0; i < runs; ++i) {
    Sample a, b;
    if (!once(program, title, a) || !once(baseline, baseTitle, b)) {
      std::fprintf(stderr, "startup: a run failed\n");
      return 1;
    }
    ms.push_back(a.ms), kib.push_back(a.kib), baseMs.push_back(b.ms), baseKib.push_back(b.kib);
    msRatio.push_back(a.ms / b.ms), kibRatio.push_back(a.kib / b.kib);
  }
  // The median of the pairwise ratios, not the ratio of the two medians.
  const double timeRatio = Median(msRatio), memoryRatio = Median(kibRatio);
  // Only the name after the last slash is printed, e.g. "bin/prog" gives "prog".
  const char* name = std::strrchr(program[0], '/') ? std::strrchr(program[0], '/') + 1 : program[0];
  std::printf("%-12s %7.1f ms %7.1f ms %6.3f %-4s   %7.0f KiB %7.0f KiB %6.3f %-4s  <= %.2f\n",
              name, Median(ms), Median(baseMs), timeRatio, timeRatio <= budget ? "ok" : "over",
              Median(kib), Median(baseKib), memoryRatio, memoryRatio <= budget ? "ok" : "over",
              budget);
  if (d) XCloseDisplay(d);
  return 0;
}
