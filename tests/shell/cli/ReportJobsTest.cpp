// `korvald report --jobs N`: exports written side by side by worker processes.
#include <gtest/gtest.h>
#include <zip.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "support/FileText.h"
#include "support/KorvaldProcess.h"
#include "support/TempFolder.h"

namespace korvald::cli {
namespace {

namespace fs = std::filesystem;
using korvald::testing::TempFolder;

// The path is built by joining string literals, so KORVALD_SOURCE_ROOT must expand to a string
// literal at compile time.
const std::string kSample = KORVALD_SOURCE_ROOT "/examples/sample-export.txt";
// sampleWithSerial searches the sample for exactly this text and puts another serial in its place.
constexpr const char* kSampleSerial = "5C000000A1B2C321";

std::string read(const fs::path& path) { return korvald::testing::fileText(path); }
std::vector<std::string> lines(const std::string& text) {
  return korvald::testing::textLines(text);
}

// Puts the subcommand first and runs the binary with standard output and error sent to "out" and
// "err" in logs; the tests read those two files after each call as that run's output and compare
// the returned value with exit statuses 0, 1 and 2.
int report(std::vector<std::string> arguments, const TempFolder& logs) {
  arguments.insert(arguments.begin(), "report");
  return korvald::testing::runProgram(KORVALD_BINARY, arguments, logs / "out", logs / "err");
}

// The sample with a serial of its own, so that a protocol's name tells which
// export it was made from.
std::string sampleWithSerial(const TempFolder& folder, const std::string& serial) {
  std::string bytes = read(kSample);
  // The sample must contain kSampleSerial: find would otherwise return npos and replace would
  // throw std::out_of_range. Only serial.size() characters are replaced, so a 16-character serial
  // such as "5C000000A1B2C301" overwrites "5C000000A1B2C321" exactly and the file keeps its
  // length.
  bytes.replace(bytes.find(kSampleSerial), serial.size(), serial);
  const fs::path path = folder / (serial + ".txt");
  // Written in binary so the bytes go out unchanged; the temporary stream is closed at the end of
  // the statement, so the file is complete before its path is returned.
  std::ofstream(path, std::ios::binary) << bytes;
  return path.string();
}

// True only if libzip opens the file with its consistency check; the archive is discarded
// unchanged and no entry's data is read.
bool wholeZip(const fs::path& path) {
  int error = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
  if (archive) zip_discard(archive);
  return archive != nullptr;
}

// Two failures among four good exports, three workers: whichever worker
// finishes first, the paths, the failures and the summary's rows come in the
// order the exports were given, and the summary is the one a run in turn
// writes.
TEST(ReportJobs, WorkersKeepTheOrderOfOutputFailuresAndSummaryRows) {
  // The two runs write into separate folders so their protocols and summaries do not mix, while
  // both share logs.
  TempFolder exports, logs, out, outInTurn;
  const std::string missing = (exports / "missing.txt").string();
  const std::string notes = (exports / "notes.txt").string();
  // This file exists but is no export, so it fails in a different way from missing, which does not
  // exist at all.
  std::ofstream(notes) << "no logger here\n";
  const std::vector<std::string> serials{"5C000000A1B2C301", "5C000000A1B2C302", "5C000000A1B2C303",
                                         "5C000000A1B2C304"};
  // The failures sit at positions 2 and 4, between good exports that different workers may finish
  // in either order.
  std::vector<std::string> given{sampleWithSerial(exports, serials[0]),
                                 sampleWithSerial(exports, serials[1]),
                                 missing,
                                 sampleWithSerial(exports, serials[2]),
                                 notes,
                                 sampleWithSerial(exports, serials[3])};
  // Both runs get the same exports and differ only in folder and job count; the summary goes into
  // that folder, so each run keeps its own ship.csv.
  const auto run = [&](const TempFolder& folder, const char* jobs) {
    std::vector<std::string> arguments = given;
    arguments.insert(arguments.end(), {"--no-pdf", "--jobs", jobs, "--out", folder.path().string(),
                                       "--summary", (folder / "ship.csv").string()});
    return report(arguments, logs);
  };

  // Status 1 here goes with a run in which some exports failed: 4 written, 2 failed.
  ASSERT_EQ(run(out, "3"), 1) << read(logs / "err");
  std::vector<std::string> expected;
  // Standard output must name the four protocols in the order given, each after its serial, and
  // the summary last.
  for (const std::string& serial : serials) expected.push_back((out / (serial + ".xlsx")).string());
  expected.push_back((out / "ship.csv").string());
  EXPECT_EQ(lines(read(logs / "out")), expected);
  const auto messages = lines(read(logs / "err"));
  // One line per failure in the order given, then the count line.
  ASSERT_EQ(messages.size(), 3u) << read(logs / "err");
  // rfind(prefix, 0) == 0 is a starts-with test: only "path: " is fixed, the reason after it is
  // not checked.
  EXPECT_EQ(messages[0].rfind(missing + ": ", 0), 0u) << messages[0];
  EXPECT_EQ(messages[1].rfind(notes + ": ", 0), 0u) << messages[1];
  EXPECT_EQ(messages[2], "4 protocols written, 2 failed");
  // The summary is not a zip; every protocol path must open as one.
  for (const std::string& path : expected) EXPECT_TRUE(path.ends_with(".csv") || wholeZip(path));

  const auto rows = lines(read(out / "ship.csv"));
  // Seven rows: a header, then one row per given export with the two failures included, so row k +
  // 1 must start with given[k] and a comma.
  ASSERT_EQ(rows.size(), 7u);
  for (std::size_t k = 0; k < given.size(); ++k)
    EXPECT_EQ(rows[k + 1].rfind(given[k] + ",", 0), 0u) << rows[k + 1];

  ASSERT_EQ(run(outInTurn, "1"), 1) << read(logs / "err");
  std::string inTurn = read(outInTurn / "ship.csv");
  // The summary names files in its own folder, so every occurrence of outInTurn's path is turned
  // into out's before the two are compared byte for byte.
  for (std::size_t at; (at = inTurn.find(outInTurn.path().string())) != std::string::npos;)
    inTurn.replace(at, outInTurn.path().string().size(), out.path().string());
  EXPECT_EQ(read(out / "ship.csv"), inTurn);
}

// The window's batch (hidden flag): one line per export in the order given,
// each failure in the window's words, the same on workers as in turn.
TEST(ReportJobs, TheWindowsBatchLinesAreTheSameOnWorkersAsInTurn) {
  TempFolder exports, logs, out, outInTurn;
  const std::string notes = (exports / "notes.txt").string();
  std::ofstream(notes) << "no logger here\n";
  const std::string noSamples = (exports / "nosamples.txt").string();
  // One line ending in \r\n and nothing after it: a file with no sample lines.
  std::ofstream(noSamples, std::ios::binary)
      << "\xd3\xf1\xf2\xf0\xee\xe9\xf1\xf2\xe2\xee - 0B00000012345621  DS1921G-F5:\r\n";
  const std::string missing = (exports / "missing.txt").string();
  const std::string first = sampleWithSerial(exports, "5C000000A1B2C301");
  const std::string last = sampleWithSerial(exports, "5C000000A1B2C302");
  // EXPECT rather than ASSERT, since gtest's ASSERT macros only compile in functions returning
  // void and this lambda returns the output.
  const auto run = [&](const TempFolder& folder, const char* jobs) {
    EXPECT_EQ(report({"--no-pdf", "--jobs", jobs, "--out", folder.path().string(), "--window-batch",
                      "--", first, noSamples, notes, missing, last},
                     logs),
              1)
        << read(logs / "err");
    return read(logs / "out");
  };
  // The line expected for each written protocol: "written", a tab, its path and a newline.
  const auto lineOf = [](const TempFolder& folder, const std::string& serial) {
    return "written\t" + (folder / (serial + ".xlsx")).string() + "\n";
  };
  // Three failure lines in the order the files were given (nosamples, notes, missing); only the
  // last one carries a path.
  const std::string failures =
      "failed\tв выгрузке нет значений температуры\n"
      "failed\tне является выгрузкой логгера\n"
      "failed\tфайл не прочитан (Cannot open file \"" +
      missing + "\": No such file or directory)\n";
  // The whole output is compared exactly, so any change of order between workers would fail here.
  EXPECT_EQ(run(out, "3"),
            lineOf(out, "5C000000A1B2C301") + failures + lineOf(out, "5C000000A1B2C302"));
  EXPECT_EQ(run(outInTurn, "1"), lineOf(outInTurn, "5C000000A1B2C301") + failures +
                                     lineOf(outInTurn, "5C000000A1B2C302"));
}

TEST(ReportJobs, AJobsCountThatIsNoWholeNumberOfAtLeastOneIsAUsageError) {
  TempFolder logs, out;
  // Zero, negative, not a number, a fraction, trailing characters and empty are each refused with
  // status 2, nothing on standard output and the option named on standard error.
  for (const char* jobs : {"0", "-1", "x", "1.5", "2x", ""}) {
    EXPECT_EQ(report({kSample, "--no-pdf", "--out", out.path().string(), "--jobs", jobs}, logs), 2)
        << jobs;
    EXPECT_EQ(read(logs / "out"), "") << jobs;
    EXPECT_NE(read(logs / "err").find("--jobs"), std::string::npos) << read(logs / "err");
  }
  // Checked after all six runs: none of them wrote a file.
  EXPECT_TRUE(fs::is_empty(out.path()));
}

// Each worker finds its own office; where none answers, the command ends
// as one run in turn does, before any export is begun.
TEST(ReportJobs, NoOfficeForTheWorkersIsTheSameUsageErrorAsForOneRun) {
  TempFolder logs, out;
  ::setenv("KORVALD_SOFFICE", "/nonexistent/soffice", 1);
  // The status is kept before unsetenv so that the variable is removed whatever the run returned,
  // and later tests do not see it.
  const int status = report({kSample, kSample, kSample, "--generator", "openoffice", "--jobs", "2",
                             "--out", out.path().string()},
                            logs);
  ::unsetenv("KORVALD_SOFFICE");
  EXPECT_EQ(status, 2);
  EXPECT_EQ(read(logs / "out"), "");
  // The error is compared whole: one line, no per-export messages.
  EXPECT_EQ(read(logs / "err"), "korvald report: no office suite can be reached\n");
  EXPECT_TRUE(fs::is_empty(out.path()));
}

// SIGTERM in the middle of a batch run by two workers: the command and its
// workers end within seconds, every file under a final name is whole and was
// named on standard output, and no worker is left running.
TEST(ReportJobs, AStopSignalEndsEveryWorkerAndLeavesOnlyWholeFiles) {
  // Forty exports make the batch long enough to be stopped part way.
  constexpr int kExports = 40;
  TempFolder logs, out;
  std::vector<std::string> arguments{"report"};
  arguments.insert(arguments.end(), kExports, kSample);
  arguments.insert(arguments.end(), {"--no-pdf", "--jobs", "2", "--out", out.path().string()});
  const pid_t command =
      korvald::testing::startProgram(KORVALD_BINARY, arguments, logs / "out", logs / "err");
  const auto begun = std::chrono::steady_clock::now();
  // Polls every 20 ms until the first path appears on standard output, or 60 s have passed, so the
  // signal normally comes after at least one protocol was finished.
  while (read(logs / "out").empty() &&
         std::chrono::steady_clock::now() - begun < std::chrono::seconds(60))
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  ::kill(command, SIGTERM);
  const auto signalled = std::chrono::steady_clock::now();
  int status = 0;
  pid_t ended = 0;
  // WNOHANG polls without blocking, every 50 ms for up to 10 s.
  while ((ended = ::waitpid(command, &status, WNOHANG)) == 0 &&
         std::chrono::steady_clock::now() - signalled < std::chrono::seconds(10))
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  // On time-out the command is killed and reaped so that no child outlives the test before it
  // fails.
  if (ended == 0) {
    ::kill(command, SIGKILL);
    ::waitpid(command, &status, 0);
    FAIL() << "still running 10 s after SIGTERM";
  }
  // Either ending counts: death by SIGTERM or exit status 1.
  EXPECT_TRUE((WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) ||
              (WIFEXITED(status) && WEXITSTATUS(status) == 1))
      << status;
  const auto named = lines(read(logs / "out"));
  int finals = 0;
  for (const auto& entry : fs::directory_iterator(out.path())) {
    // Names starting with '.' are not final names and are neither counted nor checked.
    if (entry.path().filename().string().front() == '.') continue;
    ++finals;
    EXPECT_TRUE(wholeZip(entry.path())) << entry.path();
    EXPECT_NE(std::find(named.begin(), named.end(), entry.path().string()), named.end())
        << entry.path() << " was not named";
  }
  // Fewer than 40 files shows the stop cut the batch short.
  EXPECT_LT(finals, kExports) << "the stop came too late to stop anything";
  // Gives the workers half a second to end before any process naming the out folder is looked for.
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  EXPECT_EQ(korvald::testing::processesNaming(out.path().string()), 0)
      << "a worker is still running";
}

}  // namespace
}  // namespace korvald::cli
