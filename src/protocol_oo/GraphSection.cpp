#include <algorithm>
#include <string>

#include "protocol/GraphLines.h"
#include "protocol_oo/Sections.h"
#include "report/SeriesBuilder.h"
#include "text/NumberText.h"
#include "uOpenOffice/TOOChart.h"
#include "uOpenOffice/TOOChartParts.h"
#include "uOpenOffice/TOOCharts.h"
#include "uOpenOffice/TOONumberFormats.h"

namespace korvald::protocol::oo {

namespace {

const CellLook kText{.size = 10};
const CellLook kHeading{.size = 12, .bold = true};
const CellLook kColumnTitle{.size = 10, .bold = true, .centred = true, .bordered = true};
const CellLook kDataTitle{.size = 10, .bold = true, .bordered = true};

// The chart data's times, which the time axis shows. (The office's built-in
// key 50 is the week of the year: the axis would read 46, 49, 52.)
constexpr const char* kDateTimeFormat = kAxisDateTimeFormat;
// The temperature axis, with the protocol's decimal comma.
constexpr const char* kTemperatureAxisFormat = "0,0";
// The number-format key of the table's cells.
constexpr int kTableFormat = 106;

// The graph's line carries no symbol at its samples.
constexpr std::int32_t kNoSymbol = -3;

// The excursion chart's colours, so that a bound reads the same on both, and
// the running mean kinetic temperature's dark green; the readings black.
constexpr uoo::TColor kUpperColour = 0x0000FF;  // red, in the program's order
constexpr uoo::TColor kLowerColour = 0xFF0000;  // blue
constexpr uoo::TColor kMktColour = 0x008000;
constexpr uoo::TColor kReadingsColour = 0x000000;
// Line widths in 1/100 mm; a bound's dashes 3 mm long, 2 mm apart.
constexpr std::int32_t kCurveWidth = 50;
constexpr std::int32_t kLimitWidth = 35;
constexpr uoo::TOpenLineDash kLimitDash{
    .Style = uoo::osdsRect, .Dashes = 1, .DashLen = 300, .Distance = 200};
// The chart draws a line across the empty cells of a series.
constexpr std::int32_t kContinueAcrossGaps = 2;

// The chart data's columns: times, readings, the running mean kinetic
// temperature when shown, then one per drawn bound, holding its value at the
// first and the last plotted time only.
struct GraphColumns {
  bool mkt = false;
  std::vector<LimitLine> limits;

