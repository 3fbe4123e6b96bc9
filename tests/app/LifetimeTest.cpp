// Nothing of an office that korvald started outlives korvald: not the office
// processes, not its pipes, not its run folder, however korvald ends.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "options/MainWindowModel.h"
#include "options/SettingsTemplate.h"
#include "support/OfficePresence.h"
#include "support/TempFolder.h"
#include "support/UnderCi.h"
#include "uOpenOffice/OfficeProcess.h"
#include "uOpenOffice/OfficeSettings.h"

extern char** environ;

namespace korvald {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using korvald::testing::TempFolder;

const std::string kSample = KORVALD_SOURCE_ROOT "/examples/sample-export.txt";

using ::korvald::testing::underCi;

std::string read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream all;
  all << in.rdbuf();
  return all.str();
}

template <typename Condition>
bool waitFor(Condition condition, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!condition()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(50ms);
  }
  return true;
}

// Live processes (not zombies) whose command line mentions `text`.
std::vector<pid_t> processesMentioning(const std::string& text) {
  std::vector<pid_t> found;
  for (const auto& entry : fs::directory_iterator("/proc")) {
    const std::string name = entry.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::string stat = read(entry.path() / "stat");
    const auto close = stat.rfind(')');
    if (close == std::string::npos || stat.compare(close + 2, 1, "Z") == 0) continue;
    std::string command = read(entry.path() / "cmdline");
    for (char& c : command)
      if (c == '\0') c = ' ';
    if (command.find(text) != std::string::npos) found.push_back(std::stoi(name));
  }
  return found;
}

// One korvald process with an office pipe and a temporary folder of its own.
class Korvald {
 public:
  Korvald(const std::string& binary, std::vector<std::string> arguments,
          std::map<std::string, std::string> environment, const std::string& name)
      : pipe_("korvald_life_" + std::to_string(::getpid()) + "_" + name) {
    std::map<std::string, std::string> variables;
    for (char** v = environ; *v; ++v) {
      const std::string entry(*v);
      const auto equals = entry.find('=');
      if (equals != std::string::npos)
        variables[entry.substr(0, equals)] = entry.substr(equals + 1);
    }
    variables["TMPDIR"] = temporary_.path().string();
    variables["KORVALD_OFFICE_PIPE"] = pipe_;
    for (auto& [key, value] : environment) {
      if (value.empty())
        variables.erase(key);
      else
        variables[key] = value;
    }
    std::vector<std::string> env;
    for (const auto& [key, value] : variables) env.push_back(key + "=" + value);
    arguments.insert(arguments.begin(), binary);
    std::vector<char*> argv, envp;
    for (auto& a : arguments) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, (logs_ / "out").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, (logs_ / "err").c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    EXPECT_EQ(posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data()), 0);
    posix_spawn_file_actions_destroy(&actions);
  }
  ~Korvald() {
    if (pid_ > 0 && !ended_) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    for (const pid_t left : processesMentioning(pipe_)) ::kill(left, SIGKILL);
  }

  pid_t pid() const { return pid_; }
  std::string errors() const { return read(logs_ / "err"); }

  // The office's run folder, once the office has written its process id.
  fs::path runFolder() const {
    for (const auto& entry : fs::directory_iterator(temporary_.path()))
      if (fs::exists(entry.path() / "soffice.pid")) return entry.path();
    return {};
  }
  pid_t officePid() const {
    const fs::path folder = runFolder();
    long pid = 0;
    if (!folder.empty()) std::istringstream(read(folder / "soffice.pid")) >> pid;
    return static_cast<pid_t>(pid);
  }
  // The office answers on its pipe.
  bool officeAnswers() const {
    return officePid() > 0 && fs::exists(uoo::OfficeProcess::AcceptPipe(pipe_));
  }

  // Waits for the process to end; false when it has not within `timeout`.
  bool waitForEnd(std::chrono::milliseconds timeout, int* status = nullptr) {
    int raw = 0;
    const bool ended = waitFor([&] { return ::waitpid(pid_, &raw, WNOHANG) == pid_; }, timeout);
    if (ended) {
      ended_ = true;
      if (status) *status = raw;
    }
    return ended;
  }

  // What is left of its offices: processes, pipes, run folders.
  std::vector<std::string> leftovers(const std::vector<fs::path>& runFolders) const {
    std::vector<std::string> left;
    for (const pid_t pid : processesMentioning(pipe_))
      left.push_back("process " + std::to_string(pid) + ": " +
                     read("/proc/" + std::to_string(pid) + "/cmdline").c_str());
    if (fs::exists(uoo::OfficeProcess::AcceptPipe(pipe_)))
      left.push_back(uoo::OfficeProcess::AcceptPipe(pipe_).string());
    for (const auto& folder : runFolders) {
      const fs::path single = uoo::OfficeProcess::SingleInstancePipe(folder);
      if (!single.empty() && fs::exists(single)) left.push_back(single.string());
    }
    for (const auto& entry : fs::directory_iterator(temporary_.path()))
      left.push_back(entry.path().string());
    return left;
  }

 private:
  TempFolder temporary_, logs_;
  std::string pipe_;
  pid_t pid_ = -1;
  bool ended_ = false;
};

