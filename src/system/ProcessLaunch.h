// Starting a program as a child process, without a shell: the one launcher
// behind the office process and the PDF converter.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace korvald::system {

struct ProcessLaunch {
  std::vector<std::string> arguments;    // the program's path first
  std::vector<std::string> environment;  // "NAME=value" entries, exactly what the child sees
  // Standard output and standard error both go to this file (created or
  // truncated, readable by the user only); empty: to /dev/null.
  std::filesystem::path output;
  // A descriptor the child reads as its standard input; -1: /dev/null.
  int standardInput = -1;
  // The child leads a process group of its own, so that a signal sent to
  // -pid reaches everything it starts in turn.
  bool ownProcessGroup = false;
};

// Starts the program and returns its process id; the caller waits for it. Throws std::system_error
// carrying the reason when it cannot be started.
pid_t launchProcess(const ProcessLaunch& launch);

// This process's environment with the entries of `set` replacing or adding
// their names and the names in `unset` removed.
std::vector<std::string> environmentWith(const std::map<std::string, std::string>& set,
                                         const std::vector<std::string>& unset = {});

}  // namespace korvald::system
