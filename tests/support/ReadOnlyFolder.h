// Makes a folder refuse new, renamed and removed entries for a while. A
// permission bit does not stop a privileged process, so then the folder is
// made immutable instead (where the file system supports that).
#pragma once

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace korvald::testing {

class ReadOnlyFolder {
 public:
  explicit ReadOnlyFolder(std::filesystem::path folder) : folder_(std::move(folder)) {}
  ~ReadOnlyFolder() { release(); }
  ReadOnlyFolder(const ReadOnlyFolder&) = delete;
  ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

  // Why the folder cannot be made read-only here; empty when it can.
  static std::string unsupportedReason() {
    if (::geteuid() != 0) return {};
    std::error_code ignored;
    const auto probe = std::filesystem::temp_directory_path() / "korvald-immutable-probe";
    std::filesystem::create_directory(probe, ignored);
    std::string reason;
    {
      ReadOnlyFolder folder(probe);
      if (!folder.engage()) reason = "the file system cannot make a folder immutable for root";
    }
    std::filesystem::remove(probe, ignored);
    return reason;
  }

  // True when the folder now refuses changes.
  bool engage() {
    if (::geteuid() != 0) {
      std::error_code error;
      std::filesystem::permissions(
          folder_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec, error);
      engaged_ = !error;
      return engaged_;
    }
    engaged_ = setImmutable(true);
    return engaged_;
  }

  void release() {
    if (!engaged_) return;
    engaged_ = false;
    if (::geteuid() != 0) {
      std::error_code ignored;
      std::filesystem::permissions(folder_, std::filesystem::perms::owner_all, ignored);
    } else {
      setImmutable(false);
    }
  }

 private:
  bool setImmutable(bool on) {
    const int fd = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
      flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
      done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return done;
  }

  std::filesystem::path folder_;
  bool engaged_ = false;
};

}  // namespace korvald::testing
