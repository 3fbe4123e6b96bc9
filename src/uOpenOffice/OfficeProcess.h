#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>

namespace uoo {

// One headless office started by this program: a private profile, a private
// temporary folder and a named pipe to answer on. The object owns the process
// and its run folder; destroying it ends a process that still runs and removes
// the folder, so nothing is left behind. Its state is guarded by a lock of its
// own, so asking it from two threads is safe.
class OfficeProcess {
 public:
  // Starts the office; returns null when the binary cannot be started.
  static std::unique_ptr<OfficeProcess> Start(const std::string& binary,
                                              const std::string& pipeName);

  OfficeProcess(const OfficeProcess&) = delete;
  OfficeProcess& operator=(const OfficeProcess&) = delete;
  ~OfficeProcess();

  // The launched process has ended (checked without blocking).
  bool HasExited();
  // Waits up to timeout for the office to end by itself; true when it has.
  bool WaitForExit(std::chrono::milliseconds timeout);
  // Ends the office by signals when it did not end by itself, then removes
  // what it left: the run folder and, after a signal, its pipe.
  void Stop();
  // Removes the pipe clients find the office by, for an office about to end:
  // nobody may connect to it any more. Does nothing once the office has ended
  // (the name may then be another office's).
  void CloseAcceptPipe();

  pid_t LauncherPid() const { return launcher_; }
  const std::filesystem::path& RunFolder() const { return runFolder_; }

  // The pipes an office of this run folder opens in /tmp: the one it accepts
  // on and the one that keeps it the only office of its profile.
  static std::filesystem::path AcceptPipe(const std::string& pipeName);
  static std::filesystem::path SingleInstancePipe(const std::filesystem::path& runFolder);

 private:
  OfficeProcess(pid_t launcher, std::filesystem::path runFolder, std::string pipeName);
  void StartWatch();
  void TellWatch(const std::string& line);
  void EndWatch();
  bool HasExitedLocked();
  bool WaitForExitLocked(std::chrono::milliseconds timeout);
  pid_t OfficePid() const;
  void SignalAll(int signal) const;

  std::recursive_mutex mutex_;
  pid_t launcher_;
  bool reaped_ = false;
  bool stopped_ = false;
  std::filesystem::path runFolder_;
  std::string pipeName_;
  // A small process that ends the office when this program ends without
  // stopping it, whatever ends it: it waits on a socket only this process
  // holds the other end of, and the system closes that end with the process.
  pid_t watch_ = -1;
  int watchInput_ = -1;
};

// A file:// URL for an absolute local path: every byte outside the unreserved
// characters and "/" is percent-encoded, so blanks and non-ASCII names pass.
std::string PathToFileUrl(const std::filesystem::path& absolutePath);

}  // namespace uoo
