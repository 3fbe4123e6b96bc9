#include "uOpenOffice/OfficeProcess.h"

#include <rtl/digest.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "system/ProcessLaunch.h"

namespace uoo {
namespace fs = std::filesystem;
namespace {

using namespace std::chrono_literals;

fs::path TemporaryBase() {
  const char* tmp = std::getenv("TMPDIR");
  if (tmp && *tmp && fs::is_directory(tmp)) return fs::path(tmp);
  return fs::path("/tmp");
}

fs::path MakeRunFolder() {
  std::string pattern = (TemporaryBase() / "korvald-office-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) return {};
  const fs::path folder(pattern);
  std::error_code ignored;
  fs::create_directory(folder / "profile", ignored);
  fs::create_directory(folder / "tmp", ignored);
  return folder;
}

bool HasUtf8Charset(const char* value) {
  if (!value || !*value) return false;
  const std::string text(value);
  return text.find("UTF-8") != std::string::npos || text.find("utf8") != std::string::npos ||
         text.find("UTF8") != std::string::npos || text.find("utf-8") != std::string::npos;
}

// The office turns file URLs into paths through its locale's charset; without
// a UTF-8 charset names outside ASCII would not reach the file system intact.
std::vector<std::string> OfficeEnvironment(const fs::path& tmpFolder) {
  std::map<std::string, std::string> set{{"TMPDIR", tmpFolder.string()}};
  std::vector<std::string> unset;
  const char* all = std::getenv("LC_ALL");
  const char* ctype = std::getenv("LC_CTYPE");
  const char* lang = std::getenv("LANG");
  const char* effective = (all && *all) ? all : (ctype && *ctype) ? ctype : lang;
  if (!HasUtf8Charset(effective)) {
    if (all && *all) unset.push_back("LC_ALL");
    set["LC_CTYPE"] = "C.UTF-8";
  }
  return korvald::system::environmentWith(set, unset);
}

// A pipe whose office has gone refuses connections; only such a pipe is
// removed, never one that a live office answers on.
void RemoveStalePipe(const fs::path& pipe) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string path = pipe.string();
  if (path.size() >= sizeof(address.sun_path)) return;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  const int probe = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (probe < 0) return;
  const bool refused =
      ::connect(probe, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 &&
      errno == ECONNREFUSED;
  ::close(probe);
  std::error_code ignored;
  if (refused) fs::remove(pipe, ignored);
}

// The office names its single-instance pipe after the MD5 of its profile URL
// (UTF-16 code units, bytes in hex without leading zeros).
std::string SingleInstancePipeName(const std::string& profileUrl) {
  std::vector<sal_uInt8> utf16;
  for (const unsigned char c : profileUrl) {
    utf16.push_back(c);
    utf16.push_back(0);
  }
  sal_uInt8 digest[RTL_DIGEST_LENGTH_MD5] = {};
  if (rtl_digest_MD5(utf16.data(), static_cast<sal_uInt32>(utf16.size()), digest, sizeof(digest)) !=
      rtl_Digest_E_None) {
    return {};
  }
  std::ostringstream name;
  name << "/tmp/OSL_PIPE_" << ::getuid() << "_SingleOfficeIPC_" << std::hex;
  for (const sal_uInt8 byte : digest) name << static_cast<unsigned>(byte);
  return name.str();
}

}  // namespace

std::string PathToFileUrl(const fs::path& absolutePath) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string url = "file://";
  for (const unsigned char c : absolutePath.string()) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '-' || c == '.' || c == '_' || c == '~' || c == '/';
    if (plain) {
      url += static_cast<char>(c);
    } else {
      url += '%';
      url += kHex[c >> 4];
      url += kHex[c & 0xF];
    }
  }
  return url;
}

std::unique_ptr<OfficeProcess> OfficeProcess::Start(const std::string& binary,
                                                    const std::string& pipeName) {
  if (binary.empty() || ::access(binary.c_str(), X_OK) != 0) return nullptr;
  const fs::path runFolder = MakeRunFolder();
  if (runFolder.empty()) return nullptr;

  std::vector<std::string> arguments = {
      binary,
      "--headless",
      "--invisible",
      "--norestore",
      "--nologo",
      "--nodefault",
      "--nolockcheck",
      "--pidfile=" + (runFolder / "soffice.pid").string(),
      "-env:UserInstallation=" + PathToFileUrl(runFolder / "profile"),
      "--accept=pipe,name=" + pipeName + ";urp;",
  };
  // The watch comes first: an owner that dies right after the office has
  // started must not leave it without one.
  std::unique_ptr<OfficeProcess> process(new OfficeProcess(0, runFolder, pipeName));
  process->StartWatch();
  korvald::system::ProcessLaunch launch;
  launch.arguments = std::move(arguments);
  launch.environment = OfficeEnvironment(runFolder / "tmp");
  // Its own process group: the office starts processes of its own, and one
  // signal to the group reaches them all.
  launch.ownProcessGroup = true;
  pid_t pid = 0;
  try {
    pid = korvald::system::launchProcess(launch);
  } catch (const std::system_error&) {
    // Nothing started: the stop only removes the folder and ends the watch.
    process->reaped_ = true;
    return nullptr;
  }
  process->launcher_ = pid;
  process->TellWatch(std::to_string(pid) + "\n");
  return process;
}

OfficeProcess::OfficeProcess(pid_t launcher, fs::path runFolder, std::string pipeName)
    : launcher_(launcher), runFolder_(std::move(runFolder)), pipeName_(std::move(pipeName)) {}

OfficeProcess::~OfficeProcess() { Stop(); }

