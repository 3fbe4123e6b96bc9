/*
 * Tests how OfficeProcess and TOOCalc start, watch and end an office: a binary that does not
 * exist, a launcher that never answers, a stale pid file, closing the last document, an owner
 * killed outright, the sanitizer runtime kept out of the office, and a connection lost because the
 * office was killed. The office that matters is not the launcher, so the tests find it through the
 * pid that the office writes into its run folder, and check its state in /proc. Most tests give
 * their TOOCalc a pipe of its own through SettingsWithOwnPipe so that the shared office is left
 * alone. Tests that need a real office begin with KORVALD_REQUIRE_OFFICE.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "OfficeEnvironment.h"
#include "uOpenOffice/OfficeConnection.h"
#include "uOpenOffice/OfficeProcess.h"

namespace uoo::testing {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A zombie whose parent is gone counts as ended: only a reaper can remove it.
bool IsRunning(pid_t pid) {
  // Signal 0 only asks whether the pid exists and may be signalled, so a failing kill means not
  // running. The state letter sits two characters after the last ')' in /proc/<pid>/stat, and
  // rfind finds the true end even if the command name contains ')'. For "1234 (sleep) Z ..." the
  // ')' is at index 11 and index 13 holds 'Z', so the result is false. An unreadable stat file
  // leaves the line empty, and a pid that kill accepted is then counted as running.
  if (pid <= 0 || ::kill(pid, 0) != 0) return false;
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  std::getline(stat, line);
  const auto close = line.rfind(')');
  return close == std::string::npos || line.compare(close + 2, 1, "Z") != 0;
}

// The socket file the office accepts connections on for this pipe name, as OfficeProcess computes
// it; the tests check that it is removed.
fs::path PipeFile(const std::string& pipeName) { return OfficeProcess::AcceptPipe(pipeName); }

// A missing or unreadable pid file yields 0, which IsRunning reports as not running, so callers
// can poll this until the office has written its number.
pid_t OfficePid(const fs::path& runFolder) {
  std::ifstream file(runFolder / "soffice.pid");
  long pid = 0;
  file >> pid;
  return static_cast<pid_t>(pid);
}

// A missing binary must not throw from Connect(true). Connect() then reports false, and the error
// only shows as OfficeError once a document is used.
TEST(OfficePresence, MissingBinaryLeavesConnectFalseSilently) {
  OfficeSettings settings = OfficeEnvironment::SettingsWithOwnPipe("missing");
  settings.binary = "/nonexistent/program/soffice";
  TOOCalc calc(settings);
  EXPECT_NO_THROW(calc.Connect(true));
  EXPECT_FALSE(calc.Connect());
  EXPECT_THROW(calc.OpenDocument("", oomHidden, ommAlways), OfficeError);
}

// The fake soffice records its pid and sleeps without ever answering. With a 1 s answerTimeout,
// Connect must give up well inside 10 s, end the script and remove its run folder. The final
// emptiness check relies on the run folder being created under TMPDIR, which points at a private
// folder here.
TEST(OfficePresence, SilentOfficeIsGivenUpAndLeavesNothingBehind) {
  const fs::path folder = OfficeEnvironment::Folder("silent");
  const fs::path script = folder / "soffice";
  const fs::path pidFile = folder / "pid";
  // exec makes sleep take over the shell's pid, so the number that echo $$ writes is the process
  // that has to be ended.
  std::ofstream(script) << "#!/bin/sh\necho $$ > '" << pidFile.string() << "'\nexec sleep 60\n";
  ::chmod(script.c_str(), 0755);
  const fs::path temporary = folder / "tmp";
  fs::create_directories(temporary);

  // The value is copied into restore because setenv may invalidate the pointer that getenv
  // returned.
  const char* savedTmp = std::getenv("TMPDIR");
  const std::string restore = savedTmp ? savedTmp : "";
  ::setenv("TMPDIR", temporary.c_str(), 1);
  OfficeSettings settings = OfficeEnvironment::SettingsWithOwnPipe("silent");
  settings.binary = script.string();
  settings.answerTimeout = 1s;
  TOOCalc calc(settings);
  const auto started = std::chrono::steady_clock::now();
  calc.Connect(true);
  const auto took = std::chrono::steady_clock::now() - started;
  // TMPDIR is restored before any ASSERT can return early, so later tests never see the private
  // folder.
  if (savedTmp) {
    ::setenv("TMPDIR", restore.c_str(), 1);
  } else {
    ::unsetenv("TMPDIR");
  }

  EXPECT_FALSE(calc.Connect());
  EXPECT_LT(took, 10s);
  long pid = 0;
  std::ifstream(pidFile) >> pid;
  // A pid of 0 means the script never ran, and the IsRunning check below would then pass for no
  // reason.
  ASSERT_GT(pid, 0);
  EXPECT_FALSE(IsRunning(static_cast<pid_t>(pid)));
  EXPECT_TRUE(fs::is_empty(temporary)) << "the run folder was left behind";
}

// The office's pid file stays behind when the office has ended, and its
// number may since belong to another program, which must not be signalled.
TEST(OfficeLifetime, AStalePidFileNeverSignalsAnotherProgram) {
  const fs::path folder = OfficeEnvironment::Folder("stale-pid");
  const fs::path script = folder / "soffice";
  std::ofstream(script) << "#!/bin/sh\nexec sleep 60\n";
  ::chmod(script.c_str(), 0755);
  // The stranger runs sleep in a process group of its own, so only a signal sent to its own pid
  // could end it. If exec fails, _exit keeps the child from running on into the test.
  const pid_t stranger = ::fork();
  ASSERT_GE(stranger, 0);
  if (stranger == 0) {
    ::setpgid(0, 0);
    ::execlp("sleep", "sleep", "60", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  auto process = OfficeProcess::Start(script.string(), "korvald_stale_pid_test");
  ASSERT_NE(process, nullptr);
  const pid_t launcher = process->LauncherPid();
  // Overwriting soffice.pid with the stranger's pid imitates an ended office whose number now
  // belongs to another program.
  std::ofstream(process->RunFolder() / "soffice.pid") << stranger << "\n";
  // Destroying the OfficeProcess ends what it started: the launcher must be gone while the
  // stranger lives on.
  process.reset();
  EXPECT_FALSE(IsRunning(launcher));
  EXPECT_TRUE(IsRunning(stranger)) << "a program that merely took the office's number was ended";
  ::kill(stranger, SIGKILL);
  ::waitpid(stranger, nullptr, 0);
}

TEST(OfficeLifetime, ClosingTheLastDocumentEndsTheOfficeCleanly) {
  KORVALD_REQUIRE_OFFICE();
  const OfficeSettings settings = OfficeEnvironment::SettingsWithOwnPipe("last");
  auto owner = std::make_unique<TOOCalc>(settings);
  TOOCalc& calc = *owner;
  calc.Connect(true);
  ASSERT_TRUE(calc.Connect());
  // StartedProcess is non-null only when this connection launched the office, and the run folder
  // is taken from it.
  ASSERT_NE(calc.Connection()->StartedProcess(), nullptr);
  const fs::path runFolder = calc.Connection()->StartedProcess()->RunFolder();
  const pid_t office = OfficePid(runFolder);
  EXPECT_TRUE(IsRunning(office));

  calc.OpenDocument("", oomHidden, ommAlways);
  calc.CloseDocument();
  // Closing the only document disconnects, drops the started process and removes the run folder
  // and both pipes, all before CloseDocument returns.
  EXPECT_FALSE(calc.Connect());
  EXPECT_EQ(calc.Connection()->StartedProcess(), nullptr);
  EXPECT_FALSE(fs::exists(runFolder));
  EXPECT_FALSE(fs::exists(PipeFile(settings.pipeName)));
  EXPECT_FALSE(fs::exists(OfficeProcess::SingleInstancePipe(runFolder)));
  // The office process itself may take longer to exit, so it is polled for up to 5 s (100 × 50
  // ms).
  for (int wait = 0; wait < 100 && IsRunning(office); ++wait) std::this_thread::sleep_for(50ms);
  EXPECT_FALSE(IsRunning(office));

  // Connecting again starts a new office; the document object's end ends it.
  calc.Connect(true);
  ASSERT_TRUE(calc.Connect());
  const fs::path secondRun = calc.Connection()->StartedProcess()->RunFolder();
  EXPECT_TRUE(fs::exists(secondRun));
  calc.OpenDocument("", oomHidden, ommAlways);
  calc.Connect(false);
  // A hidden document is still open, yet the program's end ends the office it started.
  owner.reset();
  EXPECT_FALSE(fs::exists(secondRun));
  EXPECT_FALSE(fs::exists(PipeFile(settings.pipeName)));
}

// A program killed outright cannot stop its office: the office must still end
// within seconds, and its run folder and pipe go with it.
TEST(OfficeLifetime, AnOfficeEndsWithTheProcessThatStartedItHoweverItEnds) {
  KORVALD_REQUIRE_OFFICE();
  const OfficeSettings settings = OfficeEnvironment::SettingsWithOwnPipe("orphan");
  // The forked owner reports the launcher pid and the run folder through this pipe, one per line.
  int report[2];
  ASSERT_EQ(::pipe(report), 0);
  const pid_t owner = ::fork();
  ASSERT_GE(owner, 0);
  if (owner == 0) {
    ::close(report[0]);
    const auto process = OfficeProcess::Start(settings.binary, settings.pipeName);
    // std::_Exit leaves the child without running the atexit handlers and destructors copied from
    // the test process.
    if (!process) std::_Exit(1);
    const std::string started =
        std::to_string(process->LauncherPid()) + "\n" + process->RunFolder().string() + "\n";
    if (::write(report[1], started.data(), started.size()) < 0) std::_Exit(1);
    for (;;) ::pause();  // until killed
  }
  ::close(report[1]);
  std::string started;
  char chunk[512];
  // Reads until both newlines have arrived. If the child exits early, read returns 0, launcher
  // stays 0 and the assertion below fails.
  for (ssize_t n; (n = ::read(report[0], chunk, sizeof chunk)) > 0;) {
    started.append(chunk, static_cast<size_t>(n));
    if (std::count(started.begin(), started.end(), '\n') == 2) break;
  }
  ::close(report[0]);
  std::istringstream lines(started);
  pid_t launcher = 0;
  std::string runFolder;
  lines >> launcher >> runFolder;
  ASSERT_GT(launcher, 0) << "the office did not start";
  pid_t office = 0;
  // The office writes its pid some time after the launch, so the file is polled for up to 60 s
  // (600 × 100 ms).
  for (int wait = 0; wait < 600 && office <= 0; ++wait) {
    std::this_thread::sleep_for(100ms);
    office = OfficePid(runFolder);
  }
  ASSERT_TRUE(IsRunning(office)) << "the office wrote no process id";

  ::kill(owner, SIGKILL);
  ::waitpid(owner, nullptr, 0);
  const auto killed = std::chrono::steady_clock::now();
  // Waits up to 15 s for the office, the launcher and the run folder to be gone, and stops early
  // once all three are.
  while ((IsRunning(office) || IsRunning(launcher) || fs::exists(runFolder)) &&
         std::chrono::steady_clock::now() - killed < 15s)
    std::this_thread::sleep_for(100ms);
  EXPECT_FALSE(IsRunning(office));
  EXPECT_FALSE(IsRunning(launcher));
  EXPECT_FALSE(fs::exists(runFolder));
  EXPECT_FALSE(fs::exists(PipeFile(settings.pipeName)));
}

// The office is not built with the sanitizers this program may be built with:
// their runtime, linked into this program, must not be loaded into it.
TEST(OfficeLifetime, TheOfficeRunsWithoutThisProgramsSanitizerRuntime) {
  KORVALD_REQUIRE_OFFICE();
  // Uses the shared Calc of OfficeEnvironment, which must have started its office itself.
  const OfficeProcess* process = OfficeEnvironment::Calc()->Connection()->StartedProcess();
  ASSERT_NE(process, nullptr);
  const pid_t office = OfficePid(process->RunFolder());
  ASSERT_TRUE(IsRunning(office));
  // Scans a /proc maps file and returns true as soon as any line names a sanitizer runtime
  // library.
  const auto mapsSanitizerRuntime = [](const std::string& maps) {
    std::ifstream file(maps);
    for (std::string line; std::getline(file, line);)
      for (const char* runtime : {"libasan", "libubsan", "liblsan", "libclang_rt"})
        if (line.find(runtime) != std::string::npos) return true;
    return false;
  };
#if defined(__SANITIZE_ADDRESS__)
  // Under ASan the scan must first find the runtime in this process; otherwise a false result for
  // the office would prove nothing.
  ASSERT_TRUE(mapsSanitizerRuntime("/proc/self/maps")) << "the check would see no runtime";
#endif
  EXPECT_FALSE(mapsSanitizerRuntime("/proc/" + std::to_string(office) + "/maps"));
}

TEST(OfficeLifetime, DroppedConnectionRaisesAndReconnects) {
  KORVALD_REQUIRE_OFFICE();
  const OfficeSettings settings = OfficeEnvironment::SettingsWithOwnPipe("dropped");
  fs::path killedRun;
  fs::path runFolder;
  {
    TOOCalc calc(settings);
    calc.Connect(true);
    ASSERT_TRUE(calc.Connect());
    calc.OpenDocument("", oomHidden, ommAlways);
    runFolder = calc.Connection()->StartedProcess()->RunFolder();
    // killedRun keeps the first office's folder, because runFolder is reassigned to the second
    // office's folder below.
    killedRun = runFolder;
    ASSERT_TRUE(fs::exists(OfficeProcess::SingleInstancePipe(runFolder)));
    const pid_t office = OfficePid(runFolder);
    ASSERT_TRUE(IsRunning(office));
    ::kill(office, SIGKILL);
    // The office is killed while a document is open, then given up to 5 s to vanish.
    for (int wait = 0; wait < 100 && IsRunning(office); ++wait) std::this_thread::sleep_for(50ms);

    // The next call over the dead connection raises OfficeError. Connect(true) then starts a new
    // office and must also clear the dead one's run folder.
    EXPECT_THROW(calc.Sheets().GetSheet(0).GetCell(0, 0).AsText("lost"), OfficeError);
    calc.Connect(true);
    ASSERT_TRUE(calc.Connect());
    EXPECT_FALSE(fs::exists(runFolder)) << "the dead office's run folder was left";
    calc.OpenDocument("", oomHidden, ommAlways);
    calc.Sheets().GetSheet(0).GetCell(0, 0).AsText("back");
    EXPECT_EQ(calc.Sheets().GetSheet(0).GetCell(0, 0).AsText(), "back");
    runFolder = calc.Connection()->StartedProcess()->RunFolder();
  }
  // TOOCalc is destroyed at the closing brace, which must end the second office and remove its
  // folder and accept pipe.
  EXPECT_FALSE(fs::exists(runFolder));
  EXPECT_FALSE(fs::exists(PipeFile(settings.pipeName)));
  // Neither the killed office nor the second one left a pipe behind.
  EXPECT_FALSE(fs::exists(OfficeProcess::SingleInstancePipe(killedRun)));
  EXPECT_FALSE(fs::exists(OfficeProcess::SingleInstancePipe(runFolder)));
}

}  // namespace
}  // namespace uoo::testing
