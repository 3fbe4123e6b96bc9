#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "protocol/OutputName.h"
#include "support/ProcessesAtOnce.h"
#include "support/TempFolder.h"

namespace korvald::protocol {
namespace {

namespace fs = std::filesystem;
using korvald::testing::TempFolder;
using std::chrono::sys_days;

// 14:05:09 local time on 3 March 2015.
std::chrono::system_clock::time_point march3rd() {
  std::tm local{};
  local.tm_year = 115;
  local.tm_mon = 2;
  local.tm_mday = 3;
  local.tm_hour = 14;
  local.tm_min = 5;
  local.tm_sec = 9;
  local.tm_isdst = -1;
  return std::chrono::system_clock::from_time_t(std::mktime(&local));
}

void touch(const fs::path& path, const std::string& content = "") {
  std::ofstream(path) << content;
}

std::string read(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream all;
  all << in.rdbuf();
  return all.str();
}

std::set<std::string> namesIn(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    names.insert(entry.path().filename().string());
  return names;
}

// Writes the protocol through its claim as a generator does.
fs::path writeProtocol(const fs::path& folder, const std::string& serial,
                       const std::string& content) {
  OutputClaim claim(folder, serial, {".xlsx"}, march3rd());
  touch(claim.stagingPath(".xlsx"), content);
  claim.publish();
  return claim.finalPath(".xlsx");
}

TEST(OutputName, FirstProtocolIsTheSerialThenTimeStampedThenCounted) {
  TempFolder folder;
  EXPECT_EQ(writeProtocol(folder.path(), "1A2B3C", "first"), folder / "1A2B3C.xlsx");
  EXPECT_EQ(writeProtocol(folder.path(), "1A2B3C", "second"), folder / "1A2B3C-030315_140509.xlsx");
  // The same device twice in one second.
  EXPECT_EQ(writeProtocol(folder.path(), "1A2B3C", "third"),
            folder / "1A2B3C-030315_140509-2.xlsx");
  EXPECT_EQ(writeProtocol(folder.path(), "1A2B3C", "fourth"),
            folder / "1A2B3C-030315_140509-3.xlsx");
  EXPECT_EQ(read(folder / "1A2B3C.xlsx"), "first");
  EXPECT_EQ(read(folder / "1A2B3C-030315_140509-3.xlsx"), "fourth");
  EXPECT_EQ(namesIn(folder.path()).size(), 4u);  // no staging file left
}

TEST(OutputName, AnyFileHoldingTheSerialInItsNameCountsAsAnEarlierOne) {
  TempFolder folder;
  touch(folder / "old-XY12-copy.pdf");
  EXPECT_EQ(writeProtocol(folder.path(), "XY12", "p"), folder / "XY12-030315_140509.xlsx");
}

TEST(OutputName, SerialsAreMatchedLiterallyNotAsPatterns) {
  TempFolder folder;
  touch(folder / "ABC.xlsx");
  // "*" and "?" name themselves: files of other devices are no match.
  EXPECT_EQ(writeProtocol(folder.path(), "*", "star"), folder / "*.xlsx");
  EXPECT_EQ(writeProtocol(folder.path(), "A?C", "q"), folder / "A?C.xlsx");
  EXPECT_EQ(writeProtocol(folder.path(), "*", "star again"), folder / "*-030315_140509.xlsx");
  EXPECT_EQ(read(folder / "ABC.xlsx"), "");
}

TEST(OutputName, HostileSerialsStayInTheFolderAsValidNames) {
  struct Case {
    std::string serial;
    std::string stem;
  };
  const std::vector<Case> cases = {
      {"../x", "_x"},
      {"a/b", "a_b"},
      {"..", "protocol"},
      {"", "protocol"},
      {"  ", "protocol"},
      {" SERIAL ", "SERIAL"},
      {".hidden", "hidden"},
      {"a\nb\tc", "a_b_c"},
      {"/etc/passwd", "_etc_passwd"},
      {"Прибор №5", "Прибор №5"},
      {"*", "*"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.serial);
    EXPECT_EQ(safeFileStem(c.serial), c.stem);
    TempFolder folder;
    const fs::path written = writeProtocol(folder.path(), c.serial, "x");
    EXPECT_EQ(written, folder / (c.stem + ".xlsx"));
    EXPECT_EQ(namesIn(folder.path()), std::set<std::string>{c.stem + ".xlsx"});
  }
}

TEST(OutputName, LongSerialsAreCutWithinOneCharacter) {
  std::string serial;
  for (int i = 0; i < 150; ++i) serial += "Ж";  // two bytes each
  const std::string stem = safeFileStem(serial);
  EXPECT_LE(stem.size(), 180u);
  EXPECT_EQ(stem.size() % 2, 0u);
  TempFolder folder;
  EXPECT_EQ(writeProtocol(folder.path(), serial, "x").filename(), stem + ".xlsx");
}

TEST(OutputName, AFailedRunLeavesNoFileAndFreesTheName) {
  TempFolder folder;
  {
    OutputClaim claim(folder.path(), "S1", {".ods", ".pdf"}, march3rd());
    touch(claim.stagingPath(".pdf"), "pdf");
    touch(claim.stagingPath(".ods"), "half");
    // No final name exists while the run writes.
    EXPECT_EQ(namesIn(folder.path()).size(), 2u);  // the staging folder and the lock
    for (const auto& name : namesIn(folder.path())) EXPECT_EQ(name.front(), '.') << name;
    // The run fails here: nothing is published.
  }
  EXPECT_TRUE(namesIn(folder.path()).empty());
  EXPECT_EQ(writeProtocol(folder.path(), "S1", "p"), folder / "S1.xlsx");
}

TEST(OutputName, AllExtensionsOfOneProtocolShareTheirName) {
  TempFolder folder;
  touch(folder / "S2-030315_140509.pdf");  // only the PDF name is taken
  touch(folder / "S2.ods");
  OutputClaim claim(folder.path(), "S2", {".ods", ".pdf"}, march3rd());
  // Staged in a private hidden folder inside the output folder.
  EXPECT_EQ(claim.stagingBase().parent_path().parent_path(), folder.path());
  EXPECT_EQ(claim.stagingBase().parent_path().filename().string().front(), '.');
  touch(claim.stagingPath(".ods"), "ods");
  touch(claim.stagingPath(".pdf"), "pdf");
  EXPECT_TRUE(claim.finalPath(".ods").empty());  // no name before the files are complete
  claim.publish();
  EXPECT_EQ(claim.baseName(), folder / "S2-030315_140509-2");
  EXPECT_EQ(read(claim.finalPath(".ods")), "ods");
  EXPECT_EQ(read(claim.finalPath(".pdf")), "pdf");
  EXPECT_EQ(read(folder / "S2-030315_140509.pdf"), "");  // the taken name kept its file
}

// What a writer killed at any moment leaves: hidden files only, removed by
// the next claim in the folder once the writer is gone, and never while it
// lives (in another process or in this one).
TEST(OutputName, LeftoversOfADeadWriterGoWithTheNextClaimAndALiveOnesStay) {
  TempFolder folder;
  int ready[2];
  int hold[2];
  ASSERT_EQ(::pipe(ready), 0);
  ASSERT_EQ(::pipe(hold), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    OutputClaim claim(folder.path(), "S3", {".ods", ".pdf"}, march3rd());
    touch(claim.stagingPath(".ods"), "ods");
    touch(claim.stagingPath(".pdf"), "half");
    // What the office writes beside the document it saves.
    const auto staged = claim.stagingBase().parent_path();
    touch(staged / (".~lock." + claim.stagingPath(".ods").filename().string() + "#"));
    touch(staged / "lu12345abcd.tmp");
    [[maybe_unused]] auto written = ::write(ready[1], "x", 1);
    char byte;
    [[maybe_unused]] auto got = ::read(hold[0], &byte, 1);
    ::_exit(0);
  }
  char byte;
  ASSERT_EQ(::read(ready[0], &byte, 1), 1);
  touch(folder / ".korvald-1-notours.txt");  // a user's file of a similar name
  const auto leftovers = namesIn(folder.path());
  EXPECT_EQ(leftovers.size(), 3u);
  {
    OutputClaim live(folder.path(), "S3", {".ods"}, march3rd());
    for (const auto& name : leftovers) EXPECT_TRUE(fs::exists(folder / name)) << name;
  }
  // An older version's leftovers, staged in the output folder itself.
  touch(folder / ".korvald-999999998-abcdefgh.part.ods");
  touch(folder / ".~lock..korvald-999999998-abcdefgh.part.ods#");
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  {
    OutputClaim next(folder.path(), "S3", {".ods"}, march3rd());
    touch(next.stagingPath(".ods"), "next");
    next.publish();
    EXPECT_EQ(next.finalPath(".ods"), folder / "S3.ods");
  }
  EXPECT_EQ(namesIn(folder.path()), (std::set<std::string>{"S3.ods", ".korvald-1-notours.txt"}));
}

TEST(OutputName, AMissingFolderIsAnErrorAndCreatesNothing) {
  TempFolder folder;
  EXPECT_THROW(OutputClaim(folder / "missing", "S", {".xlsx"}, march3rd()), std::runtime_error);
  EXPECT_FALSE(fs::exists(folder / "missing"));
}

TEST(OutputName, TrailingSeparator) {
  EXPECT_EQ(withTrailingSeparator("/tmp/out"), "/tmp/out/");
  EXPECT_EQ(withTrailingSeparator("/tmp/out/"), "/tmp/out/");
  EXPECT_EQ(timeStamp(march3rd()), "030315_140509");
}

// Several processes write protocols of one device into one folder at the
// same moment: every protocol gets its own file and none is lost.
TEST(OutputName, ProcessesClaimingTheSameDeviceAtOnceNeverShareAFile) {
  TempFolder folder;
  constexpr int kProcesses = 8;
  constexpr int kEach = 5;
  const std::vector<int> statuses = korvald::testing::runInProcessesAtOnce(kProcesses, [&](int p) {
    for (int i = 0; i < kEach; ++i)
      writeProtocol(folder.path(), "5C00A1", std::to_string(p) + "/" + std::to_string(i));
    return 0;
  });
  EXPECT_EQ(statuses, std::vector<int>(kProcesses, 0));
  std::set<std::string> contents;
  for (const auto& name : namesIn(folder.path())) {
    EXPECT_NE(name.front(), '.') << "staging file left: " << name;
    contents.insert(read(folder / name));
  }
  EXPECT_EQ(namesIn(folder.path()).size(), std::size_t{kProcesses * kEach});
  EXPECT_EQ(contents.size(), std::size_t{kProcesses * kEach});
}

}  // namespace
}  // namespace korvald::protocol
