// The `korvald report` program itself, as scripts run it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zip.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/FileText.h"
#include "support/OfficePresence.h"
#include "support/TempFolder.h"

extern char** environ;

namespace korvald::cli {
namespace {

namespace fs = std::filesystem;
using korvald::testing::TempFolder;

std::string read(const fs::path& path) { return korvald::testing::fileText(path); }
std::vector<std::string> lines(const std::string& text) {
  return korvald::testing::textLines(text);
}

const std::string kSample = KORVALD_SOURCE_ROOT "/examples/sample-export.txt";

// Starts `korvald COMMAND ARGUMENTS` with its output into files.
pid_t startCommand(const std::string& command, std::vector<std::string> arguments,
                   const fs::path& out, const fs::path& err) {
  arguments.insert(arguments.begin(), {KORVALD_BINARY, command});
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

pid_t startReport(std::vector<std::string> arguments, const fs::path& out, const fs::path& err) {
  return startCommand("report", std::move(arguments), out, err);
}

int exitStatus(pid_t child) {
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Every entry of the zip reads back whole (libzip checks each entry's CRC when
// it is read to its end) and the parts of a workbook are there.
bool wholeWorkbook(const fs::path& path, std::string& why) {
  int error = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
  if (!archive) {
    why = "not a zip (libzip error " + std::to_string(error) + ")";
    return false;
  }
  bool whole = true;
  for (const char* part : {"[Content_Types].xml", "xl/workbook.xml", "xl/worksheets/sheet1.xml"})
    if (zip_name_locate(archive, part, 0) < 0) {
      why = std::string("no ") + part;
      whole = false;
    }
  const zip_int64_t entries = zip_get_num_entries(archive, 0);
  std::vector<char> chunk(1 << 16);
  for (zip_int64_t i = 0; whole && i < entries; ++i) {
    zip_file_t* entry = zip_fopen_index(archive, static_cast<zip_uint64_t>(i), 0);
    zip_int64_t got = entry ? 0 : -1;
    while (entry && (got = zip_fread(entry, chunk.data(), chunk.size())) > 0) {
    }
    if (got < 0) {
      const char* name = zip_get_name(archive, static_cast<zip_uint64_t>(i), 0);
      why = std::string("entry ") + (name ? name : "?") + " does not read back";
      whole = false;
    }
    if (entry) zip_fclose(entry);
  }
  zip_discard(archive);
  return whole;
}

// Scripts run many report commands side by side into one folder: four
// processes of 50 exports of one device each give 200 distinct, whole files.
TEST(ReportProcess, FourProcessesWritingOneDeviceIntoOneFolderKeepEveryProtocol) {
  constexpr int kProcesses = 4;
  constexpr int kEach = 50;
  TempFolder logs, out;
  std::vector<std::string> arguments(kEach, kSample);
  for (const char* option : {"--no-pdf", "--out"}) arguments.push_back(option);
  arguments.push_back(out.path().string());
  std::vector<pid_t> processes;
  for (int p = 0; p < kProcesses; ++p)
    processes.push_back(startReport(arguments, logs / ("out" + std::to_string(p)),
                                    logs / ("err" + std::to_string(p))));
  std::set<std::string> written;
  for (int p = 0; p < kProcesses; ++p) {
    const fs::path err = logs / ("err" + std::to_string(p));
    EXPECT_EQ(exitStatus(processes[static_cast<std::size_t>(p)]), 0) << read(err);
    EXPECT_EQ(lines(read(err)).back(), std::to_string(kEach) + " protocols written, 0 failed");
    for (const auto& path : lines(read(logs / ("out" + std::to_string(p))))) written.insert(path);
  }
  EXPECT_EQ(written.size(), std::size_t{kProcesses * kEach});
  std::size_t files = 0;
  for (const auto& entry : fs::directory_iterator(out.path())) {
    ++files;
    EXPECT_TRUE(written.count(entry.path().string())) << entry.path();
    std::string why;
    EXPECT_TRUE(wholeWorkbook(entry.path(), why)) << entry.path() << ": " << why;
  }
  EXPECT_EQ(files, std::size_t{kProcesses * kEach});
}

// `kill -9` at any moment of a batch: every file under a final name reads
// back whole, whatever the moment; what the killed writers left is hidden,
// and the next run in the folder removes it.
TEST(ReportProcess, KilledAtRandomMomentsLeavesNoPartialFileAndTheNextRunCleansUp) {
  constexpr int kKills = 36;
  TempFolder logs, out;
  std::vector<std::string> arguments(6, kSample);
  for (const char* option : {"--no-pdf", "--out"}) arguments.push_back(option);
  arguments.push_back(out.path().string());
  // The moments span one whole run, however fast this machine is today.
  TempFolder timed;
  std::vector<std::string> timedArguments(arguments.begin(), arguments.end() - 1);
  timedArguments.push_back(timed.path().string());
  const auto started = std::chrono::steady_clock::now();
  ASSERT_EQ(exitStatus(startReport(timedArguments, logs / "out", logs / "err")), 0);
  const auto runMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                         std::chrono::steady_clock::now() - started)
                         .count();
  std::mt19937 random(2026);
  bool leftHidden = false;
  for (int kill = 0; kill < kKills; ++kill) {
    const pid_t child = startReport(arguments, logs / "out", logs / "err");
    std::this_thread::sleep_for(std::chrono::milliseconds(random() % (runMs + 1)));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    for (const auto& entry : fs::directory_iterator(out.path())) {
      const std::string name = entry.path().filename().string();
      if (name.front() == '.') {
        leftHidden = true;
        continue;
      }
      std::string why;
      EXPECT_TRUE(wholeWorkbook(entry.path(), why))
          << "after kill " << kill << ": " << name << ": " << why;
    }
  }
  // At least one kill hit a file being written (else the moments were wrong).
  EXPECT_TRUE(leftHidden);
  // The killed command's workers end with it, a moment later, and are gone
  // once reaped: until then their hidden files are a live writer's.
  const auto writersGone = [&out] {
    for (const auto& entry : fs::directory_iterator(out.path())) {
      const std::string name = entry.path().filename().string();
      if (name.rfind(".korvald-", 0) != 0) continue;
      const pid_t writer = static_cast<pid_t>(std::stol(name.substr(9)));
      if (::kill(writer, 0) == 0) return false;
    }
    return true;
  };
  const auto killed = std::chrono::steady_clock::now();
  while (!writersGone() && std::chrono::steady_clock::now() - killed < std::chrono::seconds(10))
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  const pid_t last =
      startReport({kSample, "--no-pdf", "--out", out.path().string()}, logs / "out", logs / "err");
  EXPECT_EQ(exitStatus(last), 0) << read(logs / "err");
  for (const auto& entry : fs::directory_iterator(out.path()))
    EXPECT_NE(entry.path().filename().string().front(), '.') << "left: " << entry.path();
}

// An export that cannot be read in the middle of a batch is reported and the
// exports after it still get their protocols.
TEST(ReportProcess, AnUnreadableExportInABatchIsReportedAndTheRestAreWritten) {
  TempFolder logs, out;
  // A privileged process reads any file: then a folder stands in its place.
  const fs::path unreadable = logs / "unreadable.txt";
  if (::geteuid() == 0) {
    fs::create_directory(unreadable);
  } else {
    fs::copy_file(kSample, unreadable);
    fs::permissions(unreadable, fs::perms::none);
  }
  std::vector<std::string> arguments(7, kSample);
  arguments[4] = unreadable.string();
  for (const char* option : {"--no-pdf", "--out"}) arguments.push_back(option);
  arguments.push_back(out.path().string());
  EXPECT_EQ(exitStatus(startReport(arguments, logs / "out", logs / "err")), 1);
  const auto written = lines(read(logs / "out"));
  EXPECT_EQ(written.size(), 6u);
  for (const auto& path : written) {
    std::string why;
    EXPECT_TRUE(wholeWorkbook(path, why)) << path << ": " << why;
  }
  const auto messages = lines(read(logs / "err"));
  ASSERT_EQ(messages.size(), 2u) << read(logs / "err");
  EXPECT_EQ(messages[0].rfind(unreadable.string() + ": ", 0), 0u) << messages[0];
  EXPECT_NE(messages[0].find(unreadable.string(), unreadable.string().size()), std::string::npos)
      << "the message names the file: " << messages[0];
  EXPECT_EQ(messages[1], "6 protocols written, 1 failed");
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

// A protocol and its PDF copy, as `korvald report` writes them, are tied by
// `korvald verify` to the export they were made from, and to no other.
// A report waiting on a FIFO that no one writes ends within seconds of the
// first SIGTERM (or refuses the FIFO at once), and names no file.
TEST(ReportProcess, TheFirstStopSignalEndsAReportPromptlyWhateverItIsDoing) {
  TempFolder logs, out;
  const fs::path fifo = logs / "export.txt";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const pid_t child =
      startReport({fifo.string(), "--out", out.path().string()}, logs / "out", logs / "err");
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  ::kill(child, SIGTERM);
  const auto signalled = std::chrono::steady_clock::now();
  int status = 0;
  pid_t ended = 0;
  while ((ended = ::waitpid(child, &status, WNOHANG)) == 0 &&
         std::chrono::steady_clock::now() - signalled < std::chrono::seconds(10))
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  if (ended == 0) {
    ::kill(child, SIGKILL);
    ::waitpid(child, &status, 0);
    FAIL() << "still running 10 s after SIGTERM";
  }
  EXPECT_TRUE((WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) ||
              (WIFEXITED(status) && WEXITSTATUS(status) == 1))
      << status;
  for (const auto& entry : fs::directory_iterator(out.path()))
    EXPECT_EQ(entry.path().filename().string().front(), '.') << entry.path();
  EXPECT_EQ(read(logs / "out"), "");
}

TEST(ReportProcess, ProtocolsAndTheirPdfCopiesAreVerifiedAgainstTheirExport) {
  KORVALD_SKIP_WITHOUT_OFFICE_AT("/usr/lib/libreoffice/program/soffice.bin");
  TempFolder logs, out;
  std::vector<std::string> written;
  for (const std::string generator : {"excel", "openoffice"}) {
    ASSERT_EQ(exitStatus(startReport(
                  {kSample, "--generator", generator, "--pdf", "--out", out.path().string()},
                  logs / "out", logs / "err")),
              0)
        << read(logs / "err");
    for (const std::string& file : lines(read(logs / "out"))) written.push_back(file);
  }
  ASSERT_EQ(written.size(), 4u);  // .xlsx, .pdf, .ods, .pdf
  const fs::path changed = out / "changed.txt";
  fs::copy_file(kSample, changed);
  {
    std::fstream f(changed, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(-3, std::ios::end);
    f.put('9');
  }
  for (const std::string& protocol : written) {
    SCOPED_TRACE(protocol);
    EXPECT_EQ(exitStatus(startCommand("verify", {protocol, "--export", kSample}, logs / "out",
                                      logs / "err")),
              0)
        << read(logs / "err");
    const std::string record = read(logs / "out");
    EXPECT_NE(record.find("\"serial\":\"5C000000A1B2C321\""), std::string::npos) << record;
    EXPECT_NE(record.find("\"match\":true"), std::string::npos) << record;
    EXPECT_EQ(exitStatus(startCommand("verify", {protocol, "--export", changed.string()},
                                      logs / "out", logs / "err")),
              1);
    EXPECT_NE(read(logs / "out").find("\"match\":false"), std::string::npos);
  }
}

}  // namespace
}  // namespace korvald::cli
