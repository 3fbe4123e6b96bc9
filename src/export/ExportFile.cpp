/*
 * Reads files whole through system::readRegularFile and rewrites its refusals and failures as
 * text::FileInputError messages naming the path. readExportBytes adds the export size limit and
 * then calls the process-wide read hook before returning.
 */
#include "export/ExportFile.h"

#include <system_error>
#include <utility>

#include "export/ExportReader.h"
#include "system/RegularFile.h"
#include "text/Cp1251.h"

namespace korvald {
namespace {

// A function-local static, created on first use and shared by the whole process; empty until set.
ExportReadHook& readHook() {
  static ExportReadHook hook;
  return hook;
}

// The message gives the action, the quoted path and the system's text for the error code.
[[noreturn]] void failOn(const std::filesystem::path& path, const char* what, int error) {
  throw text::FileInputError(std::string(what) + " \"" + path.string() +
                             "\": " + std::generic_category().message(error));
}

// What a file that is not a regular one is, for the message.
const char* kindOf(system::FileKind kind) {
  switch (kind) {
    case system::FileKind::folder:
      return "a folder";
    case system::FileKind::fifo:
      return "a FIFO";
    case system::FileKind::socket:
      return "a socket";
    case system::FileKind::device:
      return "a device";
    case system::FileKind::other:
      break;
  }
  return "something else";
}

}  // namespace

// Replaces any earlier hook; an empty function turns it off.
void setExportReadHook(ExportReadHook hook) { readHook() = std::move(hook); }

std::optional<std::string> readRegularFile(const std::filesystem::path& path,
                                           std::uintmax_t limit) {
  try {
    return system::readRegularFile(path, limit);
  } catch (const system::NotARegularFile& refused) {
    throw text::FileInputError("Cannot read file \"" + path.string() +
                               "\": " + kindOf(refused.kind()) + ", not a regular file");
  } catch (const system::FileReadError& failed) {
    failOn(path, failed.opening() ? "Cannot open file" : "Cannot read file", failed.code().value());
  }
}

// An oversize file counts as no export, and the hook runs only after a successful read.
std::string readExportBytes(const std::filesystem::path& path) {
  std::optional<std::string> bytes = readRegularFile(path, kLargestExport);
  if (!bytes) throw NotAnExportError(path);
  if (readHook()) readHook()(path);
  return std::move(*bytes);
}

}  // namespace korvald
