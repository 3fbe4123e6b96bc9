#include <string>

#include "protocol_oo/Sections.h"
#include "text/NumberText.h"
#include "uOpenOffice/TOOChart.h"
#include "uOpenOffice/TOOChartParts.h"
#include "uOpenOffice/TOOCharts.h"
#include "uOpenOffice/TOONumberFormats.h"

namespace korvald::protocol::oo {

namespace {

// Put in front of a time text, then replaced by nothing: the office reads the
// cell again as if the time had been typed in, and keeps a time value.
constexpr const char* kTimeMarker = "qscfthnmkolgfsdfcv";
constexpr const char* kDurationFormat = "[HH]:MM";
// The chart's value axis counts whole hours, as its title says; its zero is
// "0", not "00".
constexpr const char* kAxisHoursFormat = "[H]";
// A share in the chart data, with the protocol's decimal comma.
constexpr const char* kShareFormat = "0,00\" %\"";
constexpr const char* kAxisShareFormat = "0";

// The bin's time "d:hh:mm" as a duration the office reads when it is typed in:
// hours (the days counted in) and minutes. Typed as it is printed, the office
// would read days as hours and hours as minutes, and the chart would show a
// bin of a day shorter than one of 23 hours.
std::string typedDuration(const std::string& timeText) {
  const auto colon = timeText.find(':');
  if (colon == std::string::npos || timeText.size() < colon + 6) return timeText;
  const long days = text::readWholeNumber(timeText.substr(0, colon));
  const long hours = text::readWholeNumber(timeText.substr(colon + 1, 2));
  return std::to_string(days * 24 + hours) + ":" + timeText.substr(colon + 4, 2);
}

// The pie's data labels: each slice's name, which holds its share in share
// mode ("4…5 °C — 57,52 %"), or its name and its time; in bold 12-point type.
constexpr std::int32_t kCaptionValue = 1;
constexpr std::int32_t kCaptionText = 4;
constexpr std::int32_t kCaptionHeight = 12;

const CellLook kText{.size = 10};
const CellLook kBoldText{.size = 10, .bold = true};
const CellLook kHeading{.size = 12, .bold = true};
const CellLook kBinRow{.size = 10, .centred = true, .bordered = true};

void writeBinHeadings(CalcSheetWriter& writer, const char* valueTitle) {
  const int row = writer.row;
  writer.put(A, row, texts::kBinColumnTitle, kBoldText);
  writer.merge(A, row, B, row);
  writer.put(C, row, valueTitle, {.size = 10, .bold = true, .centred = true});
}

void drawChart(CalcSheetWriter& writer, int anchor, int firstDataRow, int lastDataRow,
               bool excursionChartDrawn, const HistogramContent& content) {
  const uoo::TOpenRect cell = writer.cellBox(A, anchor);
  const uoo::TOpenRect box = uoo::MakeOpenRect(0, cell.Y, 5 * cell.Width, 18 * cell.Height);
  const auto data = uoo::MakeOpenRangeAddress(1, A, firstDataRow, B, lastDataRow);
  uoo::TOOCalcSheet& sheet = writer.protocolSheet();
  if (writer.options.histogramChart == HistogramChart::Pie) {
    uoo::TOOPieCharts& charts = sheet.PieCharts();
    charts.Append("Test2", box, {data}, false, true);
    uoo::TOOPieChart& chart = charts.GetPieChartByName("Test2");
    chart.HasMainTitle(true);
    chart.MainTitle().Text(texts::kHistogramHeading);
    chart.HasLegend(false);
    uoo::TOOChartDataPoint& points = chart.GetDataRow(0).DataPoints();
    points.DataCaption(content.inShares() ? kCaptionText : kCaptionText | kCaptionValue);
    points.Font().Height(kCaptionHeight);
    points.Font().Weight(kBoldWeight);
  } else {
    uoo::TOOBarCharts& charts = sheet.BarCharts();
    charts.Append("Test2", box, {data}, false, true);
    uoo::TOOBarChart& chart = charts.GetBarChart(excursionChartDrawn ? 1 : 0);
    chart.HasMainTitle(true);
    chart.MainTitle().Text(texts::kHistogramHeading);
    chart.HasLegend(false);
    chart.XAxisTitle(texts::kBinAxisTitle);
    chart.YAxisTitle(content.axisTitle());
    chart.YAxisNumberFormat(content.inShares()
                                ? writer.OC.NumberFormats().Add(kAxisShareFormat, "ru", "RU")
                                : writer.OC.NumberFormats().Add(kAxisHoursFormat));
  }
}

}  // namespace

void writeHistogramSection(CalcSheetWriter& writer, const HistogramContent& content,
                           bool excursionChartDrawn) {
  const report::HistogramSelection& histogram = content.selection;
  int& row = writer.row;
  writer.startSection(histogramSectionRows(content));
  writer.put(A, ++row, texts::kHistogramHeading, kHeading);
  std::vector<std::string> lines{content.rangeText, content.skipText};
  for (const auto& line : {content.skippedText, content.periodText})
    if (line) lines.push_back(*line);
  writer.putColumn(A, row + 1, lines, kText);
  row += static_cast<int>(lines.size());
  if (histogram.bins.empty()) return;

  const int anchor = row + 1;
  row += 19;
  // The table prints each bin's time whatever the chart shows.
  const char* tableTitle = texts::histogramValueTitle(false);
  const char* valueTitle = content.valueTitle();
  writeBinHeadings(writer, tableTitle);

  int& dataRow = writer.dataRow;
  dataRow += 2;
  writer.putData(A, dataRow, texts::kHistogramHeading, kHeading);
  ++dataRow;
  writer.putDataRow(A, dataRow, {texts::kBinColumnTitle, valueTitle}, kBoldText);
  const int firstDataRow = dataRow + 1;

  const bool shares = content.inShares();
  const bool pie = writer.options.histogramChart == HistogramChart::Pie;
  const int count = static_cast<int>(histogram.bins.size());
  writer.run.gauges.setRowMaximum(count);
  uoo::TOpenCellArray data;
  data.reserve(histogram.bins.size());
  for (int i = 0; i < count; ++i) {
    const report::HistogramBin& bin = histogram.bins[static_cast<size_t>(i)];
    writer.run.gauges.setRow(i);
    writer.checkPageBoundary([&] { writeBinHeadings(writer, tableTitle); });
    writer.putRow(A, ++row, {bin.lowText, bin.highText, bin.timeText}, kBinRow);
    // A pie names its slices by bin, a bar chart's axis by the lower edges.
    const std::string name = pie ? pieLabel(bin, shares) : bin.lowText + " °C";
    if (shares) {
      data.push_back({name, bin.share});
    } else {
      data.push_back({name, std::string(kTimeMarker) + typedDuration(bin.timeText)});
    }
  }
  const int lastDataRow = firstDataRow + count - 1;
  writer.chartDataSheet().GetCellRange(A, firstDataRow, B, lastDataRow).AsArray(data);
  writer.formatData(A, firstDataRow, B, lastDataRow, {.size = 10, .centred = true});
  dataRow = lastDataRow;
  if (shares) {
    const int share = writer.OC.NumberFormats().Add(kShareFormat, "ru", "RU");
    writer.formatData(B, firstDataRow, B, lastDataRow, {.size = 0}, share);
  } else {
    writer.chartDataSheet().ReplaceAll(kTimeMarker, "", uoo::orpCaseSensitive);
    // Hours and minutes: a time-of-day form would label the chart's axis
    // 12:00:00 AM at every whole day.
    const int duration = writer.OC.NumberFormats().Add(kDurationFormat);
    writer.formatData(B, firstDataRow, B, lastDataRow, {.size = 0}, duration);
  }

  drawChart(writer, anchor, firstDataRow, lastDataRow, excursionChartDrawn, content);
}

}  // namespace korvald::protocol::oo
