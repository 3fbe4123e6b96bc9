#include "excel/ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "excel/ExcelError.h"

extern char** environ;

namespace korvald::excel {
namespace {

class SpawnSetup {
 public:
  SpawnSetup() {
    posix_spawn_file_actions_init(&actions_);
    posix_spawnattr_init(&attributes_);
  }
  ~SpawnSetup() {
    posix_spawn_file_actions_destroy(&actions_);
    posix_spawnattr_destroy(&attributes_);
  }
  SpawnSetup(const SpawnSetup&) = delete;
  SpawnSetup& operator=(const SpawnSetup&) = delete;
  posix_spawn_file_actions_t actions_;
  posix_spawnattr_t attributes_;
};

std::vector<std::string> environmentWith(const std::map<std::string, std::string>& extra) {
  std::vector<std::string> entries;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string text = *entry;
    const std::string name = text.substr(0, text.find('='));
    if (!extra.contains(name)) entries.push_back(text);
  }
  for (const auto& [name, value] : extra) entries.push_back(name + "=" + value);
  return entries;
}

std::vector<char*> pointersTo(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (auto& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

int runChildProcess(const ChildProcessRun& run) {
  if (run.arguments.empty()) throw AutomationError("No program to run");
  SpawnSetup setup;
  const std::string log = run.outputLog.empty() ? "/dev/null" : run.outputLog.string();
  posix_spawn_file_actions_addopen(&setup.actions_, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&setup.actions_, STDOUT_FILENO, log.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_adddup2(&setup.actions_, STDOUT_FILENO, STDERR_FILENO);
  // Its own process group, so that a timeout ends every process it started.
  posix_spawnattr_setflags(&setup.attributes_, POSIX_SPAWN_SETPGROUP);
  posix_spawnattr_setpgroup(&setup.attributes_, 0);

  std::vector<std::string> arguments = run.arguments;
  std::vector<std::string> environment = environmentWith(run.extraEnvironment);
  auto argv = pointersTo(arguments);
  auto envp = pointersTo(environment);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, arguments.front().c_str(), &setup.actions_,
                                  &setup.attributes_, argv.data(), envp.data());
  if (spawned != 0) {
    throw AutomationError("Cannot start " + arguments.front() + ": " + std::strerror(spawned));
  }

  const auto deadline = std::chrono::steady_clock::now() + run.timeout;
  int status = 0;
  while (true) {
    const pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == pid) break;
    if (done < 0 && errno != EINTR) throw AutomationError("Lost the child process");
    if (std::chrono::steady_clock::now() >= deadline) {
      kill(-pid, SIGKILL);
      waitpid(pid, &status, 0);
      throw AutomationError(arguments.front() + " did not finish within " +
                            std::to_string(run.timeout.count() / 1000) + " s");
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  return 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
}

}  // namespace korvald::excel
