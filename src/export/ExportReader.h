// Reading a logger export file into LoggerExport.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "export/LoggerExport.h"
#include "text/Cp1251.h"

namespace korvald {

// Parses lines of an export as read from its file. Never rejects input:
// whatever is not found stays empty.
LoggerExport parseLoggerExport(std::vector<std::string> lines);

// A file that was read but holds neither a device line nor a sample line:
// whatever it is, it is no logger export, and a protocol of it would be empty.
// The digest of the bytes read, when they were read whole, so that a failed
// export still shows what it was.
class NotAnExportError : public text::FileInputError {
 public:
  explicit NotAnExportError(const std::filesystem::path& path, std::string sha256 = {});
  const std::string& sha256() const { return sha256_; }

 private:
  std::string sha256_;
};

// Reads and parses an export file (Windows-1251), reading its bytes once
// (readExportBytes) and keeping their digest with it. A file that cannot be
// opened or read, or is no regular file, throws text::FileInputError naming
// the path; one that holds no export, or is over kLargestExport, throws
// NotAnExportError.
LoggerExport readLoggerExport(const std::filesystem::path& path);

// The same for bytes already read from `path`.
LoggerExport parseExportFile(const std::filesystem::path& path, std::string_view bytes);

// The message for an export without a single sample line: no graph window,
// no protocol.
std::string noSamplesMessage(const std::string& path);

// The measuring range text of a model ("(-40°С - +85°С)"), or empty.
std::string deviceRangeForModel(std::string_view deviceModel);

// The two ends of a range text as the range boxes show them: "-40" and "85"
// for "(-40°С - +85°С)"; both empty for an empty range.
struct RangeEnds {
  std::string from;
  std::string to;
};
RangeEnds deviceRangeEnds(std::string_view deviceRange);

// True when a histogram section line counts as a row: its count column
// (characters 27 to 34) is anything but a lone "0".
bool isHistogramRow(std::string_view line);

}  // namespace korvald
