#include "options/ProgramFolders.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <system_error>

namespace korvald::options {

namespace fs = std::filesystem;

namespace {

bool isWritableFolder(const fs::path& folder) {
  std::error_code ec;
  return !folder.empty() && fs::is_directory(folder, ec) && ::access(folder.c_str(), W_OK) == 0;
}

// The folders an installed program lives in hold no data that changes
// (/usr and /opt are shared and read-only by the file system's layout rules).
// An administrator may well be able to write there, yet a program run by root
// must not leave its templates beside /usr/bin/korvald either.
bool isInstalledProgramFolder(const fs::path& folder) {
  std::error_code ec;
  fs::path real = fs::weakly_canonical(folder, ec);
  if (ec) real = folder.lexically_normal();
  for (const fs::path top : {"/usr", "/bin", "/sbin", "/opt"}) {
    if (std::mismatch(top.begin(), top.end(), real.begin(), real.end()).first == top.end())
      return true;
  }
  return false;
}

fs::path executableFolder() {
  std::error_code ec;
  const fs::path executable = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::path() : executable.parent_path();
}

fs::path homeFolder() {
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir) return entry->pw_dir;
  return fs::current_path();
}

}  // namespace

ProgramFolders programFoldersFor(const fs::path& executable, const UserFolders& user) {
  if (isWritableFolder(executable) && !isInstalledProgramFolder(executable))
    return {executable, executable};
  // Relative XDG paths are invalid and ignored, as the XDG rules say.
  const fs::path config =
      user.configHome && user.configHome->is_absolute() ? *user.configHome : user.home / ".config";
  return {config / "korvald", user.home};
}

ProgramFolders programFolders() {
  UserFolders user{std::nullopt, homeFolder()};
  if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config)
    user.configHome = fs::path(config);
  return programFoldersFor(executableFolder(), user);
}

std::string withTrailingSeparator(const fs::path& folder) {
  std::string text = folder.string();
  if (text.empty() || text.back() != '/') text.push_back('/');
  return text;
}

}  // namespace korvald::options
