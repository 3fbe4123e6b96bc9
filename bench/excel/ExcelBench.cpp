// What the Excel stand-in costs over libxlsxwriter itself: a workbook the size
// of a full protocol (2048 graph samples in a 2048×2 data block, the sample
// table of 2048 rows in blocks, three charts) is written through the layer's
// object model, as the generator drives it, and the layer's own file is
// written straight with libxlsxwriter from a plan read once from it (the
// floor; the edits libxlsxwriter cannot make done on the finished package).
// The floor's file is checked to be the layer's, part for part, before
// timing. Prints the best CPU time of several runs, taken by turns, the ratio
// and the peak memory; the targets are a ratio of at most 1.5 and under
// 100 MB.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "excel/Application.h"
#include "support/BestTime.h"
#include "support/WorkbookPlan.h"

namespace {

using namespace korvald::excel;

constexpr int kSamples = 2048;
constexpr int kRepetitions = 7;
constexpr int kTableTop = 184;
constexpr int kDataTop = 20;

std::string timeText(int i) {
  char text[32];
  std::snprintf(text, sizeof text, "%02d.%02d.2015 %02d:%02d:00", 1 + i / 96 % 28, 3 + i / 2688,
                i / 4 % 24, i % 4 * 15);
  return text;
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

}  // namespace

int main() {
  const auto dir =
      std::filesystem::temp_directory_path() / ("korvald-excel-bench-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const auto layerFile = dir / "layer.xlsx";
  const auto straightFile = dir / "straight.xlsx";
  throughLayer(layerFile);
  const korvald::bench::WorkbookPlan plan = korvald::bench::readWorkbookPlan(layerFile);
  korvald::bench::writeStraight(plan, straightFile);
  if (const auto differ = korvald::bench::partsThatDiffer(layerFile, straightFile);
      !differ.empty()) {
    std::printf("the floor does not write the layer's file; parts that differ:");
    for (const auto& name : differ) std::printf(" %s", name.c_str());
    std::printf(" (both kept in %s)\n", dir.c_str());
    return 1;
  }
  double floor = std::numeric_limits<double>::infinity();
  double layer = floor;
  // By turns, each writing a new file, so that both see the same spells of
  // the machine's other work.
  for (int i = 0; i < kRepetitions; ++i) {
    std::filesystem::remove(straightFile);
    floor = std::min(floor, korvald::bench::bestSeconds(
                                1, [&] { korvald::bench::writeStraight(plan, straightFile); }));
    std::filesystem::remove(layerFile);
    layer = std::min(layer, korvald::bench::bestSeconds(1, [&] { throughLayer(layerFile); }));
  }
  const double ratio = layer / floor;
  const long peak = korvald::bench::peakMegabytes();
  std::printf("straight libxlsxwriter: %.1f ms\n", floor * 1000);
  std::printf("through the layer:      %.1f ms\n", layer * 1000);
  std::printf("ratio: %.2f (target at most 1.5) %s\n", ratio, ratio <= 1.5 ? "met" : "MISSED");
  std::printf("peak memory: %ld MB (target under 100) %s\n", peak, peak < 100 ? "met" : "MISSED");
  std::filesystem::remove_all(dir);
  return ratio <= 1.5 && peak < 100 ? 0 : 1;
}
