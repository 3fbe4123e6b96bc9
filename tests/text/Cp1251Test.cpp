/*
 * Tests the Windows-1251 text layer: conversion to and from UTF-8, line splitting, and files
 * written and read as CRLF-terminated Windows-1251 lines. The file tests use the TempDir fixture's
 * fresh folder. After each failed write they check that the old content survives and that the
 * folder holds no extra entry, so a write must replace the target only on success. Failures are
 * provoked by text that cannot be encoded, a missing folder, a read-only target, a file size limit
 * and a folder that refuses new files; the last two run in death-test child processes.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "support/TempFolder.h"
#include "text/Cp1251.h"

namespace korvald::text {
namespace {

namespace fs = std::filesystem;

std::string bytesOf(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class TempDir : public ::testing::Test {
 protected:
  korvald::testing::TempFolder folder_;
  // Declared after folder_, so it binds to an object that has already been constructed.
  const fs::path& dir_ = folder_.path();
};

TEST(Cp1251, RoundTripsEveryDefinedByte) {
  std::string all;
  // Every byte from 1 to 255 except 0x98, which the next test treats as undefined, so the round
  // trip must give back this exact string.
  for (int b = 1; b < 256; ++b)
    if (b != 0x98) all.push_back(static_cast<char>(b));
  const std::string utf8 = decodeCp1251(all);
  EXPECT_NE(utf8.find("АБВГ"), std::string::npos);
  EXPECT_NE(utf8.find("°"), std::string::npos);
  EXPECT_NE(utf8.find("№"), std::string::npos);
  EXPECT_EQ(encodeCp1251(utf8), all);
}

TEST(Cp1251, TheUndefinedByteStaysVisibleInItsPlace) {
  // The undefined byte is replaced in place by a three-byte UTF-8 sequence rather than dropped,
  // and the bytes around it decode as usual.
  const std::string utf8 =
      decodeCp1251(std::string("a\x98"
                               "b\xC0",
                               4));
  EXPECT_EQ(utf8,
            "a\xEF\xBF\xBD"
            "bА");
}

TEST(Cp1251, RefusesToWriteWhatItCannotHold) {
  // A character outside the code page and a cut-off UTF-8 sequence both throw EncodingError; no
  // substitute is written.
  EXPECT_THROW(encodeCp1251("Température"), EncodingError);
  EXPECT_THROW(encodeCp1251("\xD0"), EncodingError);  // cut-off sequence
  EXPECT_EQ(encodeCp1251(""), "");
}

TEST(Lines, SplitAtCrLfLfAndLoneCr) {
  using V = std::vector<std::string>;
  EXPECT_EQ(splitLines("a\r\nb\r\n"), (V{"a", "b"}));
  EXPECT_EQ(splitLines("a\nb"), (V{"a", "b"}));    // no final line end
  EXPECT_EQ(splitLines("a\rb\r"), (V{"a", "b"}));  // CR only
  EXPECT_EQ(splitLines("a\r\n\r\nb"), (V{"a", "", "b"}));
  // A lone line end yields one empty line and an empty input yields none, so a final terminator
  // never adds an extra empty line.
  EXPECT_EQ(splitLines("\n"), (V{""}));
  EXPECT_EQ(splitLines(""), V{});
  // An embedded NUL is data, not a line end.
  EXPECT_EQ(splitLines(std::string("a\0b\n", 4)), (V{std::string("a\0b", 3)}));
}

TEST_F(TempDir, WritesCrLfWindows1251AndReadsItBack) {
  const fs::path file = dir_ / "t.ini";
  writeCp1251Lines(file, {"Вкл", "", "C:\\Путь"});
  // Every line, the last one included, ends with CR LF.
  EXPECT_EQ(bytesOf(file), "\xC2\xEA\xEB\r\n\r\nC:\\\xCF\xF3\xF2\xFC\r\n");
  EXPECT_EQ(readCp1251Lines(file), (std::vector<std::string>{"Вкл", "", "C:\\Путь"}));
}

TEST_F(TempDir, AFailedWriteLeavesTheOldFileIntact) {
  const fs::path file = dir_ / "t.ini";
  writeCp1251Lines(file, {"старое"});
  // The second line cannot be encoded, so the whole write fails and the first line is not written
  // either.
  EXPECT_THROW(writeCp1251Lines(file, {"новое", "日本"}), EncodingError);
  EXPECT_EQ(readCp1251Lines(file), std::vector<std::string>{"старое"});
  // A missing folder is a FileInputError, not an EncodingError.
  EXPECT_THROW(writeCp1251Lines(dir_ / "missing" / "t.ini", {"x"}), FileInputError);
  // Only one entry remains, so neither failure left a staging file.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(TempDir, RefusesAReadOnlyFileAndKeepsOwnerAndModeOfAReplacedOne) {
  const fs::path file = dir_ / "t.ini";
  writeCp1251Lines(file, {"старое"});
  fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  try {
    writeCp1251Lines(file, {"новое"});
    FAIL() << "a read-only file was replaced";
  } catch (const FileInputError& e) {
    // The message format is compared exactly: the quoted path, then the reason.
    EXPECT_EQ(std::string(e.what()),
              "Cannot write file \"" + file.string() + "\": the file is read-only");
  }
  EXPECT_EQ(readCp1251Lines(file), std::vector<std::string>{"старое"});

  // The file becomes writable again with mode 0640, and the replacement must carry this mode, the
  // owner and the group over.
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  // Only a privileged caller can give the file to someone else first.
  const bool privileged = ::geteuid() == 0;
  if (privileged) {
    // Gives the file to another user and group, so the owner check below is not met just by the
    // runner's own ids.
    ASSERT_EQ(::chown(file.c_str(), 65534, 65534), 0);
  }
  struct stat before {};
  ASSERT_EQ(::stat(file.c_str(), &before), 0);
  writeCp1251Lines(file, {"новое"});
  struct stat after {};
  ASSERT_EQ(::stat(file.c_str(), &after), 0);
  EXPECT_NE(after.st_ino, before.st_ino);  // replaced, not written over
  EXPECT_EQ(after.st_mode & 07777, 0640u);
  EXPECT_EQ(after.st_uid, before.st_uid);
  EXPECT_EQ(after.st_gid, before.st_gid);
  EXPECT_EQ(readCp1251Lines(file), std::vector<std::string>{"новое"});
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

// Writes that fail part way, each in a child process: one under a file size
// limit, one that may not create files in the folder (a privileged caller
// first gives up its privileges). Each must leave the old file and nothing else.
TEST_F(TempDir, AWriteThatFailsPartWayLeavesTheOldFileAndNoOther) {
  const fs::path file = dir_ / "t.ini";
  writeCp1251Lines(file, {"старое"});
  // This is 2000 lines of 60 bytes plus CR LF each, 124000 bytes in all, far past the 4096-byte
  // limit, so the write fails part way instead of at the start.
  const std::vector<std::string> large(2000, std::string(60, 'x'));
  // Runs inside the child. Exit 0 with the message on stderr means the expected FileInputError was
  // thrown, and exit 1 means the write went through.
  auto attempt = [&] {
    try {
      writeCp1251Lines(file, large);
    } catch (const FileInputError& e) {
      std::fprintf(stderr, "%s\n", e.what());
      std::_Exit(0);
    }
    std::_Exit(1);
  };
  auto limitFileSize = [] {
    std::signal(SIGXFSZ, SIG_IGN);  // a failed write, not a killed process
    rlimit limit{};
    // Sets both the soft and the hard limit to 4096 bytes; writing past them fails with EFBIG,
    // reported as "File too large".
    limit.rlim_cur = limit.rlim_max = 4096;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  };
  // The death test runs the block in a child process, so the limit and the ignored signal never
  // reach the runner.
  EXPECT_EXIT(
      {
        limitFileSize();
        attempt();
      },
      ::testing::ExitedWithCode(0), "Cannot write file .*t\\.ini.*: File too large");
  // The file itself may be written, only the folder takes no new file.
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                            fs::perms::group_write | fs::perms::others_read |
                            fs::perms::others_write);
  // The file itself may be written, only the folder takes no new file.
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                            fs::perms::group_write | fs::perms::others_read |
                            fs::perms::others_write);
  const bool privileged = ::geteuid() == 0;
  if (privileged) {
    // As root, the folder is handed to root, so that after the child drops to another user only
    // the "others" bits, which have no write, apply to it.
    ASSERT_EQ(::chown(dir_.c_str(), 0, 0), 0);
  }
  // Mode 0755: other users may list and enter the folder but cannot create in it.
  fs::permissions(dir_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                            fs::perms::others_read | fs::perms::others_exec);
  // Privileges are dropped only in the child, and exit 2 reports a failed drop. Without privileges
  // the child instead removes the owner's own write bit from the folder.
  EXPECT_EXIT(
      {
        if (privileged && (::setgid(65534) != 0 || ::setuid(65534) != 0)) std::_Exit(2);
        if (!privileged) fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
        attempt();
      },
      ::testing::ExitedWithCode(0), "Cannot write file .*t\\.ini.*: Permission denied");
  // Restores full owner access so that the file can be read back and the folder listed.
  fs::permissions(dir_, fs::perms::owner_all);
  EXPECT_EQ(readCp1251Lines(file), std::vector<std::string>{"старое"});
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(TempDir, UnreadableFilesNameThePath) {
  try {
    readCp1251Lines(dir_ / "absent.txt");
    FAIL();
  } catch (const FileInputError& e) {
    // The error message includes the file's name.
    EXPECT_NE(std::string(e.what()).find("absent.txt"), std::string::npos);
  }
  // A folder is refused as an input file too.
  EXPECT_THROW(readCp1251Lines(dir_), FileInputError);
}

}  // namespace
}  // namespace korvald::text
