#include "options/ProgramFolders.h"

#include <pwd.h>
#include <unistd.h>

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
  if (isWritableFolder(executable)) return {executable, executable};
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
