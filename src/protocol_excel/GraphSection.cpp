#include <chrono>
#include <cstdio>
#include <string>

#include "protocol/GraphLines.h"
#include "protocol_excel/SampleTable.h"
#include "protocol_excel/Sections.h"
#include "report/ChartOptions.h"
#include "report/SampleSeries.h"
#include "report/SeriesBuilder.h"

namespace korvald::protocol::excel_protocol {
namespace {

// "dd.mm.yyyy hh:mm:ss", the short date and long time that Excel reads back
// as a date-time.
std::string dateTimeText(report::SampleTime time) {
  using namespace std::chrono;
  const sys_days day = floor<days>(time);
  const year_month_day date{day};
  const hh_mm_ss clock{time - day};
  char text[32];
  std::snprintf(text, sizeof text, "%02u.%02u.%04d %02d:%02d:00", static_cast<unsigned>(date.day()),
                static_cast<unsigned>(date.month()), static_cast<int>(date.year()),
                static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()));
  return text;
}

int markerStyle(int marker) {
  static constexpr int kStyles[] = {
      excel::xlMarkerStyleSquare, excel::xlMarkerStyleDiamond, excel::xlMarkerStyleTriangle,
      excel::xlMarkerStyleX,      excel::xlMarkerStyleStar,    excel::xlMarkerStyleDot,
      excel::xlMarkerStyleDash,   excel::xlMarkerStyleCircle,  excel::xlMarkerStylePlus};
  return kStyles[marker];
}

// The excursion chart's colours, so that a bound reads the same on both.
constexpr long kUpperColour = 255;       // red
constexpr long kLowerColour = 15773696;  // red 0, green 176, blue 240
// The running mean kinetic temperature beside the readings: dark green.
constexpr long kMktColour = 0x008000;

// The chart data's columns: times, readings, the running mean kinetic
// temperature when shown, then one per drawn bound. The bounds' columns hold
// their value at the first and the last plotted time only; the chart draws
// the line across the empty cells between.
struct GraphColumns {
  bool mkt = false;
  std::vector<LimitLine> limits;

