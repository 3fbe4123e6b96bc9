// Reading a protocol's record back from the file a reviewer holds: a
// workbook (.xlsx), a spreadsheet (.ods) or a PDF copy. Files are only read,
// never changed, and every read is bounded: a hostile or broken file gives a
// RecordError, never a crash, a hang or unbounded memory.
#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace korvald::protocol {

class RecordError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What a file says of its making; a field is absent where the file has none.
struct FoundRecord {
  std::optional<std::string> exportName, exportSha256, serial, generator, version, optionsSha256,
      written;
  std::optional<std::string> title, subject, keywords;
  // The options' text the protocol was made with, joined from its parts.
  std::optional<std::string> options;

  // A record ties the file to an export: it names the export's digest.
  bool present() const { return exportSha256.has_value(); }
};

// Reads the record of the file at `path`, whatever its extension says, by
// what the file holds. Throws RecordError naming what is wrong.
FoundRecord readRecordFile(const std::filesystem::path& path);

// The same for bytes already in memory (a fuzzer's input).
FoundRecord readRecordBytes(std::string_view bytes);

}  // namespace korvald::protocol
