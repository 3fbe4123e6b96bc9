// "The program's directory": where template slots live, where protocols go by
// default and where the folder chooser starts.
#pragma once

#include <filesystem>
#include <optional>

namespace korvald::options {

struct ProgramFolders {
  std::filesystem::path templates;  // slot files Korvald_N.ini
  std::filesystem::path output;     // the default output directory
};

// The folder of the executable when it is writable (a portable install, the
// build tree) and no installed program's folder (under /usr, /bin, /sbin or
// /opt, whoever may write there); otherwise the user's configuration folder
// ($XDG_CONFIG_HOME/korvald, else ~/.config/korvald) for templates and the
// user's home folder for output.
ProgramFolders programFolders();

// The same rule for a given executable folder and environment, for tests.
struct UserFolders {
  std::optional<std::filesystem::path> configHome;  // $XDG_CONFIG_HOME
  std::filesystem::path home;
};
ProgramFolders programFoldersFor(const std::filesystem::path& executableFolder,
                                 const UserFolders& user);

// A folder as the directory box shows it: with its trailing separator.
std::string withTrailingSeparator(const std::filesystem::path& folder);

}  // namespace korvald::options