class Lifetime : public ::testing::Test {
 protected:
  void SetUp() override {
    KORVALD_SKIP_WITHOUT_OFFICE_AT(uoo::OfficeSettings::FromEnvironment().binary);
  }

  // Everything gone within seconds of korvald's end.
  static void expectNothingLeft(const Korvald& korvald, const std::vector<fs::path>& runFolders) {
    std::vector<std::string> left;
    waitFor(
        [&] {
          left = korvald.leftovers(runFolders);
          return left.empty();
        },
        15s);
    for (const auto& thing : left) ADD_FAILURE() << "left behind: " << thing;
  }
};

TEST_F(Lifetime, AReportLeavesNothingWhenItEndsOrIsEnded) {
  struct Case {
    const char* what;
    int signal;  // 0: runs to its end
    std::string generator = "openoffice";
    std::string pdf = "--no-pdf";  // the Excel generator's PDF copy needs an office too
  };
  // One process and the office it starts: the workers of a larger --jobs
  // are watched by the report's own tests.
  for (const Case& c : {Case{"normal exit", 0}, Case{"SIGTERM", SIGTERM}, Case{"SIGINT", SIGINT},
                        Case{"SIGHUP", SIGHUP},
                        Case{"SIGTERM, Excel with its PDF copy", SIGTERM, "excel", "--pdf"}}) {
    SCOPED_TRACE(c.what);
    TempFolder out;
    Korvald korvald(KORVALD_BINARY,
                    {"report", kSample, kSample, kSample, "--jobs", "1", "--generator", c.generator,
                     c.pdf, "--out", out.path().string()},
                    {}, "report" + std::to_string(c.signal) + c.generator);
    ASSERT_TRUE(waitFor([&] { return korvald.officeAnswers(); }, 120s)) << korvald.errors();
    const std::vector<fs::path> runFolders{korvald.runFolder()};
    EXPECT_FALSE(korvald.leftovers(runFolders).empty()) << "the office is not seen";
    if (c.signal) ::kill(korvald.pid(), c.signal);
    int status = 0;
    ASSERT_TRUE(korvald.waitForEnd(120s, &status)) << "korvald did not end";
    if (c.signal) {
      // Ended by the signal, once the export under way was abandoned.
      EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.signal) << korvald.errors();
    } else {
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << korvald.errors();
    }
    // Only finished protocols: no placeholder, no staging file.
    for (const auto& entry : fs::directory_iterator(out.path())) {
      EXPECT_NE(entry.path().filename().string().front(), '.') << entry.path();
      EXPECT_GT(fs::file_size(entry.path()), 0u) << entry.path();
    }
    expectNothingLeft(korvald, runFolders);
  }
}

