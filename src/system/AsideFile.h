// Writing a file aside and moving it into place: the one way the program
// replaces or makes a file that a reader must never see half-written.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace korvald::system {

// A file that could not be written aside or moved into place. `reason` is
// the system's text of the error ("Permission denied"), or "the file is
// read-only" for a target nobody may write; callers put it into their own
// message about `target`.
class AsideFileError : public std::runtime_error {
 public:
  AsideFileError(const std::filesystem::path& target, std::string reason);
  const std::filesystem::path& target() const { return target_; }
  const std::string& reason() const { return reason_; }

 private:
  std::filesystem::path target_;
  std::string reason_;
};

// A hidden file in the target's own folder (so the final move is a rename
// within one file system), created exclusively and never through a planted
// link. It is written through `write` or, by a library that writes files by
// name, at `path()`; `moveIntoPlace` then syncs it to disk, gives it the owner
// and mode of the file it replaces, renames it over the target and syncs the
// folder, so that after a crash the target holds either the old file or the
// whole new one. Removed when it was not moved into place, also when an
// exception ends its scope.
class AsideFile {
 public:
  // Refuses a target that is a folder or a read-only file (moving a new file
  // over it would take no notice of its protection). Throws AsideFileError.
  explicit AsideFile(const std::filesystem::path& target);
  ~AsideFile();
  AsideFile(const AsideFile&) = delete;
  AsideFile& operator=(const AsideFile&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // Appends `bytes`. Throws AsideFileError.
  void write(std::string_view bytes);
  // Whatever was written at path(), on disk and under the target's name.
  // Throws AsideFileError; the target is then as it was.
  void moveIntoPlace();

 private:
  [[noreturn]] void fail(int error) const;

  std::filesystem::path target_;
  std::filesystem::path path_;
  int fd_ = -1;
  bool replacing_ = false;
  uid_t owner_ = 0;
  gid_t group_ = 0;
  mode_t mode_ = 0;
  bool moved_ = false;
};

}  // namespace korvald::system
