// What a protocol run costs over libxlsxwriter itself. The protocol of the
// example export (2048 samples, no PDF) is written by the generator, and the
// same cells, formats and charts, from the same computations, are written
// straight with libxlsxwriter (the floor). Prints the best CPU time of
// several runs, the ratio, the peak memory and, separately, the wall time a
// PDF copy adds through the office. Targets: a ratio of at most 1.5, under
// 100 MB.
#include <unistd.h>
#include <xlsxwriter.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "export/ExportReader.h"
#include "protocol_excel/ExcelHost.h"
#include "report/Excursions.h"
#include "report/Histogram.h"
#include "report/SampleSeries.h"
#include "support/BestTime.h"
#include "support/WholeWindowOptions.h"

namespace {

using namespace korvald;
namespace fs = std::filesystem;

constexpr int kRepetitions = 7;

double best(const std::function<void()>& run) {
  return korvald::bench::bestSeconds(kRepetitions, run);
}

ReportOptions optionsFor(const LoggerExport& loaded, const fs::path& dir) {
  ReportOptions o = korvald::testing::wholeWindowOptions(loaded, dir);
  o.titleLine1 = "Протокол температурного контроля";
  o.titleLine2 = "Склад №2";
  return o;
}

void throughGenerator(const LoggerExport& loaded, const ReportOptions& options, bool pdf) {
  protocol::NoGauges gauges;
  ReportOptions o = options;
  o.pdfCopy = pdf;
  const protocol::RunInputs run{loaded, o, ChartOptions{}, gauges, std::nullopt, false};
  const protocol::ProtocolFiles files = protocol::writeExcelProtocolOn(run, protocol::ExcelHost{});
  fs::remove(files.protocol);
  if (files.pdf) fs::remove(*files.pdf);
}

double serialOf(report::SampleTime time) {
  using namespace std::chrono;
  const sys_days epoch = sys_days{year(1899) / December / 30};
  return duration<double, days::period>(time - epoch).count();
}

// The protocol's cells and charts, written straight.
void straight(const LoggerExport& loaded, const ReportOptions& o, const fs::path& path) {
  lxw_workbook* book = workbook_new(path.c_str());
  lxw_worksheet* sheet = workbook_add_worksheet(book, "Лист1");
  lxw_worksheet* data = workbook_add_worksheet(book, "Лист2");
  workbook_add_worksheet(book, "Лист3");
  worksheet_set_column(sheet, 0, 5, 13.57, nullptr);
  worksheet_set_column(data, 0, 5, 15, nullptr);
  lxw_format* text = workbook_add_format(book);
  format_set_font_size(text, 10);
  format_set_font_name(text, "Arial Cyr");
  format_set_align(text, LXW_ALIGN_VERTICAL_CENTER);
  lxw_format* heading = workbook_add_format(book);
  format_set_font_size(heading, 12);
  format_set_bold(heading);
  lxw_format* boxed = workbook_add_format(book);
  format_set_border(boxed, LXW_BORDER_THIN);
  format_set_font_size(boxed, 10);
  lxw_format* time = workbook_add_format(book);
  format_set_num_format(time, "dd\\.mm\\.yyyy h:mm:ss");
  format_set_border(time, LXW_BORDER_THIN);
  lxw_format* table = workbook_add_format(book);
  format_set_border(table, LXW_BORDER_THIN);
  format_set_num_format(table, "0.000000");
  format_set_font_size(table, 10);
  format_set_align(table, LXW_ALIGN_CENTER);
  lxw_format* hours = workbook_add_format(book);
  format_set_num_format(hours, "[h]:mm:ss");
  format_set_border(hours, LXW_BORDER_THIN);

  int row = 0;
  auto put = [&](lxw_worksheet* on, int r, int c, const std::string& s, lxw_format* f) {
    worksheet_write_string(on, static_cast<lxw_row_t>(r), static_cast<lxw_col_t>(c), s.c_str(), f);
  };
  put(sheet, 0, 0, o.titleLine1, heading);
  put(sheet, 0, 4, "№" + loaded.deviceSerial, text);
  put(sheet, 0, 5, "Страница 1", text);
  put(sheet, 1, 0, o.titleLine2, heading);
  put(sheet, 1, 4, loaded.deviceModel, text);
  row = 3;
  put(sheet, row++, 0, "Установочные параметры устройства КАЛИНОР", heading);
  put(sheet, row++, 0, loaded.deviceLine, text);
  for (const auto& line : loaded.labelLines) put(sheet, row++, 0, line, text);
  for (const auto& line : loaded.statusLines) put(sheet, row++, 0, line, text);
  for (int i = 0; i < 13; ++i) put(sheet, row++, 0, "Установочные параметры протокола", text);
  for (int page = 2; page <= 16; ++page) {
    const int r = (page - 1) * 60;
    put(sheet, r, 4, "№ " + loaded.deviceSerial, text);
    put(sheet, r, 5, "Страница " + std::to_string(page), text);
    if (page <= 4) put(sheet, r + 1, 4, loaded.deviceModel, text);
  }

  const auto intervals = report::excursionIntervals(loaded.excursionLines, o.minExcursionMinutes);
  const auto totals = report::excursionTotals(intervals);
  row = 81;
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 4; ++c) put(sheet, row + r, c, totals.upperTotalTexts[c % 3], boxed);
  row = 87;
  int dataRow = 2;
  for (const auto& interval : intervals) {
    const auto texts = report::intervalRowTexts(interval);
    for (int c = 0; c < 3; ++c) put(sheet, row, c, texts[c], boxed);
    worksheet_merge_range(sheet, row, 2, row, 3, texts[2].c_str(), boxed);
    ++row;
    put(data, dataRow, 0, interval.startText, boxed);
    worksheet_write_number(data, dataRow++, interval.kind == report::kUpperKind ? 1 : 2,
                           static_cast<double>(interval.minutes), boxed);
  }