TEST_F(Lifetime, AReportWhoseOfficeCrashesLeavesNothing) {
  TempFolder out;
  Korvald korvald(KORVALD_BINARY,
                  {"report", kSample, kSample, "--jobs", "1", "--generator", "openoffice",
                   "--no-pdf", "--out", out.path().string()},
                  {}, "crash");
  ASSERT_TRUE(waitFor([&] { return korvald.officeAnswers(); }, 120s)) << korvald.errors();
  std::vector<fs::path> runFolders{korvald.runFolder()};
  ::kill(korvald.officePid(), SIGKILL);
  // The next export starts an office of its own; korvald ends it too.
  ASSERT_TRUE(korvald.waitForEnd(120s)) << "korvald did not end";
  expectNothingLeft(korvald, runFolders);
}

// The names made directly in one folder while it is watched.
class FolderWatch {
 public:
  explicit FolderWatch(const fs::path& folder)
      : descriptor_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    EXPECT_GE(::inotify_add_watch(descriptor_, folder.c_str(), IN_CREATE | IN_MOVED_TO), 0);
  }
  ~FolderWatch() { ::close(descriptor_); }
  FolderWatch(const FolderWatch&) = delete;
  FolderWatch& operator=(const FolderWatch&) = delete;

  // Takes in what was made since the last call.
  void collect() {
    alignas(inotify_event) char buffer[1 << 16];
    ssize_t got = 0;
    while ((got = ::read(descriptor_, buffer, sizeof buffer)) > 0) {
      for (ssize_t at = 0; at < got;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
        EXPECT_FALSE(event->mask & IN_Q_OVERFLOW) << "events were lost";
        if (event->len) made_.insert(event->name);
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      }
    }
  }
  const std::set<std::string>& made() const { return made_; }

 private:
  int descriptor_;
  std::set<std::string> made_;
};

// The office saves, locks and writes its temporary files in the writer's
// private folder only: the protocol folder sees none of them, during a run or
// when the report is killed at any moment of one, and the next run removes
// what a killed writer left there.
TEST_F(Lifetime, TheOfficesOwnFilesNeverReachTheProtocolFolder) {
  TempFolder out;
  FolderWatch watch(out.path());
  const std::vector<std::string> arguments{
      "report",      kSample,      kSample, "--jobs", "1",
      "--generator", "openoffice", "--pdf", "--out",  out.path().string()};
  bool leftHidden = false;
  // From the office's answer on, the moments cover both exports and their PDFs.
  for (const auto moment : {0ms, 400ms, 900ms, 1600ms, 2600ms, 4000ms}) {
    SCOPED_TRACE("killed " + std::to_string(moment.count()) + " ms after the office answered");
    Korvald korvald(KORVALD_BINARY, arguments, {}, "kill" + std::to_string(moment.count()));
    ASSERT_TRUE(waitFor([&] { return korvald.officeAnswers(); }, 120s)) << korvald.errors();
    const std::vector<fs::path> runFolders{korvald.runFolder()};
    std::this_thread::sleep_for(moment);
    ::kill(korvald.pid(), SIGKILL);
    ASSERT_TRUE(korvald.waitForEnd(10s));
    expectNothingLeft(korvald, runFolders);
    watch.collect();
    for (const auto& entry : fs::directory_iterator(out.path()))
      if (entry.path().filename().string().front() == '.') leftHidden = true;
  }
  EXPECT_TRUE(leftHidden) << "no kill came while a protocol was being written";

  Korvald last(KORVALD_BINARY, arguments, {}, "last");
  int status = 0;
  ASSERT_TRUE(last.waitForEnd(120s, &status));
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << last.errors();
  watch.collect();

  // Made in the folder: writers' claims, their private folders and finished
  // protocols.
  for (const std::string& name : watch.made()) {
    const bool privateFolder =
        name.starts_with(".korvald-") && (name.ends_with(".part") || name.ends_with(".lock"));
    const bool protocol = name.front() != '.' && (name.ends_with(".ods") || name.ends_with(".pdf"));
    EXPECT_TRUE(privateFolder || protocol) << "made in the protocol folder: " << name;
  }
  // Left: the finished protocols only, whole.
  std::size_t protocols = 0;
  for (const auto& entry : fs::directory_iterator(out.path())) {
    EXPECT_NE(entry.path().filename().string().front(), '.') << "left: " << entry.path();
    EXPECT_GT(fs::file_size(entry.path()), 0u) << entry.path();
    ++protocols;
  }
  EXPECT_GE(protocols, 4u);  // the last run's two protocols and their PDF copies
}

