/*
 * Exercises launchProcess, which starts a child from a ProcessLaunch description and returns its
 * pid, and environmentWith, which builds an environment list from the current one. The tests reap
 * each child through exitStatusOf. They check that arguments pass without a shell, that the given
 * environment is used, that one output file takes both streams, how the child is placed in a
 * process group, and which error is raised when a program cannot start.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>

#include "support/TempFolder.h"
#include "system/ProcessLaunch.h"

namespace korvald::system {
namespace {

// Retries waitpid when a signal interrupts it. A child that did not exit normally, for example one
// killed by a signal, yields -1, so it cannot match an expected exit code.
int exitStatusOf(pid_t pid) {
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string contentOf(const std::filesystem::path& path) {
  std::ifstream in(path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(ProcessLaunch, RunsWithoutAShellWithTheGivenEnvironmentAndOneOutputFile) {
  const testing::TempFolder folder;
  ProcessLaunch launch;
  // Blanks and a quote pass as one argument: no shell splits them.
  launch.arguments = {"/bin/sh", "-c", "echo \"$1|$KORVALD_PROBE\"; echo oops >&2; read x; exit 3",
                      "sh", "one 'argument'"};
  // The child sees this list as its environment, so $KORVALD_PROBE expands to "seen".
  launch.environment = {"KORVALD_PROBE=seen"};
  launch.output = folder / "out.log";
  // Status 3 comes from the script's last command, which is reached only because read returns
  // without waiting.
  EXPECT_EQ(exitStatusOf(launchProcess(launch)), 3);  // standard input at its end at once
  // Standard output and standard error both land in out.log, in order: first the echoed argument
  // and variable, then "oops".
  EXPECT_EQ(contentOf(folder / "out.log"), "one 'argument'|seen\noops\n");
}

TEST(ProcessLaunch, AnOwnProcessGroupWhenAsked) {
  ProcessLaunch launch;
  // Field 5 of /proc/<pid>/stat is the process group id, so the test passes only when the shell
  // leads its own group.
  launch.arguments = {"/bin/sh", "-c", "test \"$(cut -d' ' -f5 /proc/$$/stat)\" -eq $$"};
  launch.ownProcessGroup = true;
  EXPECT_EQ(exitStatusOf(launchProcess(launch)), 0);
  launch.ownProcessGroup = false;
  // Without the flag the shell stays in the test runner's group, so the comparison fails and the
  // shell exits with 1.
  EXPECT_EQ(exitStatusOf(launchProcess(launch)), 1);
}

TEST(ProcessLaunch, AProgramThatCannotStartIsAnErrorWithItsReason) {
  ProcessLaunch launch;
  launch.arguments = {"/nonexistent/program"};
  try {
    launchProcess(launch);
    FAIL() << "started";
  } catch (const std::system_error& e) {
    // The errno from the failed start reaches the parent as the error code, and the message names
    // the program's path.
    EXPECT_EQ(e.code().value(), ENOENT);
    EXPECT_NE(std::string(e.what()).find("/nonexistent/program"), std::string::npos);
  }
  // An empty argument list is refused with a system_error as well.
  EXPECT_THROW(launchProcess(ProcessLaunch{}), std::system_error);
}

TEST(ProcessLaunch, EnvironmentWithReplacesAddsAndRemoves) {
  ::setenv("KORVALD_KEEP", "1", 1);
  ::setenv("KORVALD_REPLACE", "old", 1);
  ::setenv("KORVALD_DROP", "x", 1);
  // Overrides replace or add entries, and removals drop names whether or not they are set. Every
  // other entry of the current environment is kept.
  const auto entries = environmentWith({{"KORVALD_REPLACE", "new"}, {"KORVALD_ADD", "a=b"}},
                                       {"KORVALD_DROP", "KORVALD_ABSENT"});
  auto count = [&](const std::string& entry) {
    return std::count(entries.begin(), entries.end(), entry);
  };
  EXPECT_EQ(count("KORVALD_KEEP=1"), 1);
  EXPECT_EQ(count("KORVALD_REPLACE=new"), 1);
  EXPECT_EQ(count("KORVALD_REPLACE=old"), 0);
  // The value follows the first '=' exactly as given, so a value may itself contain '='.
  EXPECT_EQ(count("KORVALD_ADD=a=b"), 1);
  EXPECT_EQ(count("KORVALD_DROP=x"), 0);
}

}  // namespace
}  // namespace korvald::system
