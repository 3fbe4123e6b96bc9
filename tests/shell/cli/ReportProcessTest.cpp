// The `korvald report` program itself, as scripts run it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/TempFolder.h"

extern char** environ;

namespace korvald::cli {
namespace {

namespace fs = std::filesystem;
using korvald::testing::TempFolder;

const std::string kSample = KORVALD_SOURCE_ROOT "/examples/sample-export.txt";

std::string read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream all;
  all << in.rdbuf();
  return all.str();
}

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> result;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) result.push_back(line);
  return result;
}

// Starts `korvald report ARGUMENTS` with its output into files.
pid_t startReport(std::vector<std::string> arguments, const fs::path& out, const fs::path& err) {
  arguments.insert(arguments.begin(), {KORVALD_BINARY, "report"});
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
  const int error = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  EXPECT_EQ(error, 0);
  return child;
}

int exitStatus(pid_t child) {
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(ReportProcess, TwoProcessesWritingOneDeviceIntoOneFolderKeepEveryProtocol) {
  TempFolder logs, out;
  std::vector<std::string> arguments(5, kSample);
  for (const char* option : {"--no-pdf", "--out"}) arguments.push_back(option);
  arguments.push_back(out.path().string());
  const pid_t first = startReport(arguments, logs / "out1", logs / "err1");
  const pid_t second = startReport(arguments, logs / "out2", logs / "err2");
  EXPECT_EQ(exitStatus(first), 0) << read(logs / "err1");
  EXPECT_EQ(exitStatus(second), 0) << read(logs / "err2");

  std::set<std::string> written;
  for (const char* name : {"out1", "out2"})
    for (const auto& path : lines(read(logs / name))) written.insert(path);
  EXPECT_EQ(written.size(), 10u);
  std::size_t files = 0;
  for (const auto& entry : fs::directory_iterator(out.path())) {
    ++files;
    EXPECT_TRUE(written.count(entry.path().string())) << entry.path();
    EXPECT_EQ(read(entry.path()).substr(0, 2), "PK") << "not a whole workbook: " << entry.path();
  }
  EXPECT_EQ(files, 10u);
  EXPECT_EQ(lines(read(logs / "err1")).back(), "5 protocols written, 0 failed");
}

TEST(ReportProcess, ExitStatusTellsWhetherEveryExportGotItsProtocol) {
  TempFolder logs, out;
  const std::string missing = (out / "missing.txt").string();
  EXPECT_EQ(exitStatus(startReport({kSample, missing, kSample, "--out", out.path().string()},
                                   logs / "out", logs / "err")),
            1);
  EXPECT_EQ(lines(read(logs / "out")).size(), 2u);
  const auto messages = lines(read(logs / "err"));
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0].rfind(missing + ": ", 0), 0u);
  EXPECT_EQ(messages[1], "2 protocols written, 1 failed");

  EXPECT_EQ(exitStatus(startReport({kSample, "--out", (out / "nowhere").string()}, logs / "out",
                                   logs / "err")),
            2);
  EXPECT_EQ(read(logs / "out"), "");

  // Generator names are read in any case.
  TempFolder upper;
  EXPECT_EQ(exitStatus(startReport(
                {kSample, "--generator", "EXCEL", "--no-pdf", "--out", upper.path().string()},
                logs / "out", logs / "err")),
            0)
      << read(logs / "err");
}

}  // namespace
}  // namespace korvald::cli
