// What the Excel stand-in costs over libxlsxwriter itself: a workbook the size
// of a full protocol (2048 graph samples in a 2048×2 data block, the sample
// table of 2048 rows in blocks, three charts) is written through the layer's
// object model, as the generator drives it, and the same cells are written
// straight with libxlsxwriter (the floor). Prints the best CPU time of several
// runs, the ratio and the peak memory; the targets are a ratio of at most 1.5
// and under 100 MB.
#include <unistd.h>
#include <xlsxwriter.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "excel/Application.h"
#include "support/BestTime.h"

namespace {

using namespace korvald::excel;

constexpr int kSamples = 2048;
constexpr int kRepetitions = 7;
constexpr int kTableTop = 184;
constexpr int kDataTop = 20;

double best(const std::function<void()>& run) {
  return korvald::bench::bestSeconds(kRepetitions, run);
}

std::string timeText(int i) {
  char text[32];
  std::snprintf(text, sizeof text, "%02d.%02d.2015 %02d:%02d:00", 1 + i / 96 % 28, 3 + i / 2688,
                i / 4 % 24, i % 4 * 15);
  return text;
}

double timeSerial(int i) {
  return 42064.0 + i / 96 % 28 + 31.0 * (i / 2688) + (i / 4 % 24) / 24.0 + (i % 4 * 15) / 1440.0;
}

double sampleValue(int i) { return 4.0 + (i % 80) * 0.0625; }

std::string valueText(int i) {
  char text[32];
  std::snprintf(text, sizeof text, "%.12f", sampleValue(i));
  return text;
}

// Where sample i of the printed table stands: blocks of 35 rows, three side by
// side per page of 59 rows.
std::pair<int, int> tableCell(int i) {
  const int block = i / 35;
  const int page = block / 3;
  return {kTableTop + page * 59 + i % 35, 1 + (block % 3) * 2};
}

void throughLayer(const std::filesystem::path& path) {
  Application app([](const std::filesystem::path&) {});
  app.SheetsInNewWorkbook(3);
  Workbook& book = app.Workbooks().Add();
  Worksheet& protocol = app.ActiveSheet();
  Worksheet& data = app.Sheets(2);
  protocol.Range("A1:F1").ColumnWidth(13.57);
  data.Range("A1:F1").ColumnWidth(15);
  for (int row = 1; row < kTableTop; ++row) {
    Range cell = protocol.Range("A" + std::to_string(row));
    cell.Value2("Строка " + std::to_string(row));
    cell.Font().Size(10);
  }
  TextBlock times(kSamples, std::vector<std::string>(2));
  TextBlock values(kSamples, std::vector<std::string>(2));
  for (int i = 0; i < kSamples; ++i) {
    times[i] = {timeText(i), timeText(i)};
    values[i] = {valueText(i), ""};
  }
  const std::string first = std::to_string(kDataTop);
  const std::string last = std::to_string(kDataTop + kSamples - 1);
  data.Range("A" + first, "A" + last).FormulaR1C1Local(times);
  data.Range("B" + first, "B" + last).Value(values);
  data.Range("A" + first + ":B" + last).Borders().LineStyle(xlContinuous);
  for (int i = 0; i < kSamples; i += 35) {
    const int rows = std::min(35, kSamples - i);
    TextBlock block(rows, std::vector<std::string>(2));
    for (int k = 0; k < rows; ++k) block[k] = {timeText(i + k).substr(0, 16), valueText(i + k)};
    const auto [row, column] = tableCell(i);
    Range range(protocol, {row, column, row + rows - 1, column + 1});
    range.Value(block);
    range.Borders().LineStyle(xlContinuous);
    range.NumberFormat("0,000000");
    range.Font().Size(10);
    range.HorizontalAlignment(3);
  }
  const std::pair<int, const char*> charts[3] = {{xlColumnClustered, "A3:B12"},
                                                 {xl3DPieExploded, "A3:B12"},
                                                 {xlXYScatterSmoothNoMarkers, nullptr}};
  for (int i = 0; i < 10; ++i) {
    data.Range("A" + std::to_string(3 + i)).Value2(std::to_string(i) + " °C");
    data.Range("B" + std::to_string(3 + i)).FormulaR1C1Local(std::to_string(10 * i) + ".5 %");
  }
  int anchor = 4;
  for (const auto& [type, source] : charts) {
    Chart& added = book.Charts().Add(nullptr, &data);
    added.ChartType(type);
    added.SetSourceData(data.Range(source ? source : ("A" + first + ":B" + last)));
    Chart& chart = added.Location(xlLocationAsObject, "Лист1");
    Shape shape = protocol.Shapes().Item(protocol.ChartObjects().Count());
    shape.Left(1);
    shape.Top(protocol.Range("A" + std::to_string(anchor)).Top());
    shape.Width(430);
    shape.Height(protocol.Range("A" + std::to_string(anchor + 18)).Top() - shape.Top());
    chart.Legend().Delete();
    anchor += 60;
  }
  Range rows = protocol.Range("A1:E" + std::to_string(kTableTop + 59 * 12));
  rows.RowHeight(12.5);
  rows.VerticalAlignment(xlCenter);
  book.SaveAs(path.string());
}

void straight(const std::filesystem::path& path) {
  lxw_workbook* book = workbook_new(path.c_str());
  lxw_worksheet* protocol = workbook_add_worksheet(book, "Лист1");
  lxw_worksheet* data = workbook_add_worksheet(book, "Лист2");
  workbook_add_worksheet(book, "Лист3");
  worksheet_set_column(protocol, 0, 5, 13.57, nullptr);
  worksheet_set_column(data, 0, 5, 15, nullptr);
  lxw_format* text = workbook_add_format(book);
  format_set_font_size(text, 10);
  format_set_align(text, LXW_ALIGN_VERTICAL_CENTER);
  lxw_format* time = workbook_add_format(book);
  format_set_num_format(time, "dd\\.mm\\.yyyy h:mm:ss");
  format_set_border(time, LXW_BORDER_THIN);
  lxw_format* boxed = workbook_add_format(book);
  format_set_border(boxed, LXW_BORDER_THIN);
  lxw_format* table = workbook_add_format(book);
  format_set_border(table, LXW_BORDER_THIN);
  format_set_num_format(table, "0.000000");
  format_set_font_size(table, 10);
  format_set_align(table, LXW_ALIGN_CENTER);
  format_set_align(table, LXW_ALIGN_VERTICAL_CENTER);
  lxw_format* percent = workbook_add_format(book);
  format_set_num_format(percent, "0.00%");
  for (int row = 1; row < kTableTop; ++row) {
    worksheet_write_string(protocol, row - 1, 0, ("Строка " + std::to_string(row)).c_str(), text);
  }
  for (int i = 0; i < kSamples; ++i) {
    worksheet_write_number(data, kDataTop - 1 + i, 0, timeSerial(i), time);
    worksheet_write_number(data, kDataTop - 1 + i, 1, sampleValue(i), boxed);
    const auto [row, column] = tableCell(i);
    // The table's times stay texts (only FormulaR1C1Local reads dates).
    worksheet_write_string(protocol, row - 1, column - 1, timeText(i).substr(0, 16).c_str(), table);
    worksheet_write_number(protocol, row - 1, column, sampleValue(i), table);
  }
  for (int i = 0; i < 10; ++i) {
    worksheet_write_string(data, 2 + i, 0, (std::to_string(i) + " °C").c_str(), nullptr);
    worksheet_write_number(data, 2 + i, 1, (10 * i + 0.5) / 100, percent);
  }
  for (int row = 0; row < kTableTop + 59 * 12; ++row) {
    worksheet_set_row(protocol, row, 12.5, nullptr);
  }
  const std::string last = std::to_string(kDataTop + kSamples - 1);
  const std::string graphX = "='Лист2'!$A$" + std::to_string(kDataTop) + ":$A$" + last;
  const std::string graphY = "='Лист2'!$B$" + std::to_string(kDataTop) + ":$B$" + last;
  const uint8_t types[3] = {LXW_CHART_COLUMN, LXW_CHART_PIE, LXW_CHART_SCATTER_SMOOTH};
  for (int i = 0; i < 3; ++i) {
    lxw_chart* chart = workbook_add_chart(book, types[i]);
    if (i < 2)
      chart_add_series(chart, "='Лист2'!$A$3:$A$12", "='Лист2'!$B$3:$B$12");
    else
      chart_add_series(chart, graphX.c_str(), graphY.c_str());
    chart_legend_set_position(chart, LXW_CHART_LEGEND_NONE);
    lxw_chart_options options{};
    options.x_scale = 430.0 * 96 / 72 / 480;
    options.y_scale = 225.0 * 96 / 72 / 288;
    worksheet_insert_chart_opt(protocol, 3 + 60 * i, 0, chart, &options);
  }
  workbook_close(book);
}

}  // namespace

int main() {
  const auto dir =
      std::filesystem::temp_directory_path() / ("korvald-excel-bench-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const double floor = best([&] { straight(dir / "straight.xlsx"); });
  const double layer = best([&] { throughLayer(dir / "layer.xlsx"); });
  const double ratio = layer / floor;
  const long peak = korvald::bench::peakMegabytes();
  std::printf("straight libxlsxwriter: %.1f ms\n", floor * 1000);
  std::printf("through the layer:      %.1f ms\n", layer * 1000);
  std::printf("ratio: %.2f (target at most 1.5) %s\n", ratio, ratio <= 1.5 ? "met" : "MISSED");
  std::printf("peak memory: %ld MB (target under 100) %s\n", peak, peak < 100 ? "met" : "MISSED");
  std::filesystem::remove_all(dir);
  return ratio <= 1.5 && peak < 100 ? 0 : 1;
}
