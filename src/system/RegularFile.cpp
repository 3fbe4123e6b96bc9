#include "system/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "system/Descriptor.h"

namespace korvald::system {

namespace {

FileKind kindOf(mode_t mode) {
  if (S_ISDIR(mode)) return FileKind::folder;
  if (S_ISFIFO(mode)) return FileKind::fifo;
  if (S_ISSOCK(mode)) return FileKind::socket;
  if (S_ISCHR(mode) || S_ISBLK(mode)) return FileKind::device;
  return FileKind::other;
}

}  // namespace

std::optional<std::string> readRegularFile(const std::filesystem::path& path,
                                           std::uintmax_t limit) {
  // Non-blocking: opening a FIFO must not wait for a writer.
  const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (file.get() < 0) {
    const int error = errno;
    // A socket cannot be opened at all (ENXIO): say what it is instead.
    struct stat status {};
    if (error == ENXIO && ::stat(path.c_str(), &status) == 0 && S_ISSOCK(status.st_mode))
      throw NotARegularFile(FileKind::socket);
    throw FileReadError(error, true);
  }
  struct stat status {};
  if (::fstat(file.get(), &status) != 0) throw FileReadError(errno, false);
  if (!S_ISREG(status.st_mode)) throw NotARegularFile(kindOf(status.st_mode));
  if (static_cast<std::uintmax_t>(status.st_size) > limit) return std::nullopt;
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(status.st_size));
  char block[1 << 16];
  // The file may grow while it is read: the bound holds for what is read,
  // which stops one block past it at most.
  while (bytes.size() <= limit) {
    const ssize_t n = ::read(file.get(), block, sizeof block);
    if (n < 0) {
      if (errno == EINTR) continue;
      throw FileReadError(errno, false);
    }
    if (n == 0) break;
    bytes.append(block, static_cast<std::size_t>(n));
  }
  if (bytes.size() > limit) return std::nullopt;
  return bytes;
}

}  // namespace korvald::system
