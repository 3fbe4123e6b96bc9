// Reading a whole file that must be a regular one of bounded size: what the
// program reads on a user's word (an export, a template, a protocol) must
// not hang on a FIFO, read a device without end or fill the memory.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>

namespace korvald::system {

// What a path that is no regular file is.
enum class FileKind { folder, fifo, socket, device, other };

// The path is no regular file; callers name `kind` in their own message.
class NotARegularFile : public std::runtime_error {
 public:
  explicit NotARegularFile(FileKind kind) : std::runtime_error("not a regular file"), kind_(kind) {}
  FileKind kind() const { return kind_; }

 private:
  FileKind kind_;
};

// The file could not be opened (`opening`) or read; code() is the system's error.
class FileReadError : public std::system_error {
 public:
  FileReadError(int error, bool opening)
      : std::system_error(error, std::generic_category()), opening_(opening) {}
  bool opening() const { return opening_; }

 private:
  bool opening_;
};

// The whole file when it is a regular file of at most `limit` bytes; nothing
// when it is longer, also when it grows past the bound while it is read. A
// FIFO is opened without waiting for a writer and, like a device, socket or
// folder, refused at once with NotARegularFile. Throws FileReadError.
std::optional<std::string> readRegularFile(const std::filesystem::path& path, std::uintmax_t limit);

}  // namespace korvald::system