  int mktIndex() const { return 2; }
  int limitIndex(size_t k) const { return (mkt ? 3 : 2) + static_cast<int>(k); }
  int lastIndex() const { return limitIndex(limits.size()) - 1; }
};

// A sample time as the spreadsheet's date serial: days since 30.12.1899.
double dateSerial(report::SampleTime time) {
  constexpr double kUnixEpochSerial = 25569;
  return kUnixEpochSerial + time.time_since_epoch().count() / (24.0 * 60);
}

bool hasMarker(const ChartOptions& look) {
  return look.marker >= 0 && look.marker < ChartOptions::kNoMarker;
}

// Fixed bounds only as the chart dialog accepts them: both given and the
// minimum below the maximum; anything else leaves the scale automatic.
bool fixedBounds(const ChartOptions& look) {
  return look.axisMin != ChartOptions::kAutomatic && look.axisMax != ChartOptions::kAutomatic &&
         look.axisMin < look.axisMax;
}

void formatLimitSeries(excel::Series series, const LimitLine& limit) {
  series.Border().Color(limit.kind == BoundKind::Upper ? kUpperColour : kLowerColour);
  series.Border().Weight(excel::xlThin);
  series.Border().LineStyle(excel::xlDash);
  series.MarkerStyle(excel::xlMarkerStyleNone);
}

void formatGraph(excel::Chart& chart, const ChartOptions& look, const GraphColumns& columns,
                 const report::GraphSeries& graph) {
  chart.HasTitle(false);
  excel::Axis time = chart.Axes(excel::xlCategory);
  // The automatic scale rounds out to whole days and weeks, leaving up to a
  // third of the plot empty: the readings span the whole axis instead.
  const double firstTime = dateSerial(graph.windowSeries.front().time);
  const double lastTime = dateSerial(graph.windowSeries.back().time);
  if (firstTime < lastTime) {
    time.MinimumScaleIsAuto(false);
    time.MaximumScaleIsAuto(false);
    time.MinimumScale(firstTime);
    time.MaximumScale(lastTime);
  }
  time.HasTitle(true);
  if (look.timeMajorUnit != ChartOptions::kAutomatic && look.timeMajorUnit > 0) {
    time.MajorUnit(look.timeMajorUnit);
  }
  time.AxisTitle().Characters().Text(texts::kTimeAxisTitle);
  time.TickLabelPosition(excel::xlTickLabelPositionLow);
  time.TickLabels().NumberFormat("ДД.ММ.ГГГГ чч:мм");

  excel::Axis value = chart.Axes(excel::xlValue);
  if (fixedBounds(look)) {
    value.MinimumScaleIsAuto(false);
    value.MaximumScaleIsAuto(false);
    value.MinimumScale(look.axisMin);
    value.MaximumScale(look.axisMax);
  } else {
    value.MinimumScaleIsAuto(true);
    value.MaximumScaleIsAuto(true);
  }
  if (look.tempMajorUnit > 0) {
    value.MajorUnit(look.tempMajorUnit);
  } else {
    value.MajorUnitIsAuto(true);
  }
  // The time axis runs along the bottom of the plot, not along zero, which
  // is its top edge when every reading is below it.
  value.Crosses(excel::xlMinimum);
  value.HasTitle(true);
  // Both curves are temperatures, the mean kinetic one included.
  value.AxisTitle().Characters().Text(texts::graphValueAxisTitle(false));
  value.TickLabels().NumberFormat("0,0");

  excel::Series series = chart.SeriesCollection(1);
  const long colour = look.lineColor == ChartOptions::kNoColor ? 0 : look.lineColor;
  series.Border().Color(colour);
  series.Border().Weight(excel::xlMedium);
  if (hasMarker(look)) {
    series.MarkerForegroundColor(colour);
    series.MarkerBackgroundColor(colour);
    series.MarkerStyle(markerStyle(look.marker));
    series.MarkerSize(5);
  }
  if (columns.mkt) {
    excel::Series mkt = chart.SeriesCollection(columns.mktIndex());
    mkt.Border().Color(kMktColour);
    mkt.Border().Weight(excel::xlMedium);
    mkt.MarkerStyle(excel::xlMarkerStyleNone);
  }
  for (size_t k = 0; k < columns.limits.size(); ++k)
    formatLimitSeries(chart.SeriesCollection(columns.limitIndex(k)), columns.limits[k]);
  // A bound's line spans the empty cells between its two values.
  chart.DisplayBlanksAs(excel::xlInterpolated);
  value.HasMajorGridlines(false);
  value.HasMinorGridlines(true);
  // The legend names every line but the lone readings' curve.
  if (columns.lastIndex() > 1)
    chart.Legend().Position(excel::xlLegendPositionBottom);
  else
    chart.Legend().Delete();
  chart.PlotArea().Border().Weight(excel::xlHairline);
  chart.PlotArea().Border().LineStyle(excel::xlAutomatic);
  chart.PlotArea().Interior().ColorIndex(excel::xlAutomatic);
}

// Times and plotted values of every sample, one call per column; each
// bound's value at the first and the last time.
void writeGraphData(ExcelSheetWriter& writer, const GraphColumns& columns,
                    const report::GraphSeries& graph, int firstRow) {
  const size_t n = graph.windowSeries.size();
  const int last = firstRow + static_cast<int>(n) - 1;
  excel::Worksheet& data = writer.chartDataSheet();
  excel::TextBlock block(n, std::vector<std::string>(1));
  for (size_t i = 0; i < n; ++i) block[i][0] = dateTimeText(graph.windowSeries[i].time);
  excel::Range times = data.Range(cellAddress(A, firstRow), cellAddress(A, last));
  times.FormulaR1C1Local(block);
  times.Borders().LineStyle(excel::xlContinuous);
  for (size_t i = 0; i < n; ++i) {
    const report::WindowSample& sample = graph.windowSeries[i];
    block[i][0] =
        columns.mkt ? readingPlotText(sample, report::kExcelGraph.plotDecimals) : sample.plotText;
  }
  data.Range(cellAddress(B, firstRow), cellAddress(B, last)).Value(block);
  if (columns.mkt) {
    for (size_t i = 0; i < n; ++i) block[i][0] = graph.windowSeries[i].plotText;
    data.Range(cellAddress(C, firstRow), cellAddress(C, last)).Value(block);
  }
  for (size_t k = 0; k < columns.limits.size(); ++k) {
    const int column = columns.limitIndex(k);
    const std::string value =
        report::plainPlotText(columns.limits[k].value, report::kExcelGraph.plotDecimals);
    for (int row : {firstRow, last}) data.Range(cellAddress(column, row)).Value(value);
  }
  data.Range(rangeAddress(A, firstRow, columns.lastIndex(), last))
      .Borders()
      .LineStyle(excel::xlContinuous);
}

// The fixed ends of the value axis, as formatGraph sets them.
ValueAxisRange valueAxisRange(const ChartOptions& look) {
  if (!fixedBounds(look)) return std::nullopt;
  return std::pair{look.axisMin, look.axisMax};
}

}  // namespace

