/*
 * Writes the top of the protocol's first page: the title lines in rows 0 and 1, then, when the
 * device setup is shown, the device line, the conclusion, the label and status blocks and the
 * protocol's own settings. Every block moves the writer's shared `row` forward before or after
 * putting its lines, so each block starts below the one before. writeTitleBlock sets `row` to 0,
 * and writeSettingsSection counts on that start.
 */
#include "protocol_oo/ConclusionSections.h"
#include "protocol_oo/Sections.h"

namespace korvald::protocol::oo {

namespace {

const CellLook kText{.size = 10};
const CellLook kDeviceLine{.size = 10, .shrinkToFit = true};
const CellLook kBoldText{.size = 10, .bold = true};
const CellLook kHeading{.size = 12, .bold = true};
const CellLook kTitleLine{.size = 13, .font = kNarrowFont};

void writeProtocolSettings(CalcSheetWriter& writer) {
  const ReportOptions& o = writer.options;
  int& row = writer.row;
  writer.put(A, ++row, texts::kProtocolSettingsHeading, kHeading);
  if (o.showExcursions) {
    writer.put(A, ++row, texts::kExcursionHeading, kBoldText);
    ++row;
    if (o.excursionsUpper) writer.put(A, row, texts::kUpperListName, kText);
    if (o.excursionsLower) writer.put(B, row, texts::kLowerListName, kText);
    writer.put(A, ++row, texts::minExcursionText(o.minExcursionMinutes), kText);
  }
  if (o.showHistogram) {
    writer.put(A, ++row, texts::kHistogramHeading, kBoldText);
    const bool pie = o.histogramChart == HistogramChart::Pie;
    // The four lines go to the rows under the heading, and adding 4 afterwards leaves `row` on the
    // last of them: a heading at row 20 puts the lines at 21 to 24 and leaves `row` at 24.
    writer.putColumn(A, row + 1,
                     {report::skipText(o), texts::chartTypeText(pie),
                      texts::chartValuesText(o.histogramValues == HistogramValues::Share),
                      texts::temperatureRangeText(o.rangeFrom, o.rangeTo)},
                     kText);
    row += 4;
  }
  // The graph's settings are echoed whether or not the graph is shown.
  writer.put(A, ++row, texts::kGraphHeading, kBoldText);
  writer.putColumn(A, row + 1, {texts::sampleStepText(o.sampleStep), printedWindowText(o)}, kText);
  row += 2;
}

}  // namespace

void writeTitleBlock(CalcSheetWriter& writer) {
  const ReportOptions& o = writer.options;
  writer.row = 0;
  if (!o.titleLine1.empty()) writer.put(A, 0, o.titleLine1, kTitleLine);
  // The first page header shares its rows with the title lines.
  writer.writePageHeader(0);
  if (!o.titleLine2.empty()) writer.put(A, 1, o.titleLine2, kTitleLine);
}

void writeSettingsSection(CalcSheetWriter& writer, const ConclusionContent& conclusion) {
  const ReportOptions& o = writer.options;
  const LoggerExport& logger = writer.logger;
  // Without the setup only the conclusion is written, and the label, status and settings blocks
  // below are skipped as well.
  if (!o.showSetup) return writeConclusionBlock(writer, conclusion);
  int& row = writer.row;
  // After the title block, which leaves `row` at 0, the heading lands on row 2, right below the
  // two title rows.
  row += 2;
  const int headingRow = row;
  writer.put(A, row, texts::kDeviceSetupHeading, kHeading);
  // A long model text makes the device line wider than the printed columns:
  // it is drawn smaller across A:F rather than cut at the print range.
  writer.put(A, ++row, logger.deviceLine, kDeviceLine);
  writer.merge(A, row, F, row);
  writeConclusionBlock(writer, conclusion);
  if (o.showLabel) {
    writer.bottomLine(A, F, headingRow);
    const std::vector<std::string> label = printedBlockLines(logger.labelLines);
    writer.put(A, ++row, labelHeading(label), kBoldText);
    ++row;
    writer.putColumn(A, row, label, kText);
    // `row` now stands one past the last label line, which the bottom line reaches as `row - 1`:
    // three lines put from row 10 leave `row` at 13 and draw the line under row 12.
    row += static_cast<int>(label.size());
    writer.bottomLine(A, F, row - 1);
  }
  if (o.showStatus) {
    ++row;
    const std::vector<std::string> status = printedBlockLines(logger.statusLines);
    writer.putColumn(A, row, status, kText);
    row += static_cast<int>(status.size());
  }
  if (o.showProtocolSettings) writeProtocolSettings(writer);
}

}  // namespace korvald::protocol::oo