// An X server of its own, on a display it picks itself.
class XServer {
 public:
  XServer() {
    int displayPipe[2];
    if (::pipe(displayPipe) != 0) return;
    std::vector<std::string> arguments{"/usr/bin/Xvfb",
                                       "-displayfd",
                                       std::to_string(displayPipe[1]),
                                       "-nolisten",
                                       "tcp",
                                       "-screen",
                                       "0",
                                       "1280x1024x24"};
    std::vector<char*> argv;
    for (auto& a : arguments) argv.push_back(a.data());
    argv.push_back(nullptr);
    if (posix_spawn(&pid_, argv[0], nullptr, nullptr, argv.data(), environ) != 0) pid_ = -1;
    ::close(displayPipe[1]);
    char c;
    while (pid_ > 0 && ::read(displayPipe[0], &c, 1) == 1 && c != '\n') display_ += c;
    ::close(displayPipe[0]);
  }
  ~XServer() { stop(); }
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;

  // ":N", or empty when the server did not start.
  std::string display() const { return display_.empty() ? "" : ":" + display_; }
  void stop() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
  std::string display_;
};

// The window under an X server of its own, with the office its start-up
// check started: the display going away, or a termination signal, ends the
// program within seconds, the office goes with it, and nothing reports a
// damaged heap on the way out.
TEST_F(Lifetime, TheWindowsOfficeEndsWithTheWindowHoweverItEnds) {
  if (::access("/usr/bin/Xvfb", X_OK) != 0) {
    if (underCi()) FAIL() << "Xvfb is missing (scripts/setup.sh installs it)";
    GTEST_SKIP() << "Xvfb is missing (scripts/setup.sh installs package xvfb)";
  }
  // A program folder of its own: slot 0 there reloads an export at start-up,
  // and the load asks for the office.
  TempFolder program;
  const fs::path binary = program / "korvald";
  fs::copy_file(KORVALD_BINARY, binary);
  fs::permissions(binary, fs::perms::owner_all);
  {
    options::MainWindowModel window;
    window.PuskFile(kSample);
    options::saveTemplate(window, program / "Korvald_0.ini");
  }
  struct Case {
    const char* what;
    int signal;  // 0: the X server goes away
  };
  for (const Case c : {Case{"display gone", 0}, Case{"SIGTERM", SIGTERM}, Case{"SIGINT", SIGINT},
                       Case{"SIGHUP", SIGHUP}}) {
    SCOPED_TRACE(c.what);
    XServer xserver;
    if (xserver.display().empty()) {
      if (underCi()) FAIL() << "Xvfb did not start";
      GTEST_SKIP() << "Xvfb cannot run here";
    }
    TempFolder runtime;
    fs::permissions(runtime.path(), fs::perms::owner_all);
    Korvald korvald(binary.string(), {},
                    {{"DISPLAY", xserver.display()},
                     {"QT_QPA_PLATFORM", "xcb"},
                     {"XDG_RUNTIME_DIR", runtime.path().string()}},
                    "window" + std::to_string(c.signal));
    ASSERT_TRUE(waitFor([&] { return korvald.officeAnswers(); }, 120s))
        << "the window started no office: " << korvald.errors();
    const std::vector<fs::path> runFolders{korvald.runFolder()};
    EXPECT_FALSE(korvald.leftovers(runFolders).empty()) << "the office is not seen";
    if (c.signal)
      ::kill(korvald.pid(), c.signal);
    else
      xserver.stop();
    EXPECT_TRUE(korvald.waitForEnd(15s)) << "the window did not end";
    expectNothingLeft(korvald, runFolders);
    const std::string errors = korvald.errors();
    for (const char* damage : {"corrupted", "double free", "free():", "malloc", "Aborted",
                               "Segmentation", "terminate called", "AddressSanitizer"})
      EXPECT_EQ(errors.find(damage), std::string::npos) << errors;
  }
}

}  // namespace
}  // namespace korvald
