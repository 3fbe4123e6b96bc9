// Races between processes: `work(p)` runs in each of `processes` forked
// children, all released at one moment, and each child's exit status comes
// back (a child that throws or ends by a signal fails).
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <functional>
#include <system_error>
#include <vector>

namespace korvald::testing {

// The exit statuses in the children's order; -1 for a child that ended by
// a signal.
inline std::vector<int> runInProcessesAtOnce(int processes, const std::function<int(int)>& work) {
  int start[2];
  if (::pipe(start) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
  std::vector<pid_t> children;
  for (int p = 0; p < processes; ++p) {
    const pid_t child = ::fork();
    if (child < 0) throw std::system_error(errno, std::generic_category(), "fork");
    if (child == 0) {
      ::close(start[1]);
      char byte;
      // All start together: the pipe gives its end of file to every child at once.
      [[maybe_unused]] auto released = ::read(start[0], &byte, 1);
      int status = 1;
      try {
        status = work(p);
      } catch (...) {
      }
      ::_exit(status);
    }
    children.push_back(child);
  }
  ::close(start[0]);
  ::close(start[1]);
  std::vector<int> statuses;
  for (const pid_t child : children) {
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    statuses.push_back(WIFEXITED(status) ? WEXITSTATUS(status) : -1);
  }
  return statuses;
}

}  // namespace korvald::testing
