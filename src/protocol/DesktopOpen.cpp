#include "protocol/DesktopOpen.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <stdexcept>
#include <string>
#include <thread>

extern char** environ;

namespace korvald::protocol {

namespace {

// The opener's own output goes to standard error: standard output of the
// headless command carries nothing but the paths it wrote.
class OpenerFileActions {
 public:
  OpenerFileActions() {
    ::posix_spawn_file_actions_init(&actions_);
    ::posix_spawn_file_actions_adddup2(&actions_, STDERR_FILENO, STDOUT_FILENO);
  }
  ~OpenerFileActions() { ::posix_spawn_file_actions_destroy(&actions_); }
  OpenerFileActions(const OpenerFileActions&) = delete;
  OpenerFileActions& operator=(const OpenerFileActions&) = delete;
  const posix_spawn_file_actions_t* get() const { return &actions_; }

 private:
  posix_spawn_file_actions_t actions_{};
};

}  // namespace

void openWithDefaultProgram(const std::filesystem::path& file) { openWith("xdg-open", file); }

void openWith(const std::string& opener, const std::filesystem::path& file) {
  openWith(opener, file, {});
}

void openWith(const std::string& opener, const std::filesystem::path& file,
              std::function<void(int status)> ended) {
  std::string program = opener;
  std::string argument = std::filesystem::absolute(file).string();
  char* argv[] = {program.data(), argument.data(), nullptr};
  const OpenerFileActions actions;
  pid_t child = 0;
  const int error = ::posix_spawnp(&child, program.c_str(), actions.get(), nullptr, argv, environ);
  if (error != 0) {
    throw std::runtime_error("Cannot open \"" + argument + "\": " + std::strerror(error));
  }
  // Without a desktop session the opener runs the viewer in the foreground
  // and ends only when it closes: it is reaped aside so that no run waits
  // for a viewer and no zombie stays.
  std::thread([child, ended = std::move(ended)] {
    int status = 0;
    if (::waitpid(child, &status, 0) != child) return;
    if (ended) ended(WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
  }).detach();
}

}  // namespace korvald::protocol
