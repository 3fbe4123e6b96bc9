// What a protocol records of its making: the export it was made from (by
// name and by the digest of its bytes), the device, the generator, the
// program's version, the digest of the options and when it was written. It
// travels in the document's properties and in its PDF copy, so that a
// protocol can be tied to its export long after it was printed.
#pragma once

#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "export/LoggerExport.h"
#include "report/ReportOptions.h"

namespace korvald::protocol {

struct RunInputs;

// The names of the document properties that carry the record.
inline constexpr std::string_view kRecordExport = "Korvald-Export";
inline constexpr std::string_view kRecordExportSha256 = "Korvald-Export-SHA256";
inline constexpr std::string_view kRecordSerial = "Korvald-Serial";
inline constexpr std::string_view kRecordGenerator = "Korvald-Generator";
inline constexpr std::string_view kRecordVersion = "Korvald-Version";
inline constexpr std::string_view kRecordOptionsSha256 = "Korvald-Options-SHA256";
inline constexpr std::string_view kRecordWritten = "Korvald-Written";
// The graph's time window of a run whose "с"/"по" texts are not the ones the
// export's load gives (the user narrowed them): its six texts, start date,
// hour, minute, end date, hour, minute, each ended by "\n". Absent: the
// export's whole period. The window is no template option, as it belongs to
// one export, so it has a property of its own beside the options.
inline constexpr std::string_view kRecordWindow = "Korvald-Window";
// The options' text, over "Korvald-Options", "Korvald-Options-2", ... as one
// property's text holds 255 characters at most.
inline constexpr std::string_view kRecordOptions = "Korvald-Options";
inline constexpr size_t kRecordOptionsChunk = 255;

struct ProtocolRecord {
  std::string exportName;    // the export's file name, without its folder
  std::string exportSha256;  // lower-case hex of the export file's bytes
  std::string serial;
  std::string generator;  // "excel" or "openoffice"
  std::string version;
  std::string optionsSha256;  // of the options as a template stores them
  std::string written;        // ISO 8601 with the UTC offset
  std::string options;        // the options as a template's text, see RunInputs
  std::string window;         // see kRecordWindow; empty for the whole period
};

// The six texts of a run's time window, in kRecordWindow's order.
using WindowTexts = std::array<std::string, 6>;

WindowTexts windowTexts(const ReportOptions& options);
// What kRecordWindow holds for `window`: empty when it is the export's whole
// period as its load sets the choosers.
std::string recordWindow(const WindowTexts& window, const LoggerExport& loggerExport);
// The texts back from a kRecordWindow value; none when it is not six lines.
std::optional<WindowTexts> recordedWindowTexts(std::string_view value);

// The document's title, subject and keywords that go with the record:
// "Протокол " + serial; "dd.mm.yyyy hh:mm – dd.mm.yyyy hh:mm" of the first and
// last sample; "korvald, sha256:" + the export's digest.
std::string recordTitle(std::string_view serial);
std::string recordKeywords(std::string_view exportSha256);
// Empty when the export holds no sample times that can be read.
std::string recordSubject(const LoggerExport& loggerExport);
// The keywords one by one, for formats that keep them as a list.
std::vector<std::string> recordKeywordList(std::string_view exportSha256);

// The language every protocol is written in.
inline constexpr std::string_view kRecordLanguage = "ru-RU";

// "yyyy-mm-ddThh:mm:ss+hh:mm" in local time with its offset from UTC.
std::string isoTimeWithOffset(std::chrono::system_clock::time_point when);

// The record of one run of `generator` ("excel" or "openoffice") whose files
// are written at `written`. The export's digest is the one taken over the
// bytes it was parsed from (never a second read of its file); an export that
// was not read from a file leaves its name and digest empty.
ProtocolRecord makeProtocolRecord(const RunInputs& run, std::string_view generator,
                                  std::chrono::system_clock::time_point written);

// The record as the documents carry it: property name and value, in the
// order of the names above (the window only where the record has one), the
// options' parts last (none for no options).
std::vector<std::pair<std::string, std::string>> recordProperties(const ProtocolRecord& record);

}  // namespace korvald::protocol