  const auto selection = report::histogramBins(loaded.histogramRows, o);
  row = 143;
  dataRow = 11;
  for (const auto& bin : selection.bins) {
    put(sheet, row, 0, bin.lowText, boxed);
    put(sheet, row, 1, bin.highText, boxed);
    put(sheet, row++, 2, bin.timeText, boxed);
    put(data, dataRow, 0, bin.lowText + " °C", boxed);
    worksheet_write_number(data, dataRow++, 1, 0.5, hours);
  }

  report::GraphSeries graph = report::graphSeries(loaded.sampleLines, o, report::kExcelGraph);
  const int first = 21;
  for (size_t i = 0; i < graph.windowSeries.size(); ++i) {
    const auto& sample = graph.windowSeries[i];
    worksheet_write_number(data, first + i, 0, serialOf(sample.time), time);
    worksheet_write_number(data, first + i, 1, std::strtod(sample.plotText.c_str(), nullptr),
                           boxed);
  }
  for (size_t i = 0; i < graph.tableSize(); ++i) {
    const report::TableRow line = graph.tableRow(i);
    const int block = static_cast<int>(i < 105 ? i / 35 : 3 + (i - 105) / 57);
    const int inBlock = static_cast<int>(i < 105 ? i % 35 : (i - 105) % 57);
    const int top = block < 3 ? 204 : 241 + ((block - 3) / 3) * 60;
    const int column = (block % 3) * 2;
    put(sheet, top + inBlock, column, line.timeText, table);
    worksheet_write_number(sheet, top + inBlock, column + 1,
                           std::strtod(std::string(line.valueText).c_str(), nullptr), table);
  }
  for (int r = 0; r < 1070; ++r) worksheet_set_row(sheet, r, 12.5, text);
  lxw_row_t breaks[16];
  for (int i = 0; i < 15; ++i) breaks[i] = static_cast<lxw_row_t>((i + 1) * 60);
  breaks[15] = 0;
  worksheet_set_h_pagebreaks(sheet, breaks);
  worksheet_set_paper(sheet, 9);
  worksheet_set_print_scale(sheet, 92);

  const std::string last = std::to_string(first + graph.windowSeries.size());
  const std::string graphX = "='Лист2'!$A$" + std::to_string(first + 1) + ":$A$" + last;
  const std::string graphY = "='Лист2'!$B$" + std::to_string(first + 1) + ":$B$" + last;
  const uint8_t types[3] = {LXW_CHART_COLUMN, LXW_CHART_COLUMN, LXW_CHART_SCATTER_SMOOTH};
  const int anchors[3] = {63, 125, 183};
  for (int i = 0; i < 3; ++i) {
    lxw_chart* chart = workbook_add_chart(book, types[i]);
    if (i < 2)
      chart_add_series(chart, "='Лист2'!$A$3:$A$12", "='Лист2'!$B$3:$B$12");
    else
      chart_add_series(chart, graphX.c_str(), graphY.c_str());
    chart_title_set_name(chart, "Гистограмма");
    chart_axis_set_name(chart->x_axis, "Время");
    chart_axis_set_name(chart->y_axis, "Температура");
    chart_legend_set_position(chart, LXW_CHART_LEGEND_NONE);
    lxw_chart_options options{};
    options.x_scale = 430.0 * 96 / 72 / 480;
    options.y_scale = 225.0 * 96 / 72 / 288;
    worksheet_insert_chart_opt(sheet, static_cast<lxw_row_t>(anchors[i]), 0, chart, &options);
  }
  workbook_close(book);
}

}  // namespace

int main() {
  const fs::path dir =
      fs::temp_directory_path() / ("korvald-protocol-bench-" + std::to_string(getpid()));
  fs::create_directories(dir);
  const LoggerExport loaded =
      readLoggerExport(fs::path(KORVALD_SOURCE_ROOT) / "examples" / "sample-export.txt");
  const ReportOptions options = optionsFor(loaded, dir);

  const double floor = best([&] { straight(loaded, options, dir / "straight.xlsx"); });
  const double generator = best([&] { throughGenerator(loaded, options, false); });
  const double ratio = generator / floor;
  const long peak = korvald::bench::peakMegabytes();
  std::printf("straight libxlsxwriter: %.1f ms\n", floor * 1000);
  std::printf("protocol generator:     %.1f ms\n", generator * 1000);
  std::printf("ratio: %.2f (target at most 1.5) %s\n", ratio, ratio <= 1.5 ? "met" : "MISSED");
  std::printf("peak memory: %ld MB (target under 100) %s\n", peak, peak < 100 ? "met" : "MISSED");

  if (std::getenv("KORVALD_BENCH_PDF") != nullptr) {
    const auto start = std::chrono::steady_clock::now();
    throughGenerator(loaded, options, true);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    std::printf("with the PDF copy (wall): %.0f ms\n", took.count() * 1000);
  }
  fs::remove_all(dir);
  return ratio <= 1.5 && peak < 100 ? 0 : 1;
}
