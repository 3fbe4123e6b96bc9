// Running a helper program without a shell, with a time limit.
#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace korvald::excel {

struct ChildProcessRun {
  std::vector<std::string> arguments;  // program first; no shell involved
  std::map<std::string, std::string> extraEnvironment;
  std::filesystem::path outputLog;  // stdout and stderr; empty: discarded
  std::chrono::milliseconds timeout{60000};
};

// The exit status. Throws AutomationError when the program cannot start or
// outlives its timeout (its whole process group is then killed).
int runChildProcess(const ChildProcessRun& run);

}  // namespace korvald::excel
