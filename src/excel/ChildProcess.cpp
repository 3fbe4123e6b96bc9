/*
 * Starts a helper program from an argument list, in its own process group, with the caller's extra
 * environment and optional output log. It then checks every 20 ms whether the program has exited,
 * until the timeout. On timeout the whole group is killed and reaped before AutomationError is
 * thrown.
 */
#include "excel/ChildProcess.h"

#include <signal.h>
#include <sys/wait.h>

#include <cerrno>
#include <system_error>
#include <thread>

#include "excel/ExcelError.h"
#include "system/ProcessLaunch.h"

namespace korvald::excel {

int runChildProcess(const ChildProcessRun& run) {
  if (run.arguments.empty()) throw AutomationError("No program to run");
  system::ProcessLaunch launch;
  launch.arguments = run.arguments;
  launch.environment = system::environmentWith(run.extraEnvironment);
  launch.output = run.outputLog;
  // Its own process group, so that a timeout ends every process it started.
  launch.ownProcessGroup = true;
  pid_t pid = 0;
  try {
    pid = system::launchProcess(launch);
  } catch (const std::system_error& e) {
    throw AutomationError("Cannot start " + run.arguments.front() + ": " + e.code().message());
  }

  const auto deadline = std::chrono::steady_clock::now() + run.timeout;
  int status = 0;
  while (true) {
    // WNOHANG returns 0 while the child still runs; an interrupted call is simply retried on the
    // next pass.
    const pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == pid) break;
    if (done < 0 && errno != EINTR) throw AutomationError("Lost the child process");
    if (std::chrono::steady_clock::now() >= deadline) {
      // A negative pid sends the signal to the whole process group.
      kill(-pid, SIGKILL);
      // Reaps the killed child so no zombie is left behind.
      waitpid(pid, &status, 0);
      throw AutomationError(run.arguments.front() + " did not finish within " +
                            std::to_string(run.timeout.count() / 1000) + " s");
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  // Death by signal is reported as 128 plus the signal number, e.g. SIGKILL (9) gives 137.
  return 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
}

}  // namespace korvald::excel
