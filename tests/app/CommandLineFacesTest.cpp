// What a user or a desktop meets first: which arguments open the window and
// which the headless commands, the version, and the manual page every help
// names.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "shell/cli/CommandLine.h"
#include "support/TempFolder.h"

namespace korvald {
namespace {

using testing::TempFolder;

// The status stays -1 when the pipe cannot be opened or the child does not exit normally.
struct Output {
  std::string text;
  int status = -1;
};

// Both output streams of `korvald ARGUMENTS`.
Output runKorvald(const std::string& arguments) {
  // 2>&1 merges standard error into the captured text, so help or errors written to either stream
  // are both seen.
  const std::string command = std::string(KORVALD_BINARY) + " " + arguments + " 2>&1";
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return {};
  Output output;
  char buffer[4096];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
    output.text.append(buffer, n);
  // pclose waits for the shell and returns its wait status; a run ended by a signal is recorded as
  // -1.
  const int status = ::pclose(pipe);
  output.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return output;
}

TEST(CommandLineFaces, TheWindowTakesNoArgumentsOrExistingFilesOnly) {
  TempFolder folder;
  const std::string file = (folder / "export.txt").string();
  std::ofstream(file) << "x";
  const std::string missing = (folder / "missing.txt").string();
  const std::string directory = folder.path().string();
  struct Case {
    std::vector<std::string> arguments;
    bool commandLine;
  };
  // Only no arguments, or arguments that all name existing files, stay with the window; a command
  // word, a missing path or a directory selects the command line.
  const std::vector<Case> cases{
      {{}, false},
      {{file}, false},
      {{file, file}, false},
      {{"--version"}, true},
      {{"-h"}, true},
      {{"report", file}, true},
      {{"inspect"}, true},
      {{missing}, true},  // a mistyped command or path: the command line says so
      {{file, missing}, true},
      {{directory}, true},
  };
  for (const Case& c : cases) {
    // The arguments are built the way main receives them: the program name first, and a null
    // pointer at the end.
    std::vector<std::string> arguments{"korvald"};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    std::vector<char*> argv;
    for (auto& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    EXPECT_EQ(cli::wantsCommandLine(static_cast<int>(arguments.size()), argv.data()), c.commandLine)
        << (c.arguments.empty() ? std::string("(none)") : c.arguments.front());
  }
}

TEST(CommandLineFaces, VersionIsTheOneEveryProtocolRecords) {
  const Output output = runKorvald("--version");
  EXPECT_EQ(output.status, 0);
  // The whole output must be exactly the version line with its newline, with nothing written to
  // either stream besides it.
  EXPECT_EQ(output.text, std::string("korvald ") + KORVALD_VERSION + "\n");
}

TEST(CommandLineFaces, EveryHelpNamesTheManualPage) {
  // The empty entry tests the top-level --help; the others keep a trailing space so that the
  // command and the option stay apart.
  for (const char* command : {"", "inspect ", "report ", "verify "}) {
    const Output output = runKorvald(std::string(command) + "--help");
    EXPECT_EQ(output.status, 0) << command;
    EXPECT_NE(output.text.find("man korvald"), std::string::npos) << command << output.text;
  }
}

TEST(CommandLineFaces, AMistypedCommandIsAUsageError) {
  const Output output = runKorvald("reprot");
  // An unknown command word exits with status 2, which is neither success nor the -1 recorded for
  // a signal.
  EXPECT_EQ(output.status, 2);
}

}  // namespace
}  // namespace korvald