namespace {

// Started before the office, it reads the office's process group from its
// standard input, then waits for a second line. "done" on either line: the
// office was stopped by its owner, or never started. Anything else, the end
// of the input above all, means the owner is gone: its accept pipe ($2) goes
// first, so that no client finds an office that is going away; the office's
// process group is ended, by SIGKILL when SIGTERM has not ended it within 5
// seconds, and its run folder ($1) and pipes ($2...) removed. An owner that
// died before it could name the group leaves the office's pid file in the run
// folder to find the group by.
// Signals meant for the owner's terminal do not stop the watch.
constexpr const char* kWatchScript = R"(trap '' HUP INT QUIT TERM PIPE
IFS= read -r group || group=
[ "$group" = done ] && exit 0
IFS= read -r word
[ "$word" = done ] && exit 0
rm -f -- "$2"
if [ -z "$group" ]; then
  i=0
  while [ $i -lt 300 ] && [ ! -s "$1/soffice.pid" ]; do sleep 0.1; i=$((i + 1)); done
  pid=$(cat -- "$1/soffice.pid" 2>/dev/null)
  case "$pid" in
    ''|*[!0-9]*) ;;
    *) { read -r _ _ _ _ group _; } < "/proc/$pid/stat" 2>/dev/null ;;
  esac
fi
case "$group" in
  ''|*[!0-9]*|0|1) rm -rf -- "$@"; exit 0 ;;
esac
set -- "$group" "$@"
kill -s TERM -- "-$1" 2>/dev/null
i=0
while [ $i -lt 50 ] && kill -s 0 -- "-$1" 2>/dev/null; do sleep 0.1; i=$((i + 1)); done
kill -s KILL -- "-$1" 2>/dev/null
shift
rm -rf -- "$@"
)";

}  // namespace

void OfficeProcess::StartWatch() {
  // A socket pair rather than a pipe: telling a watch that is already gone
  // must not raise SIGPIPE here.
  int ends[2];
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) return;
  korvald::system::ProcessLaunch watch;
  watch.arguments = {"/bin/sh",           "-c",
                     kWatchScript,        "korvald-office-watch",
                     runFolder_.string(), AcceptPipe(pipeName_).string()};
  if (const auto single = SingleInstancePipe(runFolder_); !single.empty())
    watch.arguments.push_back(single.string());
  watch.environment = korvald::system::environmentWith({});
  watch.standardInput = ends[0];
  try {
    watch_ = korvald::system::launchProcess(watch);
    watchInput_ = ends[1];
  } catch (const std::system_error&) {
    // Without a watch the office still ends with a Stop, as before.
    ::close(ends[1]);
  }
  ::close(ends[0]);
}

void OfficeProcess::TellWatch(const std::string& line) {
  if (watchInput_ >= 0) (void)::send(watchInput_, line.data(), line.size(), MSG_NOSIGNAL);
}

void OfficeProcess::EndWatch() {
  if (watchInput_ < 0) return;
  // Told, the watch ends at once; a watch that missed it finds the office
  // ended already and only removes what is removed.
  TellWatch("done\n");
  ::close(std::exchange(watchInput_, -1));
  int status = 0;
  while (::waitpid(watch_, &status, 0) < 0 && errno == EINTR) {
  }
}

fs::path OfficeProcess::AcceptPipe(const std::string& pipeName) {
  return "/tmp/OSL_PIPE_" + std::to_string(::getuid()) + "_" + pipeName;
}

fs::path OfficeProcess::SingleInstancePipe(const fs::path& runFolder) {
  return SingleInstancePipeName(PathToFileUrl(runFolder / "profile"));
}

bool OfficeProcess::HasExited() {
  const std::lock_guard lock(mutex_);
  return HasExitedLocked();
}

bool OfficeProcess::HasExitedLocked() {
  if (reaped_ || launcher_ <= 0) return true;
  int status = 0;
  const pid_t result = ::waitpid(launcher_, &status, WNOHANG);
  if (result == launcher_ || (result < 0 && errno == ECHILD)) reaped_ = true;
  return reaped_;
}

bool OfficeProcess::WaitForExit(std::chrono::milliseconds timeout) {
  const std::lock_guard lock(mutex_);
  return WaitForExitLocked(timeout);
}

bool OfficeProcess::WaitForExitLocked(std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!HasExitedLocked()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(20ms);
  }
  return true;
}

pid_t OfficeProcess::OfficePid() const {
  std::ifstream file(runFolder_ / "soffice.pid");
  long pid = 0;
  return (file >> pid) && pid > 1 ? static_cast<pid_t>(pid) : 0;
}

void OfficeProcess::SignalAll(int signal) const {
  // The pid file outlives the office, and its number may since have gone to
  // another program: only a process still in the office's group is ours.
  if (const pid_t office = OfficePid(); office > 0 && ::getpgid(office) == launcher_)
    ::kill(office, signal);
  ::kill(launcher_, signal);
  ::kill(-launcher_, signal);
}

void OfficeProcess::CloseAcceptPipe() {
  const std::lock_guard lock(mutex_);
  if (HasExitedLocked()) return;
  std::error_code ignored;
  fs::remove(AcceptPipe(pipeName_), ignored);
}

void OfficeProcess::Stop() {
  const std::lock_guard lock(mutex_);
  if (stopped_) return;
  stopped_ = true;
  if (!HasExitedLocked()) {
    CloseAcceptPipe();
    SignalAll(SIGTERM);
    if (!WaitForExitLocked(5s)) {
      SignalAll(SIGKILL);
      WaitForExitLocked(5s);
    }
  }
  // An office ended by a signal cannot remove its pipes.
  RemoveStalePipe(AcceptPipe(pipeName_));
  if (const auto single = SingleInstancePipe(runFolder_); !single.empty()) {
    RemoveStalePipe(single);
  }
  std::error_code ignored;
  fs::remove_all(runFolder_, ignored);
  EndWatch();
}

}  // namespace uoo
