/*
 * Builds the record that ties a printed protocol to its export and turns it into document
 * properties. makeProtocolRecord gathers the export's file name and digest, the serial, generator,
 * version, the options' digest and text, the write time and the graph window; recordProperties
 * then flattens the record into name and value pairs, splitting the options text into numbered
 * parts. recordWindow writes the window and recordedWindowTexts reads it back. The title, subject
 * and keywords functions give the document's own metadata, the subject formatting the first and
 * last sample times with gmtime_r.
 */
#include "protocol/ProtocolRecord.h"

#include <cstdio>
#include <ctime>
#include <exception>
#include <filesystem>

#include "protocol/RunInputs.h"
#include "report/SampleTime.h"

namespace korvald::protocol {
namespace {

// The first or last sample as the subject shows it; empty when unreadable.
std::string sampleTimeText(const std::string& date, const std::string& hour,
                           const std::string& minute) {
  // A missing date gives an empty text, which makes recordSubject return empty.
  if (date.empty()) return {};
  try {
    // The three texts are joined as "date hour:minute"; any exception while reading or formatting
    // yields an empty text rather than failing the record.
    const report::SampleTime time = report::readSampleTime(date + " " + hour + ":" + minute);
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%d.%m.%Y %H:%M", &utc);
    return text;
  } catch (const std::exception&) {
    return {};
  }
}

}  // namespace

std::string recordTitle(std::string_view serial) { return "Протокол " + std::string(serial); }

std::string recordKeywords(std::string_view exportSha256) {
  return "korvald, sha256:" + std::string(exportSha256);
}

std::vector<std::string> recordKeywordList(std::string_view exportSha256) {
  return {"korvald", "sha256:" + std::string(exportSha256)};
}

std::string recordSubject(const LoggerExport& loggerExport) {
  const std::string first = sampleTimeText(
      loggerExport.firstSampleDate, loggerExport.firstSampleHour, loggerExport.firstSampleMinute);
  const std::string last = sampleTimeText(loggerExport.lastSampleDate, loggerExport.lastSampleHour,
                                          loggerExport.lastSampleMinute);
  if (first.empty() || last.empty()) return {};
  return first + " – " + last;
}

std::string isoTimeWithOffset(std::chrono::system_clock::time_point when) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
  std::tm local{};
  localtime_r(&seconds, &local);
  // tm_gmtoff is seconds east of UTC: 10800 prints "+03:00" (10800/3600 = 3, 10800%3600/60 = 0),
  // and -34200 prints "-09:30".
  const long offset = local.tm_gmtoff;
  const long magnitude = offset < 0 ? -offset : offset;
  char text[80];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d%c%02ld:%02ld",
                local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                local.tm_sec, offset < 0 ? '-' : '+', magnitude / 3600, magnitude % 3600 / 60);
  return text;
}

WindowTexts windowTexts(const ReportOptions& options) {
  return {options.windowStartDate, options.windowStartHour, options.windowStartMinute,
          options.windowEndDate,   options.windowEndHour,   options.windowEndMinute};
}

std::string recordWindow(const WindowTexts& window, const LoggerExport& loggerExport) {
  const WindowTexts whole{loggerExport.firstSampleDate,   loggerExport.firstSampleHour,
                          loggerExport.firstSampleMinute, loggerExport.lastSampleDate,
                          loggerExport.lastSampleHour,    loggerExport.lastSampleMinute};
  // The texts are compared as strings, so only a window whose six texts equal the export's first
  // and last sample texts counts as the whole period and leaves no property.
  if (window == whole) return {};
  std::string value;
  // Every text, the last one included, is closed by '\n'; recordedWindowTexts depends on that to
  // find six lines.
  for (const std::string& text : window) value += text + '\n';
  return value;
}

std::optional<WindowTexts> recordedWindowTexts(std::string_view value) {
  WindowTexts texts;
  for (std::string& text : texts) {
    const size_t end = value.find('\n');
    // Fewer than six newline-ended lines give no window.
    if (end == std::string_view::npos) return std::nullopt;
    text = value.substr(0, end);
    value.remove_prefix(end + 1);
  }
  // Text left after the sixth line also gives no window, so only the exact form recordWindow
  // writes is read back.
  if (!value.empty()) return std::nullopt;
  return texts;
}

ProtocolRecord makeProtocolRecord(const RunInputs& run, std::string_view generator,
                                  std::chrono::system_clock::time_point written) {
  const LoggerExport& loaded = run.loggerExport;
  ProtocolRecord record;
  // An export with no source path keeps an empty name.
  if (!loaded.sourcePath.empty())
    record.exportName = std::filesystem::path(loaded.sourcePath).filename().string();
  // The digest of the bytes the protocol was printed from, taken when they
  // were read: the file itself may have changed since.
  record.exportSha256 = loaded.sha256;
  record.serial = loaded.deviceSerial;
  record.generator = std::string(generator);
  record.version = KORVALD_VERSION;
  record.optionsSha256 = run.optionsSha256;
  record.options = run.optionsText;
  record.written = isoTimeWithOffset(written);
  record.window = recordWindow(windowTexts(run.options), loaded);
  return record;
}

std::vector<std::pair<std::string, std::string>> recordProperties(const ProtocolRecord& record) {
  std::vector<std::pair<std::string, std::string>> properties{
      {std::string(kRecordExport), record.exportName},
      {std::string(kRecordExportSha256), record.exportSha256},
      {std::string(kRecordSerial), record.serial},
      {std::string(kRecordGenerator), record.generator},
      {std::string(kRecordVersion), record.version},
      {std::string(kRecordOptionsSha256), record.optionsSha256},
      {std::string(kRecordWritten), record.written},
  };
  // The window goes after the fixed properties and before the options' parts.
  if (!record.window.empty()) properties.emplace_back(kRecordWindow, record.window);
  std::string_view rest = record.options;
  // Counts UTF-8 characters, not bytes: each step takes one byte and then skips the continuation
  // bytes (10xxxxxx) that follow it. For example, 300 Cyrillic characters (600 bytes) give a first
  // part of 255 characters (510 bytes) and a second part of 45 characters. Empty options add no
  // part.
  for (int part = 1; !rest.empty(); ++part) {
    // A part ends after kRecordOptionsChunk characters, never inside one.
    size_t end = 0;
    for (size_t characters = 0; end < rest.size() && characters < kRecordOptionsChunk;
         ++characters) {
      ++end;
      while (end < rest.size() && (static_cast<unsigned char>(rest[end]) & 0xC0) == 0x80) ++end;
    }
    std::string name(kRecordOptions);
    // The first part keeps the plain name, and later parts add "-2", "-3" and so on.
    if (part > 1) name += "-" + std::to_string(part);
    properties.emplace_back(std::move(name), std::string(rest.substr(0, end)));
    rest.remove_prefix(end);
  }
  return properties;
}

}  // namespace korvald::protocol
