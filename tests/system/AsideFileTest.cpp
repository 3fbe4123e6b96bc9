/*
 * Checks AsideFile, which stages writes in a hidden file beside a target and puts that file in
 * place only when moveIntoPlace is called. Each test works in a fresh TempFolder and ends by
 * listing the folder, so a leftover staging file fails the test. The cases cover a committed
 * write, a write abandoned by an exception, a file another writer renamed onto path(), and targets
 * refused at construction with an AsideFileError that carries the reason and the target.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>

#include "support/TempFolder.h"
#include "system/AsideFile.h"

namespace korvald::system {
namespace {

namespace fs = std::filesystem;
using korvald::testing::TempFolder;

// Reads the whole file as raw bytes; if the file cannot be opened the stream fails at once and the
// result is an empty string.
std::string contentOf(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Gathers the bare names of one folder level into a sorted set, so the comparisons ignore listing
// order and still catch any stray entry.
std::set<std::string> namesIn(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    names.insert(entry.path().filename().string());
  return names;
}

TEST(AsideFile, IsHiddenBesideTheTargetUntilMovedIntoPlace) {
  TempFolder folder;
  const fs::path target = folder / "protocol.xlsx";
  {
    AsideFile aside(target);
    EXPECT_EQ(aside.path().parent_path(), folder.path());
    // The staging file sits in the target's own folder and its name starts with a dot, so it is
    // hidden.
    EXPECT_EQ(aside.path().filename().string().front(), '.');
    aside.write("first ");
    aside.write("second");
    // Nothing reaches the target before moveIntoPlace, and the two writes append to each other to
    // give "first second".
    EXPECT_FALSE(fs::exists(target));
    aside.moveIntoPlace();
  }
  EXPECT_EQ(contentOf(target), "first second");
  // Only the target is left, because the move used up the staging file.
  EXPECT_EQ(namesIn(folder.path()), std::set<std::string>{"protocol.xlsx"});
}

TEST(AsideFile, LeftWithoutMovingLeavesTheTargetAsItWasAndNothingElse) {
  TempFolder folder;
  const fs::path target = folder / "t.ini";
  std::ofstream(target) << "old";
  try {
    AsideFile aside(target);
    aside.write("new");
    // The exception destroys the AsideFile without a move, and the old content plus a folder
    // holding only t.ini show that the staging file was removed.
    throw std::runtime_error("the writer failed");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(contentOf(target), "old");
  EXPECT_EQ(namesIn(folder.path()), std::set<std::string>{"t.ini"});
}

// A library that writes by name may put a file of its own at path(): that
// file is the one synced, given the replaced file's mode and moved in.
TEST(AsideFile, AFileAWriterPutInItsPlaceIsTheOneMovedInWithTheReplacedMode) {
  TempFolder folder;
  const fs::path target = folder / "book.xlsx";
  std::ofstream(target) << "old";
  // The old file gets mode 0640. The writer's own file has whatever mode it was created with, so
  // 0640 afterwards shows the mode was carried over.
  fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  {
    AsideFile aside(target);
    const fs::path own = folder / "writer-temporary";
    std::ofstream(own) << "written by name";
    fs::rename(own, aside.path());
    aside.moveIntoPlace();
  }
  EXPECT_EQ(contentOf(target), "written by name");
  struct stat status {};
  ASSERT_EQ(::stat(target.c_str(), &status), 0);
  // The mask keeps only the permission and special bits and drops the file-type bits of st_mode.
  EXPECT_EQ(status.st_mode & 07777, 0640u);
  EXPECT_EQ(namesIn(folder.path()), std::set<std::string>{"book.xlsx"});
}

// Each target is refused in the constructor, before any write. For a directory and a missing
// folder the reason is the system message, and for a read-only file it is the class's own wording.
TEST(AsideFile, RefusesWhatItMustNotReplaceOrCannotMake) {
  TempFolder folder;
  fs::create_directory(folder / "a folder");
  std::ofstream(folder / "read-only") << "kept";
  fs::permissions(folder / "read-only", fs::perms::owner_read);
  const struct {
    fs::path target;
    std::string reason;
  } cases[] = {
      {folder / "a folder", "Is a directory"},
      {folder / "read-only", "the file is read-only"},
      {folder / "missing" / "t.ini", "No such file or directory"},
  };
  for (const auto& c : cases) {
    try {
      AsideFile aside(c.target);
      ADD_FAILURE() << c.target << " was taken";
    } catch (const AsideFileError& error) {
      EXPECT_EQ(error.reason(), c.reason) << c.target;
      EXPECT_EQ(error.target(), c.target);
    }
  }
  // The refused read-only file is unchanged, and none of the three attempts left a staging file.
  EXPECT_EQ(contentOf(folder / "read-only"), "kept");
  EXPECT_EQ(namesIn(folder.path()), (std::set<std::string>{"a folder", "read-only"}));
}

}  // namespace
}  // namespace korvald::system