  int limitColumn(size_t k) const { return (mkt ? C : B) + 1 + static_cast<int>(k); }
  int lastColumn() const { return limitColumn(limits.size()) - 1; }
  // The chart's series, from 0: readings, mean kinetic temperature, bounds.
  int limitSeries(size_t k) const { return (mkt ? 2 : 1) + static_cast<int>(k); }
};

// Rows of the chart data written per office call; the gauge moves between.
constexpr size_t kDataChunk = 1024;

// The first page of the graph holds three blocks of 35 rows, later pages
// three blocks of 57.
constexpr int kFirstBlockRows = 35;
constexpr int kBlockRows = 57;
constexpr int kBlocksPerPage = 3;

void writeChartData(CalcSheetWriter& writer, const GraphColumns& columns,
                    const report::GraphSeries& graph, int first) {
  const auto& samples = graph.windowSeries;
  ProgressGauges& gauges = writer.run.gauges;
  for (size_t start = 0; start < samples.size(); start += kDataChunk) {
    const size_t end = std::min(samples.size(), start + kDataChunk);
    uoo::TOpenCellArray block;
    block.reserve(end - start);
    for (size_t k = start; k < end; ++k) {
      const auto& sample = samples[k];
      const auto local = std::chrono::local_time<std::chrono::seconds>(
          std::chrono::duration_cast<std::chrono::seconds>(sample.time.time_since_epoch()));
      if (columns.mkt) {
        const std::string reading = readingPlotText(sample, report::kOpenOfficeGraph.plotDecimals);
        block.push_back({uoo::ToAutomationDate(local), text::readNumberText(reading),
                         text::readNumberText(sample.plotText)});
      } else {
        block.push_back({uoo::ToAutomationDate(local), text::readNumberText(sample.plotText)});
      }
    }
    const int top = first + static_cast<int>(start);
    const int bottom = first + static_cast<int>(end) - 1;
    writer.chartDataSheet().GetCellRange(A, top, columns.mkt ? C : B, bottom).AsArray(block);
    gauges.setRow(static_cast<int>(end));
  }
  const int last = first + static_cast<int>(samples.size()) - 1;
  if (!columns.limits.empty()) {
    uoo::TOpenCellArray bounds(1);
    for (const LimitLine& limit : columns.limits) bounds[0].push_back(limit.value);
    const int from = columns.limitColumn(0);
    for (int row : {first, last})
      writer.chartDataSheet().GetCellRange(from, row, columns.lastColumn(), row).AsArray(bounds);
  }
  const int dateTime = writer.OC.NumberFormats().Add(kDateTimeFormat);
  writer.formatData(A, first, A, last, {.size = 0}, dateTime);
  writer.dataRow = last;
}

// The printed table: every listed sample in blocks of a time and a value
// column, three blocks side by side per page.
void writeTable(CalcSheetWriter& writer, const GraphContent& content, int headingRow) {
  const report::GraphSeries& graph = content.series;
  const size_t total = graph.tableSize();
  const char* valueTitle = content.tableValueTitle();
  size_t placed = 0;
  int blockOnPage = 0;
  int blockRows = kFirstBlockRows;
  while (placed < total) {
    if (blockOnPage == kBlocksPerPage) {
      const int top = writer.pages.nextPageRow();
      writer.writeShortPageHeader(top);
      headingRow = top + 1;
      blockOnPage = 0;
    }
    if (placed >= kBlocksPerPage * kFirstBlockRows) blockRows = kBlockRows;
    const int col = 2 * blockOnPage;
    writer.putRow(col, headingRow, {texts::kTimeColumnTitle, valueTitle}, kColumnTitle);

    const size_t count = std::min(static_cast<size_t>(blockRows), total - placed);
    uoo::TOpenCellArray block;
    block.reserve(count);
    for (size_t i = 0; i < count; ++i) {
      PrintedRow row = content.printedRow(placed + i);
      block.push_back({std::move(row.timeText), std::move(row.valueText)});
    }
    const int first = headingRow + 1;
    const int last = first + static_cast<int>(count) - 1;
    writer.putBlock(col, first, block);
    const bool full = count == static_cast<size_t>(blockRows);
    writer.format(col, first, col + 1, last, {.size = 10, .centred = true, .bordered = true},
                  full ? kTableFormat : kKeepNumberFormat);
    writer.noteWritten(last);
    writer.row = last + 1;
    placed += count;
    ++blockOnPage;
  }
}

// A sample time as the office's date serial.
double automationDate(report::SampleTime time) {
  return uoo::ToAutomationDate(std::chrono::local_time<std::chrono::seconds>(
      std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch())));
}

// The line of series `series` (from 0). The office counts an XY chart's X
// values as its data row 0: series k is data row k + 1.
uoo::TOOBaseShLine& seriesLine(uoo::TOOLineChart& chart, int series) {
  return chart.GetDataRow(series + 1).DataPoints().Line();
}

void styleSeries(uoo::TOOLineChart& chart, int series, uoo::TColor colour, std::int32_t width) {
  uoo::TOOBaseShLine& line = seriesLine(chart, series);
  line.Color(colour);
  line.Width(width);
}

// The chart over the chart data from its headings, which name the series.
void drawChart(CalcSheetWriter& writer, int anchor, int headingRow, const GraphColumns& columns,
               const report::GraphSeries& graph) {
  const uoo::TOpenRect cell = writer.cellBox(A, anchor);
  const uoo::TOpenRect box = uoo::MakeOpenRect(0, cell.Y, 5 * cell.Width, 18 * cell.Height);
  const auto data =
      uoo::MakeOpenRangeAddress(1, A, headingRow, columns.lastColumn(), writer.dataRow);
  uoo::TOOLineCharts& charts = writer.protocolSheet().LineCharts();
  charts.Append("Test3", box, {data}, true, true);
  uoo::TOOLineChart& chart = charts.GetLineChartByName("Test3");
  chart.HasMainTitle(true);
  chart.MainTitle().Text(texts::kGraphHeading);
  // The legend names every line but the lone readings' curve.
  const bool legend = columns.lastColumn() > B;
  chart.HasLegend(legend);
  if (legend) chart.Legend().Alignment(uoo::olpBottom);
  chart.Percent(false);
  chart.Stacked(false);
  chart.ShowLines(true);
  chart.SymbolType(kNoSymbol);
  chart.XAxisLabelsBelow();
  chart.XAxisTitle(texts::kTimeAxisTitle);
  // Both curves are temperatures, the mean kinetic one included.
  chart.YAxisTitle(texts::graphValueAxisTitle(false));
  chart.YAxisNumberFormat(writer.OC.NumberFormats().Add(kTemperatureAxisFormat, "ru", "RU"));
  // The automatic date scale rounds out to whole days, leaving much of the
  // plot empty: the readings span the whole axis instead.
  const double first = automationDate(graph.windowSeries.front().time);
  const double last = automationDate(graph.windowSeries.back().time);
  if (first < last) chart.XAxisRange(first, last);

  styleSeries(chart, 0, kReadingsColour, kCurveWidth);
  if (columns.mkt) styleSeries(chart, 1, kMktColour, kCurveWidth);
  for (size_t k = 0; k < columns.limits.size(); ++k) {
    const bool upper = columns.limits[k].kind == BoundKind::Upper;
    styleSeries(chart, columns.limitSeries(k), upper ? kUpperColour : kLowerColour, kLimitWidth);
    uoo::TOOBaseShLine& line = seriesLine(chart, columns.limitSeries(k));
    line.Style(static_cast<std::int32_t>(uoo::oslsDash));
    line.Dash(kLimitDash);
  }
  chart.MissingValueTreatment(kContinueAcrossGaps);
}

}  // namespace

