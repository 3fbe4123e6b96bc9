#include "export/ExportFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

#include "export/ExportReader.h"
#include "text/Cp1251.h"

namespace korvald {
namespace {

ExportReadHook& readHook() {
  static ExportReadHook hook;
  return hook;
}

[[noreturn]] void failOn(const std::filesystem::path& path, const char* what, int error) {
  throw text::FileInputError(std::string(what) + " \"" + path.string() +
                             "\": " + std::generic_category().message(error));
}

// What a file that is not a regular one is, for the message.
const char* kindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  return "not a regular file";
}

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

void setExportReadHook(ExportReadHook hook) { readHook() = std::move(hook); }

std::optional<std::string> readRegularFile(const std::filesystem::path& path,
                                           std::uintmax_t limit) {
  // Non-blocking: opening a FIFO must not wait for a writer.
  const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (file.get() < 0) failOn(path, "Cannot open file", errno);
  struct stat status {};
  if (::fstat(file.get(), &status) != 0) failOn(path, "Cannot read file", errno);
  if (!S_ISREG(status.st_mode))
    throw text::FileInputError("Cannot read file \"" + path.string() +
                               "\": " + kindOf(status.st_mode) + ", not a regular file");
  if (static_cast<std::uintmax_t>(status.st_size) > limit) return std::nullopt;
  std::string bytes;
  bytes.reserve(static_cast<size_t>(status.st_size));
  char block[1 << 16];
  // The file may grow while it is read: the bound holds for what is read.
  while (bytes.size() <= limit) {
    const ssize_t n = ::read(file.get(), block, sizeof block);
    if (n < 0) {
      if (errno == EINTR) continue;
      failOn(path, "Cannot read file", errno);
    }
    if (n == 0) break;
    bytes.append(block, static_cast<size_t>(n));
  }
  if (bytes.size() > limit) return std::nullopt;
  return bytes;
}

std::string readExportBytes(const std::filesystem::path& path) {
  std::optional<std::string> bytes = readRegularFile(path, kLargestExport);
  if (!bytes) throw NotAnExportError(path);
  if (readHook()) readHook()(path);
  return std::move(*bytes);
}

}  // namespace korvald
