#include <string>

#include "protocol_excel/Sections.h"
#include "report/Excursions.h"

namespace korvald::protocol::excel_protocol {
namespace {

using report::ExcursionInterval;

constexpr long kUpperColour = 255;       // red
constexpr long kLowerColour = 15773696;  // red 0, green 176, blue 240

void writeIntervalHeadings(Frame& frame) {
  excel::Worksheet& sheet = frame.protocolSheet();
  const int r = frame.row;
  frame.writeTextCell("A", r, "Дата, Время с ... по ...", kBoxed);
  frame.boxCells(sheet, cell("B", r));
  sheet.Range(cell("A", r) + ":" + cell("B", r)).Merge(false);
  frame.writeTextCell("C", r, "Время превышения. мин.", kBoxed);
  frame.boxCells(sheet, cell("D", r));
  sheet.Range(cell("C", r) + ":" + cell("D", r)).Merge(false);
}

// One interval table; true when it printed a row.
bool writeIntervalTable(Frame& frame, const std::vector<ExcursionInterval>& intervals,
                        const std::string& title, std::string_view kind) {
  excel::Worksheet& sheet = frame.protocolSheet();
  frame.row += 2;
  frame.writeTextCell("A", frame.row, title, kBold);
  ++frame.row;
  writeIntervalHeadings(frame);
  bool tableEmpty = true;
  const CellLook rowLook{10, false, true, 3};
  for (const ExcursionInterval& interval : intervals) {
    if (frame.checkPageBoundary()) {
      ++frame.row;
      writeIntervalHeadings(frame);
    }
    if (interval.kind != kind) continue;
    const auto texts = report::intervalRowTexts(interval);
    const int r = ++frame.row;
    frame.writeTextCell("A", r, texts[0], rowLook);
    frame.writeTextCell("B", r, texts[1], rowLook);
    frame.writeTextCell("C", r, texts[2], kBoxed);
    frame.boxCells(sheet, cell("D", r));
    excel::Range duration = sheet.Range(cell("C", r) + ":" + cell("D", r));
    duration.Merge(false);
    duration.HorizontalAlignment(3);
    tableEmpty = false;
  }
  // Below the headings, where the merged heading cell cannot hide it.
  if (tableEmpty) frame.writeTextCell("D", ++frame.row, "превышений нет");
  return !tableEmpty;
}

void writeChartData(Frame& frame, const std::vector<ExcursionInterval>& intervals, bool upper,
                    bool lower, int& firstRow, int& lastRow) {
  int& r = frame.dataRow;
  ++r;
  frame.writeDataCell("A", r, "Дата, Время с ... ", kBoxed);
  frame.writeDataCell("B", r, "Верх. мин.", kBoxed);
  frame.writeDataCell("C", r, "Ниж. мин.", kBoxed);
  firstRow = r + 1;
  for (const ExcursionInterval& interval : intervals) {
    const bool isUpper = interval.kind == report::kUpperKind;
    // Minutes are typed in as numbers, so the chart plots them.
    const std::string minutes = std::to_string(interval.minutes);
    if (upper && lower) {
      ++r;
      frame.writeDataCell("A", r, interval.startText, kBoxed);
      frame.writeDataCell(isUpper ? "B" : "C", r, minutes, kBoxed);
    } else if (isUpper == upper) {
      ++r;
      frame.writeDataCell("A", r, interval.startText, kBoxed);
      frame.writeDataCell("B", r, minutes, kBoxed);
    }
  }
  lastRow = r;
}

void formatExcursionChart(excel::Chart& chart, bool upper, bool lower) {
  chart.HasTitle(true);
  chart.ChartTitle().Characters().Text("Гистограмма превышений заданных границ");
  excel::Axis category = chart.Axes(excel::xlCategory, excel::xlPrimary);
  category.HasTitle(true);
  category.AxisTitle().Characters().Text("Дата, Время");
  excel::Axis value = chart.Axes(excel::xlValue, excel::xlPrimary);
  value.HasTitle(true);
  value.AxisTitle().Characters().Text("Продолжительность, мин.");
  category.HasMajorGridlines(false);
  category.HasMinorGridlines(true);
  value.HasMajorGridlines(true);
  value.HasMinorGridlines(false);
  if (upper) {
    chart.SeriesCollection(1).Name("Верхн.");
    chart.SeriesCollection(1).Interior().Color(kUpperColour);
  }
  if (lower) {
    const int index = upper ? 2 : 1;
    chart.SeriesCollection(index).Name("Нижн.");
    chart.SeriesCollection(index).Interior().Color(kLowerColour);
  }
  chart.PlotArea().Border().Weight(excel::xlHairline);
  chart.PlotArea().Border().LineStyle(excel::xlAutomatic);
  chart.PlotArea().Interior().ColorIndex(excel::xlAutomatic);
}

}  // namespace

void writeExcursionSection(Frame& frame) {
  const ReportOptions& o = frame.options;
  const LoggerExport& loaded = frame.loggerExport;
  frame.buildPageBoundaryRows();
  frame.startSectionPage();
  const std::vector<ExcursionInterval> intervals =
      report::excursionIntervals(loaded.excursionLines, o.minExcursionMinutes);
  const report::ExcursionTotals totals = report::excursionTotals(intervals);

  const int heading = ++frame.row;
  frame.writeTextCell("A", heading, "Выход за температурные границы", kHeading);
  if (!o.showExcursions || intervals.empty()) {
    for (const std::string& line :
         report::noExcursionTexts(o, loaded.upperBoundText, loaded.lowerBoundText)) {
      frame.writeTextCell("A", ++frame.row, line);
    }
    ++frame.row;
    return;
  }

  const int anchor = heading + 1;
  frame.row = heading + kChartRows + 1;
  frame.writeTextCell("A", frame.row, "Общее время нахождения вне заданных границ", kBold);
  const std::array<std::array<std::string, 4>, 3> table{{
      {"Граница (°C)", "Время (в мин.)", "Время (в час.)", "Время (в сут.)"},
      {"Верхн. " + loaded.upperBoundText, totals.upperTotalTexts[0], totals.upperTotalTexts[1],
       totals.upperTotalTexts[2]},
      {"Нижн. " + loaded.lowerBoundText, totals.lowerTotalTexts[0], totals.lowerTotalTexts[1],
       totals.lowerTotalTexts[2]},
  }};
  static constexpr std::string_view kColumns[4] = {"A", "B", "C", "D"};
  for (const auto& line : table) {
    ++frame.row;
    for (size_t c = 0; c < line.size(); ++c)
      frame.writeTextCell(kColumns[c], frame.row, line[c], kBoxed);
  }

  bool upperPrinted = false;
  bool lowerPrinted = false;
  if (o.excursionsUpper) {
    upperPrinted = writeIntervalTable(
        frame, intervals,
        "Интервалы нахождения за верхней температурной границей " + loaded.upperBoundText + " °C",
        report::kUpperKind);
  }
  if (o.excursionsLower) {
    lowerPrinted = writeIntervalTable(
        frame, intervals,
        "Интервалы нахождения за нижней температурной границей " + loaded.lowerBoundText + " °C",
        report::kLowerKind);
  }
  if (!upperPrinted && !lowerPrinted) return;

  int firstRow = 0;
  int lastRow = 0;
  writeChartData(frame, intervals, upperPrinted, lowerPrinted, firstRow, lastRow);
  const std::string last = (upperPrinted && lowerPrinted) ? "C" : "B";
  excel::Chart& chart =
      frame.placeChart("Отчет 1", excel::xlColumnClustered,
                       cell("A", firstRow) + ":" + cell(last, lastRow), anchor, 374);
  formatExcursionChart(chart, upperPrinted, lowerPrinted);
}

}  // namespace korvald::protocol::excel_protocol
