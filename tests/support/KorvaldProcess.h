// The `korvald` program run as scripts run it: its standard output and error
// into files, its end waited for.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/FileText.h"

extern char** environ;

namespace korvald::testing {

// Starts `program ARGUMENTS` with standard output into `out` and standard
// error into `err`.
inline pid_t startProgram(const std::string& program, std::vector<std::string> arguments,
                          const std::filesystem::path& out, const std::filesystem::path& err) {
  arguments.insert(arguments.begin(), program);
  std::vector<char*> argv;
  for (auto& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t child = -1;
  const int error = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) throw std::runtime_error("cannot start " + program);
  return child;
}

// The exit status of a started program; -1 when a signal ended it.
inline int exitStatus(pid_t child) {
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

inline int runProgram(const std::string& program, std::vector<std::string> arguments,
                      const std::filesystem::path& out, const std::filesystem::path& err) {
  return exitStatus(startProgram(program, std::move(arguments), out, err));
}

// Processes still running with `text` in their command line (a report's
// workers have the command's own).
inline int processesNaming(const std::string& text) {
  int found = 0;
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    const std::string name = entry.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    const std::string command = fileText(entry.path() / "cmdline");
    const bool zombie = fileText(entry.path() / "stat").find(") Z ") != std::string::npos;
    if (!zombie && command.find(text) != std::string::npos) ++found;
  }
  return found;
}

}  // namespace korvald::testing
