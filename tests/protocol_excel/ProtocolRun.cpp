/*
 * Builds and reads back test runs of the Excel protocol. The free functions make exports: the
 * example export from the source tree, or a copy with chosen sections swapped out before it is
 * parsed, plus generators of sample and excursion lines. ProtocolRun holds one export, the
 * window's options for it and a host whose open callback only records paths. write() runs the
 * protocol through that host and loads the saved workbook, which every read-back shortcut
 * dereferences, so those shortcuts are called only after write().
 */
#include "ProtocolRun.h"

#include <cstdio>

#include "export/ExportReader.h"
#include "support/WholeWindowOptions.h"
#include "text/Cp1251.h"

namespace korvald::protocol::testing {

LoggerExport sampleExport() {
  return readLoggerExport(std::filesystem::path(KORVALD_SOURCE_ROOT) / "examples" /
                          "sample-export.txt");
}

// Copies the example export line by line. At each of the three section headings the heading is
// kept; if a replacement is given, its lines and a blank line follow, and the original body is
// dropped up to and including its first blank line. A section left as nullopt is copied as it
// stands.
LoggerExport exportWith(const ExportParts& parts) {
  const auto lines = text::readCp1251Lines(std::filesystem::path(KORVALD_SOURCE_ROOT) / "examples" /
                                           "sample-export.txt");
  std::vector<std::string> out;
  const std::optional<std::vector<std::string>>* replacing = nullptr;
  for (const std::string& line : lines) {
    const std::optional<std::vector<std::string>>* section = nullptr;
    if (line.starts_with("Выходы за пределы")) section = &parts.excursions;
    if (line.starts_with("Гистограмма температуры")) section = &parts.histogram;
    if (line.starts_with("Значения температуры")) section = &parts.samples;
    if (section != nullptr) {
      out.push_back(line);
      replacing = section->has_value() ? section : nullptr;
      if (replacing) {
        for (const std::string& replaced : **replacing) out.push_back(replaced);
        out.emplace_back();
      }
      continue;
    }
    if (replacing != nullptr) {
      // The blank line that ends the original body is dropped as well, since the replacement
      // already ended with one of its own.
      if (line.empty()) replacing = nullptr;
      continue;
    }
    out.push_back(line);
  }
  return parseLoggerExport(out);
}

std::vector<std::string> sampleLines(int count) {
  std::vector<std::string> lines;
  for (int i = 0; i < count; ++i) {
    // Starts at 08:00 on day 1 and steps 10 minutes: for i = 96, minutes = 480 + 960 = 1440, which
    // gives day 2 at 00:00.
    const int minutes = 8 * 60 + i * 10;
    const int day = 1 + minutes / (24 * 60);
    const int hour = minutes / 60 % 24;
    const int minute = minutes % 60;
    char line[64];
    // The minus sign is literal and the value cycles from 4.0 to 8.0 in steps of 0.5, so i = 3
    // prints "-   5.5".
    std::snprintf(line, sizeof line, " %02d/12/2026 %02d:%02d -%6.1f", day, hour, minute,
                  4.0 + (i % 9) * 0.5);
    lines.emplace_back(line);
  }
  return lines;
}

std::string excursionLine(const std::string& kind, int day, int hour, int minutes) {
  char line[160];
  // Start and end share the day and hour, starting at minute 00 and ending at `minutes`, which
  // also fills the duration's minute field; the two agree only while `minutes` is under 60.
  std::snprintf(line, sizeof line,
                "   %s   с   %02d.12.2026 %02d:00   по   %02d.12.2026 %02d:%02d"
                "                       00 сут. 00 ч. %02d мин.",
                kind.c_str(), day, hour, day, hour, minutes, minutes);
  return line;
}

ReportOptions optionsFor(const LoggerExport& loaded, const std::filesystem::path& directory) {
  ReportOptions o = korvald::testing::wholeWindowOptions(loaded, directory);
  o.sourceFile = loaded.sourcePath;
  o.titleLine1 = "Протокол температурного контроля";
  o.titleLine2 = "Склад №2";
  return o;
}

ProtocolRun::ProtocolRun(LoggerExport export_, const std::filesystem::path& directory)
    : loaded(std::move(export_)), options(optionsFor(loaded, directory)) {
  // The callback captures `this`, so every path the run asks to open lands in this object's
  // `opened` and nothing is launched.
  host.open = [this](const std::filesystem::path& path) { opened.push_back(path); };
}

RunInputs ProtocolRun::inputs() {
  RunInputs run{loaded, options, chart, gauges, now, mayOpen};
  // The digest and options text are set after the aggregate fields, so a test can fill them on the
  // run before it calls write().
  run.optionsSha256 = optionsSha256;
  run.optionsText = optionsText;
  return run;
}

const XlsxFile& ProtocolRun::write() {
  // Each call replaces the earlier result, and the reader follows the new files.protocol.
  files = writeExcelProtocolOn(inputs(), host);
  file = std::make_unique<XlsxFile>(files.protocol);
  return *file;
}

std::string ProtocolRun::text(const std::string& ref, int sheetIndex) const {
  return seeCell(*file, sheetIndex, ref).value;
}

XmlPart ProtocolRun::sheet(int index) const {
  return file->part("xl/worksheets/sheet" + std::to_string(index) + ".xml");
}

XmlPart ProtocolRun::chartPart(int index) const {
  return file->part("xl/charts/chart" + std::to_string(index) + ".xml");
}

XmlPart ProtocolRun::drawing() const { return file->part("xl/drawings/drawing1.xml"); }

std::vector<int> ProtocolRun::breakRows() const {
  std::vector<int> rows;
  // A break's id is the last row of a page, so adding one gives the row that opens the next page:
  // id 120 gives 121.
  for (const std::string& id : sheet().all("//m:rowBreaks/m:brk/@id"))
    rows.push_back(std::stoi(id) + 1);
  return rows;
}

}  // namespace korvald::protocol::testing
