/*
 * Writes the protocol sheet's opening rows. writeTitleBlock resets both row cursors and fills the
 * two title rows with the titles, serial, page text and model. writeSetupBlock then moves
 * writer.row down through the setup heading, the device line, the conclusion, the label, the
 * status and the settings. Each block writes from writer.row onward and moves it down, so the
 * order of the calls fixes the layout.
 */
#include "protocol_excel/ConclusionSections.h"
#include "protocol_excel/Sections.h"
#include "report/Histogram.h"

namespace korvald::protocol::excel_protocol {

void writeTitleBlock(ExcelSheetWriter& writer) {
  writer.row = 1;
  writer.dataRow = 1;
  // A width set over row 1's cells A to F applies to those whole columns, on each sheet.
  writer.protocolSheet().Range("A1:F1").ColumnWidth(13.57);
  writer.chartDataSheet().Range("A1:F1").ColumnWidth(15);

  const CellLook title{.size = 13, .bold = true, .font = kProtocolFont};
  if (!writer.options.titleLine1.empty())
    writer.writeTextCell(A, 1, writer.options.titleLine1, title);
  writer.writeTextCell(E, 1, texts::serialText(writer.logger.deviceSerial),
                       {.size = 8, .centred = true, .font = kNarrowFont, .shrinkToFit = true});
  // The page text is built from what pages.addPage returns for row 1, the same call other page
  // headers make for their own row.
  writer.writeTextCell(F, 1, texts::pageText(writer.pages.addPage(1)),
                       {.size = 8, .centred = true, .shrinkToFit = true});
  writer.row = 2;
  if (!writer.options.titleLine2.empty())
    writer.writeTextCell(A, 2, writer.options.titleLine2, title);
  writer.writeTextCell(E, 2, writer.logger.deviceModel,
                       {.size = 10, .centred = true, .shrinkToFit = true});
}

namespace {

const CellLook kDeviceLine{.size = 10, .shrinkToFit = true};

void writeProtocolSettings(ExcelSheetWriter& writer) {
  const ReportOptions& o = writer.options;
  // row is a reference, so every ++row here moves writer.row itself.
  int& row = writer.row;
  writer.writeTextCell(A, ++row, texts::kProtocolSettingsHeading, kHeading);
  if (o.showExcursions) {
    writer.writeTextCell(A, ++row, texts::kExcursionHeading, kBold);
    // The upper and lower list names share one row, in A and B; the row is taken even when neither
    // list is chosen.
    ++row;
    if (o.excursionsUpper) writer.writeTextCell(A, row, texts::kUpperListName);
    if (o.excursionsLower) writer.writeTextCell(B, row, texts::kLowerListName);
    writer.writeTextCell(A, ++row, texts::minExcursionText(o.minExcursionMinutes));
  }
  if (o.showHistogram) {
    const bool pie = o.histogramChart == HistogramChart::Pie;
    const bool share = o.histogramValues == HistogramValues::Share;
    writer.writeTextCell(A, ++row, texts::kHistogramHeading, kBold);
    writer.writeTextCell(A, ++row, report::skipText(o));
    writer.writeTextCell(A, ++row, texts::chartTypeText(pie));
    writer.writeTextCell(A, ++row, texts::chartValuesText(share));
    writer.writeTextCell(A, ++row, texts::temperatureRangeText(o.rangeFrom, o.rangeTo));
  }
  // The graph lines are written whatever the options, after the optional excursion and histogram
  // groups.
  writer.writeTextCell(A, ++row, texts::kGraphHeading, kBold);
  writer.writeTextCell(A, ++row, texts::sampleStepText(o.sampleStep));
  writer.writeTextCell(A, ++row, printedWindowText(o));
}

}  // namespace

void writeSetupBlock(ExcelSheetWriter& writer, const ConclusionContent& conclusion) {
  const ReportOptions& o = writer.options;
  const LoggerExport& loaded = writer.logger;
  // Without the setup block only the conclusion is written: label, status and settings are skipped
  // too, as they come after this return.
  if (!o.showSetup) return writeConclusionBlock(writer, conclusion);
  // A reference, so writeConclusionBlock below continues from the device line's row.
  int& row = writer.row;
  row += 2;
  writer.writeTextCell(A, row, texts::kDeviceSetupHeading, kHeading);
  // A long model text makes the device line wider than the printed columns:
  // it is drawn smaller across A:F rather than cut at the print range.
  ++row;
  writer.protocolSheet().Range(rangeAddress(A, row, F, row)).Merge(false);
  writer.writeTextCell(A, row, loaded.deviceLine, kDeviceLine);
  writeConclusionBlock(writer, conclusion);
  if (o.showLabel) {
    // ruleUnder is called once before the label heading and once after the lines, when row is one
    // past the last label line.
    writer.ruleUnder(row);
    const std::vector<std::string> label = printedBlockLines(loaded.labelLines);
    writer.writeTextCell(A, ++row, labelHeading(label), kBold);
    ++row;
    // row++ leaves row one past the last line written; the status lines below end the same way.
    for (const std::string& line : label) writer.writeTextCell(A, row++, line);
    writer.ruleUnder(row);
  }
  if (o.showStatus) {
    ++row;
    for (const std::string& line : printedBlockLines(loaded.statusLines))
      writer.writeTextCell(A, row++, line);
  }
  // writeProtocolSettings begins with ++row, so after the status lines one row stays empty above
  // the settings heading.
  if (o.showProtocolSettings) writeProtocolSettings(writer);
}

}  // namespace korvald::protocol::excel_protocol
