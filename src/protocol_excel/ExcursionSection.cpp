/*
 * Writes the excursion section of the protocol sheet: a heading, an optional period line, a totals
 * table, one interval table per enabled bound and a clustered column chart of interval minutes.
 * writeExcursionSection sets the order of all this. writeIntervalTable fills the protocol sheet
 * row by row through writer.row, while writeChartData lays the chart's source rows on the chart
 * data sheet through writer.dataRow. The chart is placed only after the tables, because its series
 * depend on which tables printed a row, and formatExcursionChart numbers those series in the
 * column order writeChartData chose.
 */
#include <string>

#include "protocol_excel/Sections.h"
#include "report/Excursions.h"

namespace korvald::protocol::excel_protocol {
namespace {

using report::ExcursionInterval;

// Excel colour values, with red in the lowest byte.
constexpr long kUpperColour = 255;       // red
constexpr long kLowerColour = 15773696;  // red 0, green 176, blue 240
// Degrees by which the category axis's time labels are turned.
constexpr int kTurnedLabels = 45;

// Writes the two boxed heading cells on the current row without moving the cursor: start time
// merged over A:B and duration merged over C:D, so each heading spans the same columns as the rows
// below it.
void writeIntervalHeadings(ExcelSheetWriter& writer) {
  excel::Worksheet& sheet = writer.protocolSheet();
  const int r = writer.row;
  writer.writeTextCell(A, r, texts::kIntervalTimeTitle, kBoxed);
  writer.boxCells(sheet, cellAddress(B, r));
  sheet.Range(rangeAddress(A, r, B, r)).Merge(false);
  writer.writeTextCell(C, r, texts::kIntervalDurationTitle, kBoxed);
  writer.boxCells(sheet, cellAddress(D, r));
  sheet.Range(rangeAddress(C, r, D, r)).Merge(false);
}

// One interval table; true when it printed a row.
bool writeIntervalTable(ExcelSheetWriter& writer, const ExcursionContent& excursions,
                        const std::string& title, std::string_view kind) {
  excel::Worksheet& sheet = writer.protocolSheet();
  // The title, the headings and the first row on one page.
  writer.keepTogether(3);
  writer.row += 2;
  writer.writeTextCell(A, writer.row, title, kBold);
  ++writer.row;
  writeIntervalHeadings(writer);
  bool tableEmpty = true;
  const CellLook rowLook{.size = 10, .centred = true, .bordered = true};
  // Walks every interval but keeps only this table's kind; rowTexts is read at the same index, so
  // it must hold one entry per interval.
  for (size_t i = 0; i < excursions.intervals.size(); ++i) {
    if (excursions.intervals[i].kind != kind) continue;
    // Only before a row of this table: a page of headings alone prints
    // nothing.
    if (writer.checkPageBoundary()) {
      ++writer.row;
      writeIntervalHeadings(writer);
    }
    const auto& texts = excursions.rowTexts[i];
    // Start and end go in A and B; the duration in C is merged over C:D and centred, so it sits
    // under its merged heading.
    const int r = ++writer.row;
    writer.writeTextCell(A, r, texts[0], rowLook);
    writer.writeTextCell(B, r, texts[1], rowLook);
    writer.writeTextCell(C, r, texts[2], kBoxed);
    writer.boxCells(sheet, cellAddress(D, r));
    excel::Range duration = sheet.Range(rangeAddress(C, r, D, r));
    duration.Merge(false);
    duration.HorizontalAlignment(excel::xlCenter);
    tableEmpty = false;
  }
  // Below the headings, where the merged heading cell cannot hide it.
  if (tableEmpty) writer.writeTextCell(D, ++writer.row, texts::kNoExcursionsText);
  // An empty table still leaves its title, its headings and the no-excursions line; the caller
  // uses false to leave that bound out of the chart.
  return !tableEmpty;
}

// Lays the chart's source on the chart data sheet: a heading row, then one row per interval of the
// printed kinds, and hands back the first and last data rows for the chart range. With both kinds,
// each row puts its minutes in B (upper) or C (lower) and leaves the other cell blank, so the two
// series never share a row. With one kind, only its intervals are written, always into B. Any
// interval whose kind is not upper counts as lower here.
void writeChartData(ExcelSheetWriter& writer, const std::vector<ExcursionInterval>& intervals,
                    bool upper, bool lower, int& firstRow, int& lastRow) {
  int& r = writer.dataRow;
  ++r;
  writer.writeDataCell(A, r, texts::kExcursionStartTitle, kBoxed);
  writer.writeDataCell(B, r, texts::kUpperMinutesTitle, kBoxed);
  writer.writeDataCell(C, r, texts::kLowerMinutesTitle, kBoxed);
  firstRow = r + 1;
  for (const ExcursionInterval& interval : intervals) {
    const bool isUpper = interval.kind == report::kUpperKind;
    // Minutes are typed in as numbers, so the chart plots them.
    const std::string minutes = std::to_string(interval.minutes);
    if (upper && lower) {
      ++r;
      writer.writeDataCell(A, r, interval.startText, kBoxed);
      writer.writeDataCell(isUpper ? B : C, r, minutes, kBoxed);
    } else if (isUpper == upper) {
      ++r;
      writer.writeDataCell(A, r, interval.startText, kBoxed);
      writer.writeDataCell(B, r, minutes, kBoxed);
    }
  }
  lastRow = r;
}

// The upper series is 1 when its table printed; the lower series is then 2, else 1, matching the B
// and C columns that writeChartData filled.
void formatExcursionChart(excel::Chart& chart, bool upper, bool lower) {
  chart.HasTitle(true);
  chart.ChartTitle().Characters().Text(texts::kExcursionChartTitle);
  excel::Axis category = chart.Axes(excel::xlCategory, excel::xlPrimary);
  category.HasTitle(true);
  category.AxisTitle().Characters().Text(texts::kExcursionTimeAxisTitle);
  // Dates close together would run into each other side by side.
  category.TickLabels().Orientation(kTurnedLabels);
  excel::Axis value = chart.Axes(excel::xlValue, excel::xlPrimary);
  value.HasTitle(true);
  value.AxisTitle().Characters().Text(texts::kExcursionValueAxisTitle);
  category.HasMajorGridlines(false);
  category.HasMinorGridlines(true);
  value.HasMajorGridlines(true);
  value.HasMinorGridlines(false);
  if (upper) {
    chart.SeriesCollection(1).Name(texts::kUpperSeriesName);
    chart.SeriesCollection(1).Interior().Color(kUpperColour);
  }
  if (lower) {
    const int index = upper ? 2 : 1;
    chart.SeriesCollection(index).Name(texts::kLowerSeriesName);
    chart.SeriesCollection(index).Interior().Color(kLowerColour);
  }
  chart.PlotArea().Border().Weight(excel::xlHairline);
  chart.PlotArea().Border().LineStyle(excel::xlAutomatic);
  chart.PlotArea().Interior().ColorIndex(excel::xlAutomatic);
}

}  // namespace

void writeExcursionSection(ExcelSheetWriter& writer, const ExcursionContent& excursions) {
  const ReportOptions& o = writer.options;
  const LoggerExport& loaded = writer.logger;
  const std::vector<ExcursionInterval>& intervals = excursions.intervals;
  const report::ExcursionTotals& totals = excursions.totals;
  writer.startSection(excursionSectionRows(excursions, o));

  // heading ends on the last line above the chart, which is the period line when there is one.
  int heading = ++writer.row;
  writer.writeTextCell(A, heading, texts::kExcursionHeading, kHeading);
  // The chart and tables follow the period line as they follow the heading.
  if (excursions.periodText) {
    heading = ++writer.row;
    writer.writeTextCell(A, heading, *excursions.periodText);
  }
  // With the lists turned off, or with no interval at all, only the summary lines are written: no
  // totals, tables or chart.
  if (!o.showExcursions || intervals.empty()) {
    for (const std::string& line : excursions.summaryLines) {
      writer.writeTextCell(A, ++writer.row, line);
    }
    ++writer.row;
    return;
  }

  // The chart is anchored just below the heading, and the cursor skips the kChartRows it covers,
  // so the totals start under it.
  const int anchor = heading + 1;
  writer.row = heading + kChartRows + 1;
  writer.writeTextCell(A, writer.row, texts::kTotalsHeading, kBold);
  // Three rows of four columns, A to D: the titles, then the upper bound's totals, then the lower
  // bound's totals.
  const std::array<std::array<std::string, 4>, 3> table{{
      {texts::kTotalsColumnTitles[0], texts::kTotalsColumnTitles[1], texts::kTotalsColumnTitles[2],
       texts::kTotalsColumnTitles[3]},
      {texts::upperBoundTitle(loaded.upperBoundText), totals.upperTotalTexts[0],
       totals.upperTotalTexts[1], totals.upperTotalTexts[2]},
      {texts::lowerBoundTitle(loaded.lowerBoundText), totals.lowerTotalTexts[0],
       totals.lowerTotalTexts[1], totals.lowerTotalTexts[2]},
  }};
  for (const auto& line : table) {
    ++writer.row;
    for (size_t c = 0; c < line.size(); ++c)
      writer.writeTextCell(A + static_cast<int>(c), writer.row, line[c], kBoxed);
  }
  // The totals read as numbers; shown with their one decimal ("2,0", not
  // "2"), as the texts are written and as the other generator shows them.
  writer.protocolSheet()
      .Range(cellAddress(B, writer.row - 1), cellAddress(D, writer.row))
      .NumberFormat(localDecimalFormat(1));
  // The totals count every recorded interval: say which the lists leave out.
  for (const std::string& note : excursions.totalsNotes())
    writer.writeTextCell(A, ++writer.row, note);

  bool upperPrinted = false;
  bool lowerPrinted = false;
  if (o.excursionsUpper) {
    upperPrinted =
        writeIntervalTable(writer, excursions, texts::upperIntervalsHeading(loaded.upperBoundText),
                           report::kUpperKind);
  }
  if (o.excursionsLower) {
    lowerPrinted =
        writeIntervalTable(writer, excursions, texts::lowerIntervalsHeading(loaded.lowerBoundText),
                           report::kLowerKind);
  }
  // Neither table printed a row, so no chart data is written and no chart is placed.
  if (!upperPrinted && !lowerPrinted) return;

  int firstRow = 0;
  int lastRow = 0;
  writeChartData(writer, intervals, upperPrinted, lowerPrinted, firstRow, lastRow);
  // The range spans A to C with both series and A to B with one, starting at firstRow so the
  // data's heading row stays out of it.
  const int last = (upperPrinted && lowerPrinted) ? C : B;
  excel::Chart& chart = writer.placeChart("Отчет 1", excel::xlColumnClustered,
                                          rangeAddress(A, firstRow, last, lastRow), anchor, 374);
  formatExcursionChart(chart, upperPrinted, lowerPrinted);
}

}  // namespace korvald::protocol::excel_protocol
