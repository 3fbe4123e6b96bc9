#include "system/AsideFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <random>
#include <system_error>
#include <utility>

#include "system/Descriptor.h"

namespace korvald::system {

namespace {

// Room for the dot and the suffix within the 255 bytes of a file name.
constexpr std::size_t kLongestNamePart = 200;

std::string reasonOf(int error) { return std::generic_category().message(error); }

// A file nobody may write: the caller may not, or no write permission is set
// at all (which stops even a caller whom the system would let write it).
bool isReadOnly(const std::filesystem::path& path, const struct stat& status) {
  return (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 ||
         ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0;
}

}  // namespace

AsideFileError::AsideFileError(const std::filesystem::path& target, std::string reason)
    : std::runtime_error(target.string() + ": " + reason),
      target_(target),
      reason_(std::move(reason)) {}

AsideFile::AsideFile(const std::filesystem::path& target) : target_(target) {
  struct stat existing {};
  if (::stat(target_.c_str(), &existing) == 0) {
    if (S_ISDIR(existing.st_mode)) fail(EISDIR);
    if (isReadOnly(target_, existing)) throw AsideFileError(target_, "the file is read-only");
    replacing_ = true;
    owner_ = existing.st_uid;
    group_ = existing.st_gid;
    mode_ = existing.st_mode & 07777;
  }
  const std::filesystem::path folder =
      target_.has_parent_path() ? target_.parent_path() : std::filesystem::path(".");
  const std::string name = target_.filename().string().substr(0, kLongestNamePart);
  std::random_device random;
  for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
    char suffix[32];
    std::snprintf(suffix, sizeof suffix, ".%d-%08x.partial", static_cast<int>(::getpid()),
                  static_cast<unsigned>(random()));
    path_ = folder / ("." + name + suffix);
    fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd_ < 0 && errno != EEXIST) break;
  }
  if (fd_ < 0) fail(errno);
}

AsideFile::~AsideFile() {
  if (fd_ >= 0) ::close(fd_);
  if (!moved_) ::unlink(path_.c_str());
}

void AsideFile::fail(int error) const { throw AsideFileError(target_, reasonOf(error)); }

void AsideFile::write(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      fail(errno);
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

void AsideFile::moveIntoPlace() {
  if (const int error = ::close(std::exchange(fd_, -1)) == 0 ? 0 : errno; error != 0) fail(error);
  // Opened again by name: a library that wrote at path() may have put a new
  // file there in place of the one made here.
  Descriptor file(::open(path_.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
  if (file.get() < 0) fail(errno);
  if (replacing_) {
    // Only a privileged caller can give a file away; anyone else's new file
    // is theirs, as the system's own rules have it.
    if (::fchown(file.get(), owner_, group_) != 0 && errno != EPERM) fail(errno);
    if (::fchmod(file.get(), mode_) != 0) fail(errno);
  }
  // On disk before it replaces the old file, so a crash leaves one of the two.
  if (::fsync(file.get()) != 0) fail(errno);
  if (const int error = file.close(); error != 0) fail(error);
  if (::rename(path_.c_str(), target_.c_str()) != 0) fail(errno);
  moved_ = true;
  // The rename on disk too. The new file is in place and whole whatever this
  // gives: a folder that cannot be synced (some file systems refuse it) only
  // leaves the rename to the system's own write-back, so it is no failure.
  const std::filesystem::path folder =
      target_.has_parent_path() ? target_.parent_path() : std::filesystem::path(".");
  const Descriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (directory.get() >= 0) ::fsync(directory.get());
}

}  // namespace korvald::system
