/*
 * Writes the histogram section: a heading and explanatory lines, a bin table on the protocol
 * sheet, the chart's source on the chart data sheet, and a pie or clustered column chart over that
 * source. writeHistogramSection walks the bins once and writes, for each, a protocol row through
 * writer.row and a data row through writer.dataRow, so both sheets hold the bins in the same
 * order. typedDuration retypes bin times "d:hh:mm" as total hours so Excel reads them as
 * durations; binMinutes and hourStep then choose a whole-hour step for the bar chart's value axis.
 * In share mode the values are percentages and the hour axis is left automatic.
 */
#include <algorithm>
#include <string>

#include "protocol_excel/Sections.h"
#include "report/Histogram.h"
#include "text/Cut.h"
#include "text/FixedText.h"

namespace korvald::protocol::excel_protocol {
namespace {

using report::HistogramBin;

// Writes the headings on the current row without moving the cursor: the bin title merged over A:B
// and the value title in C.
void writeBinHeadings(ExcelSheetWriter& writer) {
  excel::Worksheet& sheet = writer.protocolSheet();
  const int r = writer.row;
  writer.writeTextCell(A, r, texts::kBinColumnTitle, kBoldBoxed);
  writer.boxCells(sheet, cellAddress(B, r));
  sheet.Range(rangeAddress(A, r, B, r)).Merge(false);
  writer.writeTextCell(C, r, texts::histogramValueTitle(false), kBoldBoxed);
}

// A bin's time "d:hh:mm" as Excel reads a typed duration: total hours and
// minutes ("195:12"), so that the chart's bars stand in the right proportion.
std::string typedDuration(std::string_view timeText) {
  // Text with fewer than two colons is returned as it was. Example: "8:03:12" gives 8 days and 3
  // hours, so 8 × 24 + 3 = 195 and the result is "195:12".
  const size_t first = timeText.find(':');
  const size_t second = timeText.find(':', first + 1);
  if (first == std::string_view::npos || second == std::string_view::npos) {
    return std::string(timeText);
  }
  const long days = std::stol(std::string(timeText.substr(0, first)));
  const long hours = std::stol(std::string(timeText.substr(first + 1, second - first - 1)));
  return std::to_string(days * 24 + hours) + ":" + std::string(timeText.substr(second + 1));
}

// Minutes of a bin's time "d:hh:mm".
long binMinutes(std::string_view timeText) {
  // Goes through typedDuration, so "8:03:12" becomes "195:12" and 195 × 60 + 12 = 11712 minutes;
  // text with no colon counts as 0.
  const std::string hoursAndMinutes = typedDuration(timeText);
  const size_t colon = hoursAndMinutes.find(':');
  if (colon == std::string::npos) return 0;
  return std::stol(hoursAndMinutes.substr(0, colon)) * 60 +
         std::stol(hoursAndMinutes.substr(colon + 1));
}

// A step of whole hours giving at most ten intervals up to `longestMinutes`:
// labels of whole hours then fall on every tick.
long hourStep(long longestMinutes) {
  // Minutes are rounded up to whole hours, and the first step giving at most ten intervals wins.
  // Example: 11712 minutes round up to 196 hours; 10 × 12 = 120 is too few and 10 × 24 = 240 is
  // enough, so the step is 24. Past 7200 hours the step is the hours divided by ten, rounded up.
  static constexpr long kSteps[] = {1, 2, 3, 4, 6, 12, 24, 48, 72, 96, 120, 168, 336, 720};
  const long hours = (longestMinutes + 59) / 60;
  for (const long step : kSteps) {
    if (hours <= 10 * step) return step;
  }
  return (hours + 9) / 10;
}

// A share as the protocol prints it, "57,52 %", in the sheet's local codes.
constexpr const char* kShareFormat = "0,00 %";

std::string shareText(double share) { return text::fixedText(share, 8, 6, '.') + " %"; }

// Each slice is labelled with its bin's name, which holds its share in share
// mode ("4…5 °C — 57,52 %"), and with its time otherwise.
void formatPie(excel::Chart& chart, bool share) {
  excel::DataLabelsArguments labels;
  // In share mode the share is already in the bin's name, so only the label is shown; otherwise
  // ShowValue adds the bin's time to it.
  labels.Type = share ? excel::xlDataLabelsShowLabel : excel::xlDataLabelsShowLabelAndPercent;
  labels.LegendKey = false;
  labels.AutoText = true;
  labels.HasLeaderLines = true;
  labels.ShowSeriesName = false;
  labels.ShowCategoryName = true;
  labels.ShowValue = !share;
  labels.ShowPercentage = false;
  labels.ShowBubbleSize = false;
  labels.Separator = " — ";
  chart.ApplyDataLabels(labels);
  chart.Legend().Delete();
  excel::PlotArea area = chart.PlotArea();
  area.Left(11);
  area.Top(29);
  area.Width(290);
  area.Height(117);
  area.Width(368);
  area.Height(144);
  area.Width(339);
  area.Height(134);
  area.Left(27);
  area.Top(42);
}

void formatBars(excel::Chart& chart, const char* valueTitle, long hourStepOrZero) {
  chart.HasTitle(true);
  chart.ChartTitle().Characters().Text(texts::kHistogramHeading);
  excel::Axis category = chart.Axes(excel::xlCategory, excel::xlPrimary);
  category.HasTitle(true);
  category.AxisTitle().Characters().Text(texts::kBinAxisTitle);
  excel::Axis value = chart.Axes(excel::xlValue, excel::xlPrimary);
  value.HasTitle(true);
  value.AxisTitle().Characters().Text(valueTitle);
  // A positive step shows the value axis in whole hours from zero; Excel counts durations in days,
  // so a 24-hour step is a major unit of 1.
  if (hourStepOrZero > 0) {
    value.TickLabels().NumberFormat("[ч]");
    value.MinimumScaleIsAuto(false);
    value.MinimumScale(0);
    value.MajorUnit(hourStepOrZero / 24.0);
  }
  category.HasMajorGridlines(false);
  category.HasMinorGridlines(true);
  value.HasMajorGridlines(true);
  value.HasMinorGridlines(false);
  chart.PlotArea().Border().Weight(excel::xlHairline);
  chart.PlotArea().Border().LineStyle(excel::xlAutomatic);
  chart.Legend().Delete();
  chart.PlotArea().Interior().ColorIndex(excel::xlAutomatic);
}

}  // namespace

void writeHistogramSection(ExcelSheetWriter& writer,
                           const std::optional<HistogramContent>& histogram) {
  const ReportOptions& o = writer.options;
  const LoggerExport& loaded = writer.logger;
  // With no histogram, the section is a single row holding only the no-values line.
  if (!histogram) {
    writer.startSection(1);
    writer.writeTextCell(A, ++writer.row, texts::kNoValuesText, {.size = 11, .bold = true});
    return;
  }
  const report::HistogramSelection& selection = histogram->selection;
  const bool share = histogram->inShares();

  writer.startSection(histogramSectionRows(*histogram));
  writer.writeTextCell(A, ++writer.row, texts::kHistogramHeading, kHeading);
  writer.writeTextCell(A, ++writer.row, histogram->rangeText);
  // skipRow follows the last of the skip, skipped and period lines that are present, so the chart
  // is anchored below it.
  int skipRow = ++writer.row;
  writer.writeTextCell(A, skipRow, histogram->skipText);
  for (const auto& line : {histogram->skippedText, histogram->periodText}) {
    if (!line) continue;
    skipRow = ++writer.row;
    writer.writeTextCell(A, skipRow, *line);
  }
  // With no bins, the no-values line replaces the table and the chart, and the stage still moves
  // on to the chart.
  if (selection.bins.empty()) {
    writer.writeTextCell(A, ++writer.row, texts::kNoValuesText, {.size = 11, .bold = true});
    writer.run.gauges.setStage(RunStage::HistogramChart);
    return;
  }

  // The chart begins below the skip line, which it would hide, and ends
  // where the table begins.
  const int anchor = skipRow + 1;
  // The headings go on the row after the chart's space: placeChart gets kChartRows - 1 rows from
  // anchor = skipRow + 1, which ends just above this row.
  writer.row = skipRow + kChartRows;
  writeBinHeadings(writer);

  int& dataRow = writer.dataRow;
  dataRow += 2;
  writer.writeDataCell(A, dataRow, texts::kHistogramHeading, kHeading);
  ++dataRow;
  writer.writeDataCell(A, dataRow, texts::kBinColumnTitle, kBoldBoxed);
  writer.writeDataCell(B, dataRow, histogram->valueTitle(), kBoldBoxed);
  // The chart range starts here, so the data sheet's heading row stays out of it.
  const int firstDataRow = dataRow + 1;
  const bool pie = o.histogramChart == HistogramChart::Pie;

  // Decided once, from the length of the first histogram row: past 55 characters, time values get
  // an hours-minutes-seconds format.
  const bool longRows =
      !loaded.histogramRows.empty() && text::length(loaded.histogramRows.front()) > 55;
  const CellLook centred{.size = 10, .centred = true, .bordered = true};
  excel::Worksheet& data = writer.chartDataSheet();
  writer.run.gauges.setRowMaximum(static_cast<int>(selection.bins.size()));
  for (size_t i = 0; i < selection.bins.size(); ++i) {
    const HistogramBin& bin = selection.bins[i];
    writer.run.gauges.setRow(static_cast<int>(i));
    // At a new page, the headings are repeated before that page's first bin row.
    if (writer.checkPageBoundary()) {
      ++writer.row;
      writeBinHeadings(writer);
    }
    const int r = ++writer.row;
    writer.writeTextCell(A, r, bin.lowText, centred);
    writer.writeTextCell(B, r, bin.highText, centred);
    writer.writeTextCell(C, r, bin.timeText, centred);

    const int d = ++dataRow;
    // The category is the pie label in pie mode, otherwise the bin's low edge followed by " °C".
    writer.writeDataCell(A, d, pie ? pieLabel(bin, share) : bin.lowText + " °C", centred);
    excel::Range value = data.Range(cellAddress(B, d));
    if (share) {
      value.FormulaR1C1Local(shareText(bin.share));
      // Read as the protocol writes a share: two decimals, a blank before %.
      value.NumberFormat(kShareFormat);
    } else {
      value.Value2(typedDuration(bin.timeText));
    }
    value.Font().Size(10);
    value.Borders().LineStyle(excel::xlContinuous);
    value.HorizontalAlignment(excel::xlCenter);
    if (!share && longRows) value.NumberFormat("[ч]:мм:сс");
  }
  writer.run.gauges.setStage(RunStage::HistogramChart);

  excel::Chart& chart =
      writer.placeChart("Отчет 2", pie ? excel::xl3DPieExploded : excel::xlColumnClustered,
                        rangeAddress(A, firstDataRow, B, dataRow), anchor, 374, kChartRows - 1);
  if (pie) {
    formatPie(chart, share);
  } else {
    // In time mode the bars get an hour step taken from the longest bin; in share mode 0 leaves
    // the value axis automatic.
    long longest = 0;
    if (!share) {
      for (const HistogramBin& bin : selection.bins)
        longest = std::max(longest, binMinutes(bin.timeText));
    }
    formatBars(chart, histogram->axisTitle(), share ? 0 : hourStep(longest));
  }
}

}  // namespace korvald::protocol::excel_protocol
