#include <string>

#include "protocol_oo/Sections.h"
#include "uOpenOffice/TOOChart.h"
#include "uOpenOffice/TOOChartParts.h"
#include "uOpenOffice/TOOCharts.h"

namespace korvald::protocol::oo {

namespace {

using report::ExcursionInterval;

const CellLook kText{.size = 10};
const CellLook kBoldText{.size = 10, .bold = true};
const CellLook kHeading{.size = 12, .bold = true};
const CellLook kTableHeading{.size = 8, .bold = true};
const CellLook kBordered{.size = 10, .bordered = true};
const CellLook kTableRow{.size = 10, .centred = true, .bordered = true};

// Colours as the program keeps them: red in the low byte.
constexpr uoo::TColor kRed = 0x0000FF;
constexpr uoo::TColor kBlue = 0xFF0000;

void writeTotals(CalcSheetWriter& writer, const ExcursionContent& content) {
  const report::ExcursionTotals& totals = content.totals;
  const LoggerExport& logger = writer.logger;
  int& row = writer.row;
  writer.put(A, row, texts::kTotalsHeading, kBoldText);
  writer.format(A, row, D, row, kBordered);
  writer.merge(A, row, D, row);
  const auto& up = totals.upperTotalTexts;
  const auto& low = totals.lowerTotalTexts;
  const auto& titles = texts::kTotalsColumnTitles;
  writer.putRow(A, ++row, {titles[0], titles[1], titles[2], titles[3]}, kBordered);
  writer.putRow(A, ++row, {texts::upperBoundTitle(logger.upperBoundText), up[0], up[1], up[2]},
                kBordered);
  writer.putRow(A, ++row, {texts::lowerBoundTitle(logger.lowerBoundText), low[0], low[1], low[2]},
                kBordered);
  // The totals count every recorded interval: say which the lists leave out.
  for (const std::string& note : content.totalsNotes()) writer.put(A, ++row, note, kText);
}

// The column headings of an interval table on the current row; they are
// repeated below every page header the table crosses.
void writeIntervalHeadings(CalcSheetWriter& writer) {
  const int row = writer.row;
  writer.put(A, row, texts::kIntervalTimeTitle, kBordered);
  writer.format(B, row, B, row, {.size = 0, .bordered = true});
  writer.merge(A, row, B, row);
  writer.put(C, row, texts::kIntervalDurationTitle, kBordered);
  writer.format(D, row, D, row, {.size = 0, .bordered = true});
  writer.merge(C, row, D, row);
}

// One interval table; true when it received a row.
bool writeIntervalTable(CalcSheetWriter& writer, const ExcursionContent& excursions,
                        std::string_view kind, const std::string& heading) {
  int& row = writer.row;
  // The title, the headings and the first row on one page.
  writer.keepTogether(3);
  row += 2;
  writer.put(A, row, heading, kTableHeading);
  writer.merge(A, row, D, row);
  ++row;
  writeIntervalHeadings(writer);
  bool written = false;
  for (size_t i = 0; i < excursions.intervals.size(); ++i) {
    if (excursions.intervals[i].kind != kind) continue;
    // Only before a row of this table: a page of headings alone prints
    // nothing.
    writer.checkPageBoundary([&] { writeIntervalHeadings(writer); });
    written = true;
    const auto& texts = excursions.rowTexts[i];
    writer.putRow(A, ++row, {texts[0], texts[1], texts[2], ""}, kTableRow);
    writer.merge(C, row, D, row);
  }
  return written;
}

// The chart's table on the chart-data sheet; returns its first data row.
int writeChartData(CalcSheetWriter& writer, const std::vector<ExcursionInterval>& intervals,
                   bool upper, bool lower) {
  int& dataRow = writer.dataRow;
  ++dataRow;
  // The series' names, which the chart's legend shows.
  if (upper && lower) {
    writer.putDataRow(
        A, dataRow, {texts::kExcursionStartTitle, texts::kUpperSeriesName, texts::kLowerSeriesName},
        {.size = 10});
  } else {
    writer.putDataRow(
        A, dataRow,
        {texts::kExcursionStartTitle, upper ? texts::kUpperSeriesName : texts::kLowerSeriesName},
        {.size = 10});
  }
  writer.formatData(A, dataRow, B, dataRow, {.size = 0, .bordered = true});
  const int first = dataRow + 1;
  if (intervals.empty()) return first;
  const bool both = upper && lower;
  // Only the kinds whose lists are shown, each in its own series: a bar of
  // the other kind would stand under the wrong name and colour.
  std::vector<const ExcursionInterval*> charted;
  for (const auto& interval : intervals) {
    const bool isUpper = interval.kind == report::kUpperKind;
    const bool isLower = interval.kind == report::kLowerKind;
    if ((isUpper && upper) || (isLower && lower)) charted.push_back(&interval);
  }
  if (charted.empty()) return first;
  uoo::TOpenCellArray block;
  for (const ExcursionInterval* interval : charted) {
    const double minutes = static_cast<double>(interval->minutes);
    if (!both) {
      block.push_back({interval->startText, minutes});
    } else if (interval->kind == report::kUpperKind) {
      block.push_back({interval->startText, minutes, std::string()});
    } else {
      block.push_back({interval->startText, std::string(), minutes});
    }
  }
  const int last = first + static_cast<int>(charted.size()) - 1;
  writer.chartDataSheet().GetCellRange(A, first, both ? C : B, last).AsArray(block);
  if (!both) {
    writer.formatData(A, first, B, last, kBordered);
  } else {
    writer.formatData(A, first, A, last, kBordered);
    for (size_t i = 0; i < charted.size(); ++i) {
      const int col = charted[i]->kind == report::kUpperKind ? B : C;
      const int at = first + static_cast<int>(i);
      writer.formatData(col, at, col, at, kBordered);
    }
  }
  dataRow = last;
  return first;
}

constexpr std::int32_t kTurnedLabels = 45;

void drawChart(CalcSheetWriter& writer, int anchor, int firstDataRow, bool upper, bool lower) {
  const uoo::TOpenRect cell = writer.cellBox(A, anchor);
  const uoo::TOpenRect box = uoo::MakeOpenRect(0, cell.Y, 5 * cell.Width, 18 * cell.Height);
  // From the names' row: each series is named, and the legend says which
  // bound a colour stands for.
  const auto data =
      uoo::MakeOpenRangeAddress(1, A, firstDataRow - 1, upper && lower ? C : B, writer.dataRow);
  uoo::TOOBarCharts& charts = writer.protocolSheet().BarCharts();
  // "Test" is the chart object's name inside the saved document, kept as every
  // protocol made so far carries it; no printed page shows it.
  charts.Append("Test", box, {data}, true, true);
  uoo::TOOBarChart& chart = charts.GetBarChartByName("Test");
  chart.HasMainTitle(true);
  chart.MainTitle().Text(texts::kExcursionChartTitle);
  chart.HasLegend(true);
  chart.XAxisTitle(texts::kExcursionTimeAxisTitle);
  chart.YAxisTitle(texts::kExcursionValueAxisTitle);
  // Dates close together would run into each other side by side.
  chart.XAxisLabelRotation(kTurnedLabels);
  if (upper && lower) {
    chart.GetDataRow(0).DataPoints().Fill().Color(kRed);
    chart.GetDataRow(1).DataPoints().Fill().Color(kBlue);
  } else {
    chart.GetDataRow(0).DataPoints().Fill().Color(upper ? kRed : kBlue);
  }
}

}  // namespace

bool writeExcursionSection(CalcSheetWriter& writer, const ExcursionContent& content) {
  const ReportOptions& o = writer.options;
  const LoggerExport& logger = writer.logger;
  int& row = writer.row;
  writer.startSection(excursionSectionRows(content, o));
  writer.put(A, ++row, texts::kExcursionHeading, kHeading);
  if (content.periodText) writer.put(A, ++row, *content.periodText, kText);

  bool drawn = false;
  if (o.showExcursions && !content.intervals.empty()) {
    const int anchor = row + 1;
    row += 20;  // the chart's 18 rows and one empty row
    writeTotals(writer, content);
    bool upper = false;
    bool lower = false;
    if (o.excursionsUpper) {
      upper = writeIntervalTable(writer, content, report::kUpperKind,
                                 texts::upperIntervalsHeading(logger.upperBoundText));
      if (!upper) writer.put(D, row + 1, texts::kNoExcursionsText, {.size = 0});
    }
    if (o.excursionsLower) {
      lower = writeIntervalTable(writer, content, report::kLowerKind,
                                 texts::lowerIntervalsHeading(logger.lowerBoundText));
      ++row;
      if (!lower) writer.put(D, row, texts::kNoExcursionsText, {.size = 0});
    }
    if (upper || lower) {
      const int first = writeChartData(writer, content.intervals, upper, lower);
      drawChart(writer, anchor, first, upper, lower);
      drawn = true;
    }
  } else {
    const auto& lines = content.summaryLines;
    writer.putColumn(A, row + 1, {lines.begin(), lines.end()}, kText);
    row += static_cast<int>(lines.size()) + 1;
  }
  writer.run.gauges.setStage(RunStage::Histogram);
  return drawn;
}

}  // namespace korvald::protocol::oo
