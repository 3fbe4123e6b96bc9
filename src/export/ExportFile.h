// The bytes of an export file, read once: the protocol is printed from these
// bytes and its record carries their digest, so nothing read later can give
// a record of other bytes than the ones parsed.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace korvald {

// The largest export read; a longer file is no logger export (a mission of
// the largest logger is a few megabytes).
inline constexpr std::uintmax_t kLargestExport = 64u << 20;

// The whole file, as long as it is a regular file of at most kLargestExport
// bytes. A FIFO, device, socket or folder is refused at once, without
// waiting for a writer or reading an endless stream. Throws
// text::FileInputError naming the path; NotAnExportError for an oversize file.
std::string readExportBytes(const std::filesystem::path& path);

// The whole file when it is a regular file of at most `limit` bytes; nothing
// when it is longer. Refuses what is no regular file as readExportBytes does.
std::optional<std::string> readRegularFile(const std::filesystem::path& path, std::uintmax_t limit);

// Called with the path once its bytes are read, before they are parsed: a
// test's way to change the file between the read and the run. Empty by default.
using ExportReadHook = std::function<void(const std::filesystem::path&)>;
void setExportReadHook(ExportReadHook hook);

}  // namespace korvald