void writeGraphSection(ExcelSheetWriter& writer, const GraphContent& content) {
  const ReportOptions& o = writer.options;
  ProgressGauges& gauges = writer.run.gauges;
  gauges.setStage(RunStage::Graph);
  writer.startSection(graphSectionRows(content));
  writer.writeTextCell(A, ++writer.row, texts::kGraphHeading, kHeading);
  // Beside the heading: the table's blocks are laid out from the rows below.
  if (content.periodText) writer.writeTextCell(C, writer.row, *content.periodText);
  const int anchor = ++writer.row;
  writer.row += kChartRows;
  writer.writeTextCell(A, writer.row, content.windowText);
  ++writer.row;
  gauges.setRowMaximum(static_cast<int>(writer.logger.sampleLines.size()));

  const ChartOptions& look = writer.run.chart;
  const report::GraphSeries& graph = content.series;
  const GraphColumns columns{.mkt = o.showMkt,
                             .limits = limitLines(writer.logger, valueAxisRange(look))};

  // The headings above the chart data name the legend's lines.
  int& dataRow = writer.dataRow;
  dataRow += 2;
  writer.writeDataCell(A, dataRow, texts::kGraphHeading, kHeading);
  ++dataRow;
  const int headingRow = dataRow;
  writer.writeDataCell(A, headingRow, texts::kTimeColumnTitle, kBoldBoxed);
  writer.writeDataCell(B, headingRow, kReadingsLineName, kBoldBoxed);
  if (columns.mkt) writer.writeDataCell(C, headingRow, kMktLineName, kBoldBoxed);
  for (size_t k = 0; k < columns.limits.size(); ++k) {
    writer.writeDataCell(columns.limitIndex(k), headingRow, columns.limits[k].name, kBoldBoxed);
  }
  const int firstRow = headingRow + 1;

  const size_t n = graph.windowSeries.size();
  if (n > 0) {
    writeGraphData(writer, columns, graph, firstRow);
    dataRow = firstRow + static_cast<int>(n);
  }
  gauges.setStage(RunStage::SampleTable);

  writeSampleTable(writer, content);

  if (n == 0) {
    // No sample in the window: nothing to plot.
    writer.writeTextCell(A, anchor, texts::kNoValuesText, {.size = 11, .bold = true});
    return;
  }
  // Straight segments: a smoothed curve overshoots the readings and shows
  // temperatures that were never recorded.
  const int chartType =
      hasMarker(look) ? excel::xlXYScatterLines : excel::xlXYScatterLinesNoMarkers;
  excel::Chart& chart = writer.placeChart(
      "Отчет 1", chartType,
      rangeAddress(A, headingRow, columns.lastIndex(), firstRow + static_cast<int>(n) - 1), anchor,
      430, kChartRows, [&](excel::Chart& placed) {
        if (look.gridLines == "true") {
          placed.Axes(excel::xlCategory, excel::xlPrimary).HasMajorGridlines(true);
          placed.Axes(excel::xlCategory, excel::xlPrimary).HasMinorGridlines(true);
        }
      });
  formatGraph(chart, look, columns, graph);
}

}  // namespace korvald::protocol::excel_protocol
