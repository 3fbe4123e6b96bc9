// What a protocol records of its making: the export it was made from (by
// name and by the digest of its bytes), the device, the generator, the
// program's version, the digest of the options and when it was written. It
// travels in the document's properties and in its PDF copy, so that a
// protocol can be tied to its export long after it was printed.
#pragma once

#include <string>
#include <string_view>

namespace korvald::protocol {

// The names of the document properties that carry the record.
inline constexpr std::string_view kRecordExport = "Korvald-Export";
inline constexpr std::string_view kRecordExportSha256 = "Korvald-Export-SHA256";
inline constexpr std::string_view kRecordSerial = "Korvald-Serial";
inline constexpr std::string_view kRecordGenerator = "Korvald-Generator";
inline constexpr std::string_view kRecordVersion = "Korvald-Version";
inline constexpr std::string_view kRecordOptionsSha256 = "Korvald-Options-SHA256";
inline constexpr std::string_view kRecordWritten = "Korvald-Written";

struct ProtocolRecord {
  std::string exportName;    // the export's file name, without its folder
  std::string exportSha256;  // lower-case hex of the export file's bytes
  std::string serial;
  std::string generator;  // "excel" or "openoffice"
  std::string version;
  std::string optionsSha256;  // of the options as a template stores them
  std::string written;        // ISO 8601 with the UTC offset
};

// The document's title, subject and keywords that go with the record:
// "Протокол " + serial; "dd.mm.yyyy hh:mm – dd.mm.yyyy hh:mm" of the first and
// last sample; "korvald, sha256:" + the export's digest.
std::string recordTitle(std::string_view serial);
std::string recordKeywords(std::string_view exportSha256);

}  // namespace korvald::protocol
