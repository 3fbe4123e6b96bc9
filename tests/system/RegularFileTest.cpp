/*
 * Checks readRegularFile, which reads a whole file only when it is a regular file no longer than a
 * byte bound, and gives nullopt when it is longer. Any other kind is refused with NotARegularFile
 * naming the kind. A path that cannot be opened raises FileReadError, which carries the errno and
 * tells whether opening was the step that failed.
 */
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>

#include "support/TempFolder.h"
#include "system/RegularFile.h"

namespace korvald::system {
namespace {

namespace fs = std::filesystem;
using korvald::testing::TempFolder;

TEST(RegularFile, ReadsUpToTheBoundAndNoFurther) {
  TempFolder folder;
  const fs::path file = folder / "ten";
  std::ofstream(file, std::ios::binary) << "0123456789";
  EXPECT_EQ(readRegularFile(file, 10), "0123456789");
  // The bound is inclusive: ten bytes fit a bound of 10 and exceed a bound of 9.
  EXPECT_EQ(readRegularFile(file, 9), std::nullopt);
  std::ofstream(folder / "empty").close();
  // An empty file read with a bound of zero gives an empty string, not nullopt.
  EXPECT_EQ(readRegularFile(folder / "empty", 0), "");
}

TEST(RegularFile, RefusesEveryOtherKindAtOnceNamingIt) {
  TempFolder folder;
  const fs::path fifo = folder / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const fs::path socketPath = folder / "socket";
  const int listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(listening, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, socketPath.c_str(), sizeof address.sun_path - 1);
  ASSERT_EQ(::bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  const struct {
    fs::path path;
    FileKind kind;
  } cases[] = {
      {fifo, FileKind::fifo}, {folder.path(), FileKind::folder}, {"/dev/zero", FileKind::device}};
  // Read as files, a fifo with no writer would block and /dev/zero would never end, so each must
  // be refused at once with its kind.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    try {
      readRegularFile(c.path, 1 << 20);
      ADD_FAILURE() << "read";
    } catch (const NotARegularFile& refused) {
      EXPECT_EQ(refused.kind(), c.kind);
    }
  }
  ::close(listening);
  try {
    readRegularFile(folder / "absent", 1 << 20);
    ADD_FAILURE() << "read";
  } catch (const FileReadError& failed) {
    // opening() separates a failure to open from a failure later in the read; here the errno is
    // ENOENT.
    EXPECT_TRUE(failed.opening());
    EXPECT_EQ(failed.code().value(), ENOENT);
  }
}

}  // namespace
}  // namespace korvald::system
