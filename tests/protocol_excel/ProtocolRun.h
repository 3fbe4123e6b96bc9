// Runs of the Excel protocol for tests: an export to start from, options
// that cover its whole graph window, and the saved workbook read back.
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "excel/XlsxReadBack.h"
#include "protocol/RunInputs.h"
#include "protocol_excel/ExcelHost.h"
#include "support/TempFolder.h"

namespace korvald::protocol::testing {

using excel::testing::seeCell;
using excel::testing::XlsxFile;
using excel::testing::XmlPart;

// The example export of 2048 samples, as the window loads it.
LoggerExport sampleExport();

// The example export with some of its sections replaced (empty: kept).
struct ExportParts {
  std::optional<std::vector<std::string>> excursions;
  std::optional<std::vector<std::string>> histogram;
  std::optional<std::vector<std::string>> samples;
};
LoggerExport exportWith(const ExportParts& parts);

// `count` samples every 10 minutes from 01.12.2026 08:00.
std::vector<std::string> sampleLines(int count);
// An excursion line of `minutes` (under an hour) on day `day` of December 2026.
std::string excursionLine(const std::string& kind, int day, int hour, int minutes);

// The window's options for a loaded export: the whole graph window, the full
// histogram range, nothing opened.
ReportOptions optionsFor(const LoggerExport& loaded, const std::filesystem::path& directory);

class RecordingGauges : public ProgressGauges {
 public:
  void setStage(RunStage stage) override { stages.push_back(stage); }
  void setRowMaximum(int maximum) override { maxima.push_back(maximum); }
  void setRow(int position) override { lastRow = position; }
  std::vector<RunStage> stages;
  std::vector<int> maxima;
  int lastRow = -1;
};

// One run and its saved protocol.
struct ProtocolRun {
  LoggerExport loaded;
  ReportOptions options;
  ChartOptions chart;
  RecordingGauges gauges;
  ExcelHost host;
  std::vector<std::filesystem::path> opened;
  bool mayOpen = false;
  std::optional<std::chrono::system_clock::time_point> now;
  std::string optionsSha256;
  std::string optionsText;
  ProtocolFiles files;
  std::unique_ptr<XlsxFile> file;

  ProtocolRun(LoggerExport loaded, const std::filesystem::path& directory);
  // Writes the protocol and opens the saved file for reading.
  const XlsxFile& write();
  RunInputs inputs();

  // Shortcuts into the saved file.
  std::string text(const std::string& ref, int sheet = 1) const;
  XmlPart sheet(int index = 1) const;
  XmlPart chartPart(int index) const;
  XmlPart drawing() const;
  // Manual breaks as the 1-based rows that begin a page.
  std::vector<int> breakRows() const;
  // The first row from `from` to `to` whose cell in column A reads `text`;
  // 0 when none does.
  int rowOf(const std::string& text, int from, int to) const {
    for (int row = from; row <= to; ++row)
      if (this->text("A" + std::to_string(row)) == text) return row;
    return 0;
  }
};

}  // namespace korvald::protocol::testing
