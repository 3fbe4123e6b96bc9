#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "protocol/OutputName.h"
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
  claim.publish(".xlsx");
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
    claim.publish(".pdf");
    touch(claim.stagingPath(".ods"), "half");
    // The run fails here: the document is never published.
  }
  EXPECT_EQ(namesIn(folder.path()), std::set<std::string>{"S1.pdf"});
}

TEST(OutputName, AllExtensionsOfOneProtocolShareTheirName) {
  TempFolder folder;
  touch(folder / "S2-030315_140509.pdf");  // only the PDF name is taken
  touch(folder / "S2.ods");
  OutputClaim claim(folder.path(), "S2", {".ods", ".pdf"}, march3rd());
  EXPECT_EQ(claim.baseName(), folder / "S2-030315_140509-2");
  EXPECT_TRUE(fs::exists(claim.finalPath(".ods")));  // held while the run writes
  EXPECT_EQ(claim.stagingBase().parent_path(), folder.path());
  EXPECT_EQ(claim.stagingBase().filename().string().front(), '.');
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
  int start[2];
  ASSERT_EQ(::pipe(start), 0);
  std::vector<pid_t> children;
  for (int p = 0; p < kProcesses; ++p) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(start[1]);
      char byte;
      [[maybe_unused]] auto ignored = ::read(start[0], &byte, 1);  // all start together
      try {
        for (int i = 0; i < kEach; ++i)
          writeProtocol(folder.path(), "5C00A1", std::to_string(p) + "/" + std::to_string(i));
      } catch (...) {
        ::_exit(1);
      }
      ::_exit(0);
    }
    children.push_back(child);
  }
  ::close(start[0]);
  ::close(start[1]);
  for (const pid_t child : children) {
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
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
