/*
 * Starts a program with posix_spawn, so no shell parses its arguments, and wires standard input,
 * output and error through file actions that the child carries out before the program runs.
 * Argument and environment strings are copied into local vectors whose buffers back the null-ended
 * pointer arrays that posix_spawn reads; SpawnSettings releases the actions and attributes on
 * every exit, throws included.
 */
#include "system/ProcessLaunch.h"

#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

#include <algorithm>
#include <system_error>

extern char** environ;

namespace korvald::system {
namespace {

// The spawn settings of one launch, released however it ends.
class SpawnSettings {
 public:
  SpawnSettings() {
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attributes);
  }
  ~SpawnSettings() {
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
  }
  SpawnSettings(const SpawnSettings&) = delete;
  SpawnSettings& operator=(const SpawnSettings&) = delete;

  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attributes;
};

// Pointers into the buffers of `texts`, valid only while those strings live unchanged; the final
// null ends the array, as argv and envp require.
std::vector<char*> pointersTo(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  pointers.reserve(texts.size() + 1);
  for (auto& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

// An entry without '=' is its own name: find gives npos and substr keeps everything.
std::string nameOf(const std::string& entry) { return entry.substr(0, entry.find('=')); }

}  // namespace

pid_t launchProcess(const ProcessLaunch& launch) {
  if (launch.arguments.empty())
    throw std::system_error(std::make_error_code(std::errc::invalid_argument), "no program to run");
  SpawnSettings settings;
  const std::string output = launch.output.empty() ? "/dev/null" : launch.output.string();
  if (launch.standardInput >= 0)
    posix_spawn_file_actions_adddup2(&settings.actions, launch.standardInput, STDIN_FILENO);
  else
    posix_spawn_file_actions_addopen(&settings.actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&settings.actions, STDOUT_FILENO, output.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  // Queued after the open, so standard error shares the output file; queued before it, standard
  // error would copy the parent's standard output.
  posix_spawn_file_actions_adddup2(&settings.actions, STDOUT_FILENO, STDERR_FILENO);
  if (launch.ownProcessGroup) {
    posix_spawnattr_setflags(&settings.attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&settings.attributes, 0);
  }
  // Copies: text.data() gives the char* that posix_spawn wants only from non-const strings.
  std::vector<std::string> arguments = launch.arguments;
  std::vector<std::string> environment = launch.environment;
  const auto argv = pointersTo(arguments);
  const auto envp = pointersTo(environment);
  pid_t pid = 0;
  // The path is used as given, without a PATH search, and the same string is argv[0].
  const int failed = ::posix_spawn(&pid, arguments.front().c_str(), &settings.actions,
                                   &settings.attributes, argv.data(), envp.data());
  // posix_spawn returns the error number itself instead of setting errno.
  if (failed != 0)
    throw std::system_error(failed, std::generic_category(), "cannot start " + arguments.front());
  return pid;
}

// Keeps inherited entries in their order, then appends `set` in key order, so a name in both `set`
// and `unset` ends up set. Example: LANG=C and HOME=/h with set {LANG: ru} and unset {HOME} give
// just LANG=ru.
std::vector<std::string> environmentWith(const std::map<std::string, std::string>& set,
                                         const std::vector<std::string>& unset) {
  std::vector<std::string> entries;
  for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry) {
    const std::string text = *entry;
    const std::string name = nameOf(text);
    if (!set.contains(name) && std::find(unset.begin(), unset.end(), name) == unset.end())
      entries.push_back(text);
  }
  for (const auto& [name, value] : set) entries.push_back(name + "=" + value);
  return entries;
}

}  // namespace korvald::system
