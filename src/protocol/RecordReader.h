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
  // The options the protocol was made with, as a settings template stores
  // them: the numbered parts "Korvald-Options", "Korvald-Options-2", ...
  // joined; absent when the first part or one between is missing.
  std::optional<std::string> options;
  // The run's time window where it was not the export's whole period (see
  // kRecordWindow in ProtocolRecord.h); absent: the whole period.
  std::optional<std::string> window;

  // A record ties the file to an export: it names the export's digest, 64
  // lower-case hex digits.
  bool present() const { return exportSha256 && isSha256Hex(*exportSha256); }

  static bool isSha256Hex(std::string_view text) {
    if (text.size() != 64) return false;
    for (char c : text)
      if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
  }
};

// Reads the record of the file at `path`, whatever its extension says, by
// what the file holds. Only a regular file is read (a FIFO, device, socket or
// folder is refused at once, without waiting on it), and only to a bounded
// size. Throws RecordError naming what is wrong.
FoundRecord readRecordFile(const std::filesystem::path& path);

// The same for bytes already in memory (a fuzzer's input).
FoundRecord readRecordBytes(std::string_view bytes);

}  // namespace korvald::protocol
