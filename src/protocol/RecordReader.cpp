// Tells the file kinds apart by what a file holds and hands each to its
// reader; reads a protocol's file only when it is a regular one.
#include "protocol/RecordReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "protocol/record/RecordKinds.h"
#include "protocol/record/RecordZip.h"

namespace korvald::protocol {
namespace {

// Protocols are a few megabytes at most; anything far larger is no protocol
// of ours and is refused before it is read.
constexpr off_t kLargestFile = 32 << 20;

std::string kindOfSpecialFile(mode_t mode) {
  if (S_ISDIR(mode)) return "it is a folder, not a protocol file";
  if (S_ISFIFO(mode)) return "it is a FIFO, not a protocol file";
  if (S_ISSOCK(mode)) return "it is a socket, not a protocol file";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "it is a device, not a protocol file";
  return "it is not a regular file";
}

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

FoundRecord readRecordBytes(std::string_view bytes) {
  if (bytes.starts_with("%PDF-")) return record::readPdfRecord(bytes);
  if (bytes.starts_with("PK\x03\x04")) {
    const record::ZipPackage package(bytes);
    if (package.has("[Content_Types].xml")) return record::readXlsxRecord(package);
    if (package.has("mimetype") || package.has("META-INF/manifest.xml"))
      return record::readOdsRecord(package);
    throw RecordError("the file is neither a workbook nor a spreadsheet");
  }
  throw RecordError("the file is no protocol: neither a workbook, a spreadsheet nor a PDF");
}

FoundRecord readRecordFile(const std::filesystem::path& path) {
  // Not blocking: opening a FIFO with no writer would wait for one.
  const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (file.get() < 0) throw RecordError(std::strerror(errno));
  struct stat status {};
  if (::fstat(file.get(), &status) != 0) throw RecordError(std::strerror(errno));
  if (!S_ISREG(status.st_mode)) throw RecordError(kindOfSpecialFile(status.st_mode));
  if (status.st_size > kLargestFile) throw RecordError("the file is too large to be a protocol");
  // Read to one byte past the bound, so a file that grows meanwhile is still
  // refused rather than read without end.
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(status.st_size) + 1);
  char block[65536];
  for (;;) {
    const ssize_t n = ::read(file.get(), block, sizeof block);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw RecordError(std::strerror(errno));
    if (n == 0) break;
    bytes.append(block, static_cast<std::size_t>(n));
    if (bytes.size() > static_cast<std::size_t>(kLargestFile))
      throw RecordError("the file is too large to be a protocol");
  }
  return readRecordBytes(bytes);
}

}  // namespace korvald::protocol