void writeGraphSection(CalcSheetWriter& writer, const GraphContent& content) {
  const report::GraphSeries& graph = content.series;
  ProgressGauges& gauges = writer.run.gauges;
  gauges.setStage(RunStage::Graph);
  writer.startSection(graphSectionRows(content));
  // The page header's first row, or where it would stand above the heading.
  const int first = writer.row - 1;
  writer.put(A, first + 2, texts::kGraphHeading, kHeading);
  // Beside the heading: the table's blocks are laid out from the rows below.
  if (content.periodText) writer.put(C, first + 2, *content.periodText, kText);
  const int anchor = first + 3;
  writer.put(A, first + 21, content.windowText, kText);
  writer.row = first + 21;
  gauges.setRowMaximum(static_cast<int>(writer.logger.sampleLines.size()));

  // The office's value axis is automatic: every bound is drawn.
  const GraphColumns columns{.mkt = graph.showMkt,
                             .limits = limitLines(writer.logger, std::nullopt)};
  // The headings above the chart data name the legend's lines.
  int& dataRow = writer.dataRow;
  dataRow += 2;
  writer.putData(A, dataRow, texts::kGraphHeading, kHeading);
  ++dataRow;
  const int headingRow = dataRow;
  std::vector<std::string> headings{texts::kTimeColumnTitle, kReadingsLineName};
  if (columns.mkt) headings.emplace_back(kMktLineName);
  for (const LimitLine& limit : columns.limits) headings.push_back(limit.name);
  writer.putDataRow(A, headingRow, headings, kDataTitle);
  const int firstDataRow = headingRow + 1;

  gauges.setStage(RunStage::SampleTable);
  gauges.setRowMaximum(static_cast<int>(graph.windowSeries.size()));
  if (!graph.windowSeries.empty()) writeChartData(writer, columns, graph, firstDataRow);

  writeTable(writer, content, first + 23);
  if (!graph.windowSeries.empty()) drawChart(writer, anchor, headingRow, columns, graph);
}

}  // namespace korvald::protocol::oo
