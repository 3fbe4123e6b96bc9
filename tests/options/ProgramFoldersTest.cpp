/*
 * Tests programFoldersFor, which picks the templates and output folders from the executable's
 * folder and a pair of an optional configuration folder and a home folder. A writable executable
 * folder serves for both. Otherwise templates go to a korvald folder under the configuration
 * folder, or under home/.config when that folder is absent or relative, and output goes to home.
 */
#include <gtest/gtest.h>

#include "options/ProgramFolders.h"
#include "support/TempFolder.h"

namespace korvald::options {
namespace {

using korvald::testing::TempFolder;

TEST(ProgramFolders, AWritableExecutableFolderHoldsTemplatesAndOutput) {
  TempFolder folder;
  const ProgramFolders f = programFoldersFor(folder.path(), {std::nullopt, "/home/u"});
  EXPECT_EQ(f.templates, folder.path());
  EXPECT_EQ(f.output, folder.path());
}

TEST(ProgramFolders, OtherwiseTheUsersConfigurationAndHomeFolders) {
  TempFolder folder;
  const auto missing = folder / "not-there";
  EXPECT_EQ(programFoldersFor(missing, {std::nullopt, "/home/u"}).templates,
            "/home/u/.config/korvald");
  EXPECT_EQ(programFoldersFor(missing, {"/cfg", "/home/u"}).templates, "/cfg/korvald");
  EXPECT_EQ(programFoldersFor(missing, {"relative/cfg", "/home/u"}).templates,
            "/home/u/.config/korvald");
  EXPECT_EQ(programFoldersFor(missing, {"/cfg", "/home/u"}).output, "/home/u");
}

TEST(ProgramFolders, AnInstalledProgramKeepsNothingBesideItself) {
  // Whether or not the test runs as root, who may write there.
  for (const char* installed : {"/usr/bin", "/usr/local/bin", "/bin", "/opt/korvald/bin"}) {
    // These system folders are passed over even where writable, so both folders fall back to
    // configuration and home.
    const ProgramFolders f = programFoldersFor(installed, {"/cfg", "/home/u"});
    EXPECT_EQ(f.templates, "/cfg/korvald") << installed;
    EXPECT_EQ(f.output, "/home/u") << installed;
  }
}

TEST(ProgramFolders, TheDirectoryBoxShowsATrailingSeparator) {
  // A separator is added only when the path lacks one.
  EXPECT_EQ(withTrailingSeparator("/a/b"), "/a/b/");
  EXPECT_EQ(withTrailingSeparator("/a/b/"), "/a/b/");
}

TEST(ProgramFolders, TheRunningProgramHasFolders) {
  const ProgramFolders f = programFolders();
  EXPECT_FALSE(f.templates.empty());
  EXPECT_TRUE(f.output.is_absolute());
}

}  // namespace
}  // namespace korvald::options
