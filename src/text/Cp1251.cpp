#include "text/Cp1251.h"

#include <fcntl.h>
#include <iconv.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <random>
#include <system_error>
#include <utility>

namespace korvald::text {

namespace {

class Converter {
 public:
  Converter(const char* to, const char* from) : handle_(iconv_open(to, from)) {
    if (handle_ == reinterpret_cast<iconv_t>(-1))
      throw std::runtime_error(std::string("iconv cannot convert ") + from + " to " + to);
  }
  ~Converter() { iconv_close(handle_); }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // Converts `in`; on a sequence it cannot convert calls onBad(rest, out),
  // which must say how much input it consumed and may append output. Works
  // through a fixed buffer so the output is never zero-filled in advance.
  template <typename OnBad>
  std::string run(std::string_view in, OnBad onBad) {
    iconv(handle_, nullptr, nullptr, nullptr, nullptr);
    std::string out;
    out.reserve(in.size() + in.size() / 2);
    char buffer[1 << 16];
    char* src = const_cast<char*>(in.data());
    size_t srcLeft = in.size();
    while (srcLeft > 0) {
      char* dst = buffer;
      size_t dstLeft = sizeof buffer;
      const size_t done = iconv(handle_, &src, &srcLeft, &dst, &dstLeft);
      const int error = errno;
      out.append(buffer, static_cast<size_t>(dst - buffer));
      if (done != static_cast<size_t>(-1) || error == E2BIG) continue;
      const size_t consumed = onBad(std::string_view(src, srcLeft), out);
      src += consumed;
      srcLeft -= consumed;
    }
    return out;
  }

 private:
  iconv_t handle_;
};

size_t utf8SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x6) return 2;
  if ((lead >> 4) == 0xE) return 3;
  if ((lead >> 3) == 0x1E) return 4;
  return 1;
}

}  // namespace

std::string decodeCp1251(std::string_view bytes) {
  thread_local Converter converter("UTF-8", "CP1251");
  return converter.run(bytes, [](std::string_view, std::string& out) {
    out.append("\xEF\xBF\xBD");
    return size_t{1};
  });
}

std::string encodeCp1251(std::string_view utf8) {
  thread_local Converter converter("CP1251", "UTF-8");
  return converter.run(utf8, [](std::string_view rest, std::string&) -> size_t {
    const size_t n = std::min(rest.size(), utf8SequenceLength(static_cast<unsigned char>(rest[0])));
    throw EncodingError("The character \"" + std::string(rest.substr(0, n)) +
                        "\" cannot be written in the Windows-1251 code page");
  });
}

std::vector<std::string> splitLines(std::string_view text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n' || text[i] == '\r') {
      lines.emplace_back(text.substr(start, i - start));
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      start = i + 1;
    }
  }
  if (start < text.size()) lines.emplace_back(text.substr(start));
  return lines;
}

namespace {

[[noreturn]] void failOn(const std::filesystem::path& path, const char* what, int error) {
  throw FileInputError(std::string(what) + " \"" + path.string() +
                       "\": " + std::generic_category().message(error));
}

}  // namespace

std::vector<std::string> readCp1251Lines(const std::filesystem::path& path) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) failOn(path, "Cannot read file", EISDIR);
  std::ifstream in(path, std::ios::binary);
  if (!in) failOn(path, "Cannot open file", errno ? errno : ENOENT);
  std::string bytes;
  char chunk[1 << 16];
  while (in.read(chunk, sizeof chunk) || in.gcount() > 0)
    bytes.append(chunk, static_cast<size_t>(in.gcount()));
  if (in.bad()) failOn(path, "Cannot read file", errno ? errno : EIO);
  return splitLines(decodeCp1251(bytes));
}

namespace {

// A file written beside its target under a name nobody else can have made
// (created exclusively, never through a planted link); removed unless it was
// moved into place.
class SideFile {
 public:
  explicit SideFile(const std::filesystem::path& target) {
    std::random_device random;
    for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
      char suffix[32];
      std::snprintf(suffix, sizeof suffix, ".tmp-%d-%08x", static_cast<int>(::getpid()),
                    static_cast<unsigned>(random()));
      path_ = target.string() + suffix;
      fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      if (fd_ < 0 && errno != EEXIST) break;
    }
    if (fd_ < 0) failOn(target, "Cannot write file", errno);
  }
  ~SideFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!moved_) ::unlink(path_.c_str());
  }
  SideFile(const SideFile&) = delete;
  SideFile& operator=(const SideFile&) = delete;

  int fd() const { return fd_; }
  const std::string& path() const { return path_; }
  // Closes the file, returning 0 or the error of the close.
  int close() {
    const int result = ::close(std::exchange(fd_, -1));
    return result == 0 ? 0 : errno;
  }
  void markMoved() { moved_ = true; }

 private:
  std::string path_;
  int fd_ = -1;
  bool moved_ = false;
};

// 0 when all of `bytes` reached the file, else the error.
int writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return 0;
}

// A file nobody may write: the caller may not, or no write permission is set
// at all (which stops even a caller whom the system would let write it).
bool isReadOnly(const std::filesystem::path& path, const struct stat& status) {
  return (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 ||
         ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0;
}

}  // namespace

void writeCp1251Lines(const std::filesystem::path& path, const std::vector<std::string>& lines) {
  std::string bytes;
  for (const auto& line : lines) {
    bytes += encodeCp1251(line);
    bytes += "\r\n";
  }
  // A file that is replaced keeps its owner and mode, and a read-only one is
  // left alone: moving a new file into place would take no notice of either.
  struct stat existing {};
  const bool replacing = ::stat(path.c_str(), &existing) == 0;
  if (replacing && S_ISDIR(existing.st_mode)) failOn(path, "Cannot write file", EISDIR);
  if (replacing && isReadOnly(path, existing))
    throw FileInputError("Cannot write file \"" + path.string() + "\": the file is read-only");

  SideFile side(path);
  if (replacing) {
    // Only a privileged caller can give a file away; anyone else's new file
    // is theirs, as the system's own rules have it.
    if (::fchown(side.fd(), existing.st_uid, existing.st_gid) != 0 && errno != EPERM)
      failOn(path, "Cannot write file", errno);
    if (::fchmod(side.fd(), existing.st_mode & 07777) != 0)
      failOn(path, "Cannot write file", errno);
  }
  int error = writeAll(side.fd(), bytes);
  // On disk before it replaces the old file, so a crash leaves one of the two.
  if (error == 0 && ::fsync(side.fd()) != 0) error = errno;
  if (const int closeError = side.close(); error == 0) error = closeError;
  if (error != 0) failOn(path, "Cannot write file", error);
  if (::rename(side.path().c_str(), path.c_str()) != 0) failOn(path, "Cannot write file", errno);
  side.markMoved();
}

}  // namespace korvald::text
