// What the bench programs measure. Time is the best of several runs, so that
// a run the machine's other work slowed down does not count: CPU time where
// the work is the program's own (the machine is shared, and wall time would
// count the other processes' turns), wall time where it waits on something
// else. Memory is the process's peak resident size.
#pragma once

#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <limits>

namespace korvald::bench {

enum class Timed {
  ProcessCpu,  // every thread of this process
  ThreadCpu,   // the calling thread alone
  Wall,
};

inline double secondsNow(Timed timed) {
  if (timed == Timed::Wall)
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
  timespec now{};
  clock_gettime(timed == Timed::ProcessCpu ? CLOCK_PROCESS_CPUTIME_ID : CLOCK_THREAD_CPUTIME_ID,
                &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// The shortest time, in seconds, of `runs` calls of `run`.
inline double bestSeconds(int runs, const std::function<void()>& run,
                          Timed timed = Timed::ProcessCpu) {
  double fastest = std::numeric_limits<double>::infinity();
  for (int i = 0; i < runs; ++i) {
    const double start = secondsNow(timed);
    run();
    fastest = std::min(fastest, secondsNow(timed) - start);
  }
  return fastest;
}

// The largest resident size this process has had so far, in MB.
inline long peakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024;
}

}  // namespace korvald::bench
