// The protocol of a small export with every section, read back from the saved
// file as a user sees it: what stands in which cell, how it looks, where pages
// begin, the charts, and the PDF beside it.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <array>

#include "OdsReadBack.h"
#include "ProtocolOffice.h"
#include "export/ExportReader.h"

namespace korvald::protocol::testing {
namespace {

enum { A, B, C, D, E, F };

struct Expect {
  double size;
  bool bold;
  const char* font;  // "" when the default font stays
  bool centred;
};

void expectLook(const OdsCell& cell, const Expect& expect, const std::string& where) {
  SCOPED_TRACE(where + " \"" + cell.text + "\"");
  EXPECT_EQ(cell.fontSize, expect.size);
  EXPECT_EQ(cell.bold, expect.bold);
  if (*expect.font) {
    EXPECT_EQ(cell.fontName, expect.font);
  } else {
    EXPECT_NE(cell.fontName, "Arial Narrow");
  }
  EXPECT_EQ(cell.align == "center", expect.centred);
}

// The chart stands on the 18 rows from `row`: every row is 430 high, which
// the office keeps in whole twips (430.4), but for the two title rows (560.9).
// The titles of a chart's axes, x first: every axis says what it counts, in
// which unit.
std::vector<std::string> axisTitles(const OdsChart& chart) {
  std::vector<std::string> titles;
  for (const auto& axis : chart.axes)
    if (axis.dimension == "x" || axis.dimension == "y") titles.push_back(axis.title);
  return titles;
}

void expectChartRows(const OdsChart& chart, int row) {
  EXPECT_NEAR(chart.top, (row - 2) * 430.4 + 2 * 560.9, 10) << chart.name;
  EXPECT_NEAR(chart.height, 18 * 430.4, 60) << chart.name;
}

long long modified(const std::filesystem::path& path) {
  struct stat info {};
  ::stat(path.c_str(), &info);
  return static_cast<long long>(info.st_mtim.tv_sec) * 1000000000LL + info.st_mtim.tv_nsec;
}

class ProtocolLayout : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!ProtocolOffice::Calc()) return;
    loaded_ = new LoggerExport(loadFixture("oo-protocol-export.txt"));
    ReportOptions options = optionsFor(*loaded_, ProtocolOffice::Folder("layout"));
    options.pdfCopy = true;
    run_ = new ProtocolRun(runProtocol(*loaded_, options));
    ods_ = new OdsFile(run_->files.protocol);
  }
  static void TearDownTestSuite() {
    delete ods_;
    delete run_;
    delete loaded_;
  }
  void SetUp() override { KORVALD_REQUIRE_OFFICE(); }

  const OdsFile& ods() { return *ods_; }
  const OdsCell& at(int col, int row) { return ods_->cell(0, col, row); }
  std::string text(int col, int row) { return ods_->text(0, col, row); }
  std::string data(int col, int row) { return ods_->text(1, col, row); }

  static LoggerExport* loaded_;
  static ProtocolRun* run_;
  static OdsFile* ods_;
};

LoggerExport* ProtocolLayout::loaded_ = nullptr;
ProtocolRun* ProtocolLayout::run_ = nullptr;
OdsFile* ProtocolLayout::ods_ = nullptr;

TEST_F(ProtocolLayout, TitleBlockAndPageHeadersPrintSerialPageAndModel) {
  EXPECT_EQ(text(A, 0), "ООО «Холод»");
  expectLook(at(A, 0), {13, false, "Arial Narrow", false}, "A1");
  EXPECT_EQ(text(A, 1), "Протокол температуры");
  // Every section page starts with the same two header rows.
  for (const auto& [row, page] : {std::pair{0, 1}, {60, 2}, {120, 3}, {180, 4}}) {
    const std::string where = "row " + std::to_string(row);
    EXPECT_EQ(text(E, row), "№2A0000001234AB21") << where;
    EXPECT_EQ(text(F, row), "Страница " + std::to_string(page) + " из 5") << where;
    EXPECT_EQ(text(F, row + 1), "DS1921G-F5") << where;
    expectLook(at(E, row), {8, false, "Arial Narrow", true}, where);
    expectLook(at(F, row), {8, false, "Arial Narrow", true}, where);
    expectLook(at(F, row + 1), {10, false, "Arial Narrow", true}, where);
  }
}

TEST_F(ProtocolLayout, SettingsSectionEchoesTheExportAndTheOptions) {
  EXPECT_EQ(text(A, 3), "Установочные параметры устройства КАЛИНОР");
  expectLook(at(A, 3), {12, true, "", false}, "heading");
  EXPECT_EQ(text(A, 4), loaded_->deviceLine);
  EXPECT_FALSE(at(C, 3).borderBottom.empty()) << "line under the heading";
  // The conclusion under the device line, a blank row after it.
  EXPECT_EQ(text(A, 6), "Заключение");
  expectLook(at(A, 6), {12, true, "", false}, "conclusion");
  EXPECT_EQ(text(A, 11), "Зафиксированы выходы за границы: 3, всего 0 сут. 02 ч. 30 мин.");
  EXPECT_EQ(text(A, 12), "");
  EXPECT_EQ(text(A, 13), "Ярлык");
  EXPECT_EQ(text(A, 14), "Рейс 17 Тверь - Клин");
  EXPECT_EQ(text(A, 15), "Паллета 1 из 1");
  EXPECT_FALSE(at(F, 15).borderBottom.empty()) << "line under the label";
  // The export closes its status block with the heading "Выходы за
  // пределы:", which the protocol does not print.
  ASSERT_EQ(loaded_->statusLines.back(), "Выходы за пределы:");
  const int status = static_cast<int>(loaded_->statusLines.size()) - 1;
  ASSERT_GT(status, 0);
  EXPECT_EQ(text(A, 17), loaded_->statusLines.front());
  EXPECT_EQ(text(A, 17 + status - 1), loaded_->statusLines[status - 1]);
  EXPECT_EQ(text(A, 17 + status), "");
  const int settings = 18 + status;
  EXPECT_EQ(text(A, settings), "Установочные параметры протокола");
  EXPECT_EQ(text(A, settings + 2), "Верхняя");
  EXPECT_EQ(text(B, settings + 2), "Нижняя");
  // The settings' lines in their order: the expectations both generators share.
  EXPECT_EQ(text(A, settings + 11), "Интервал с 01.12.2026 08:00 по 01.12.2026 12:50");
}

TEST_F(ProtocolLayout, ExcursionSectionHasTotalsTablesAndColouredChart) {
  EXPECT_EQ(text(A, 62), "Выход за температурные границы");
  EXPECT_EQ(text(A, 82), "Общее время нахождения вне заданных границ");
  EXPECT_EQ(at(A, 82).columnsSpanned, 4);
  EXPECT_TRUE(at(A, 82).bordered());
  EXPECT_EQ(text(D, 83), "Время (в сут.)");
  EXPECT_EQ(text(A, 84), "Верхн. 8");
  EXPECT_EQ(text(B, 84), "130,0");
  EXPECT_EQ(text(A, 85), "Нижн. 2");
  EXPECT_TRUE(at(D, 85).bordered());

  EXPECT_EQ(text(A, 87), "Интервалы нахождения за верхней температурной границей 8 °C");
  expectLook(at(A, 87), {8, true, "", false}, "upper heading");
  EXPECT_EQ(at(A, 87).columnsSpanned, 4);
  EXPECT_EQ(text(A, 88), "Дата, Время с ... по ...");
  EXPECT_EQ(at(A, 88).columnsSpanned, 2);
  EXPECT_EQ(at(C, 88).columnsSpanned, 2);
  // Upper rows only, in the export's order; the lower one goes below.
  EXPECT_EQ(text(A, 89), "01.12.26 08:30");
  EXPECT_EQ(text(B, 89), "01.12.26 09:10");
  EXPECT_EQ(text(C, 89), "00 сут. 00ч. 40 мин");
  EXPECT_EQ(at(C, 89).columnsSpanned, 2);
  expectLook(at(A, 89), {10, false, "", true}, "row");
  EXPECT_TRUE(at(B, 89).bordered());
  EXPECT_EQ(text(A, 90), "01.12.26 11:00");
  EXPECT_EQ(text(A, 92), "Интервалы нахождения за нижней температурной границей 2 °C");
  EXPECT_EQ(text(A, 94), "01.12.26 10:00");
  EXPECT_EQ(text(D, 91), "") << "a table with rows gets no \"превышений нет\"";

  // Chart data: both kinds, each in its own column.
  EXPECT_EQ(data(A, 2), "Дата, Время с ... ");
  EXPECT_EQ(data(B, 2), "Верхн.");
  EXPECT_EQ(data(C, 2), "Нижн.");
  EXPECT_EQ(data(A, 3), "01.12.2026 08:30");
  EXPECT_EQ(data(B, 3), "40");
  EXPECT_EQ(data(C, 3), "");
  EXPECT_EQ(data(C, 4), "20");
  const auto charts = ods().charts(0);
  const auto test =
      std::find_if(charts.begin(), charts.end(), [](auto& c) { return c.name == "Test"; });
  ASSERT_NE(test, charts.end());
  EXPECT_EQ(test->kind, "bar");
  EXPECT_EQ(cellsOfRange(test->range), "A3:C6");
  EXPECT_EQ(test->title, "Гистограмма превышений заданных границ");
  EXPECT_TRUE(test->legend);
  EXPECT_EQ(test->seriesColours, (std::vector<std::string>{"#ff0000", "#0000ff"}));
  expectChartRows(*test, 63);
  EXPECT_EQ(axisTitles(*test),
            (std::vector<std::string>{"Дата, время начала", "Продолжительность, мин"}));
  // The start dates turned 45° upward, so close ones do not run together.
  ASSERT_FALSE(test->axes.empty());
  EXPECT_EQ(test->axes[0].dimension, "x");
  EXPECT_EQ(test->axes[0].rotation, "45");
}

TEST_F(ProtocolLayout, HistogramTableAndChartDataReadAsTimes) {
  // The lines under the heading: the expectations both generators share.
  EXPECT_EQ(text(A, 122), "Гистограмма температур");
  EXPECT_EQ(text(A, 143), "Карман температур, °C");
  EXPECT_EQ(at(A, 143).columnsSpanned, 2);
  EXPECT_EQ(text(C, 143), "Время, сут:ч:м");
  expectLook(at(C, 143), {10, true, "", true}, "value title");
  // The empty bin is left out.
  EXPECT_EQ(text(A, 144), "2");
  EXPECT_EQ(text(B, 144), "4");
  EXPECT_EQ(text(C, 144), "0:00:05");
  EXPECT_TRUE(at(C, 144).bordered());
  EXPECT_EQ(text(A, 147), "8");
  EXPECT_EQ(text(A, 148), "");

  EXPECT_EQ(data(A, 7), "Гистограмма температур");
  EXPECT_EQ(data(B, 8), "Время, сут:ч:м");
  EXPECT_EQ(data(A, 9), "2 °C");
  // The marker is gone and the office holds the bin's time as a duration,
  // not a text: 0:00:05 is five minutes, 0:02:00 two hours.
  EXPECT_EQ(ods().cell(1, B, 9).valueType, "time");
  EXPECT_EQ(ods().cell(1, B, 9).value, "PT00H05M00S");
  EXPECT_EQ(ods().cell(1, B, 10).value, "PT02H00M00S");
  EXPECT_EQ(data(B, 10), "02:00") << "hours and minutes, not a time of day";
  const auto charts = ods().charts(0);
  const auto test2 =
      std::find_if(charts.begin(), charts.end(), [](auto& c) { return c.name == "Test2"; });
  ASSERT_NE(test2, charts.end());
  EXPECT_EQ(test2->kind, "bar");
  EXPECT_EQ(cellsOfRange(test2->range), "A10:B13");
  EXPECT_EQ(test2->title, "Гистограмма температур");
  expectChartRows(*test2, 125);
  EXPECT_EQ(axisTitles(*test2), (std::vector<std::string>{"Температура, °C", "Время, ч"}));
}

TEST_F(ProtocolLayout, GraphSectionHasChartDataTableAndLineChart) {
  EXPECT_EQ(text(A, 182), "График температуры");
  EXPECT_EQ(text(A, 201), "Интервал с 01.12.2026 08:00 по 01.12.2026 12:50");
  EXPECT_EQ(text(A, 203), "Время");
  EXPECT_EQ(text(B, 203), "Темпер.,°C");
  expectLook(at(B, 203), {10, true, "", true}, "column title");
  EXPECT_TRUE(at(A, 203).bordered());
  EXPECT_EQ(text(A, 204), "01.12.26 08:00");
  EXPECT_EQ(text(B, 204), "5,0") << "a 0,5 °C logger's one decimal, with a comma";
  EXPECT_EQ(at(B, 204).valueType, "string");
  EXPECT_TRUE(at(B, 204).bordered());
  EXPECT_EQ(text(A, 233), "01.12.26 12:50");
  EXPECT_EQ(text(C, 203), "") << "30 samples fit one block";

  // The chart data's headings name the legend's lines: the readings, then
  // the bounds, each held at the first and the last time only.
  EXPECT_EQ(data(A, 14), "График температуры");
  EXPECT_EQ(data(A, 15), "Время");
  EXPECT_EQ(data(B, 15), "Температура");
  EXPECT_EQ(data(C, 15), "Верхн. 8 °C");
  EXPECT_EQ(data(D, 15), "Нижн. 2 °C");
  for (int col : {C, D}) {
    EXPECT_EQ(ods().cell(1, col, 16).valueType, "float");
    EXPECT_EQ(ods().cell(1, col, 45).valueType, "float");
    EXPECT_EQ(ods().cell(1, col, 17).valueType, "") << "nothing between the ends";
  }
  EXPECT_EQ(ods().cell(1, C, 16).value, "8");
  EXPECT_EQ(ods().cell(1, D, 45).value, "2");
  // Times as date values shown with date and time; temperatures as numbers.
  EXPECT_EQ(ods().cell(1, A, 16).valueType, "date");
  EXPECT_EQ(data(A, 16), "01.12.2026 08:00");
  EXPECT_EQ(ods().cell(1, B, 16).valueType, "float");
  EXPECT_EQ(ods().cell(1, B, 16).value, "5");
  const auto charts = ods().charts(0);
  const auto test3 =
      std::find_if(charts.begin(), charts.end(), [](auto& c) { return c.name == "Test3"; });
  ASSERT_NE(test3, charts.end());
  EXPECT_EQ(test3->kind, "scatter");
  EXPECT_EQ(cellsOfRange(test3->range), "A16:D46");
  EXPECT_EQ(test3->title, "График температуры");
  expectChartRows(*test3, 183);
  EXPECT_EQ(axisTitles(*test3), (std::vector<std::string>{"Время", "Температура, °C"}));
  // The readings in a solid black line (solid, the default, is not stored),
  // the bounds dashed in the excursion
  // chart's colours, every line named in the legend below the plot.
  EXPECT_EQ(test3->legendPosition, "bottom");
  ASSERT_EQ(test3->series.size(), 3u);
  const std::vector<std::array<std::string, 4>> expected{{"B16:B16", "B17:B46", "#000000", ""},
                                                         {"C16:C16", "C17:C46", "#ff0000", "dash"},
                                                         {"D16:D16", "D17:D46", "#0000ff", "dash"}};
  for (size_t k = 0; k < expected.size(); ++k) {
    const OdsSeries& series = test3->series[k];
    EXPECT_EQ(cellsOfRange(series.label), expected[k][0]) << k;
    EXPECT_EQ(cellsOfRange(series.values), expected[k][1]) << k;
    EXPECT_EQ(series.strokeColour, expected[k][2]) << k;
    EXPECT_EQ(series.stroke, expected[k][3]) << k;
  }
}

TEST_F(ProtocolLayout, PagesBeginAtPageHeadersOnTheProtocolsPageStyle) {
  // The sign-off does not fit under the graph: it has a page of its own.
  EXPECT_EQ(ods().pageBreakRows(0), (std::vector<int>{60, 120, 180, 240}));
  EXPECT_EQ(ods().pageStyle(0), "CalcTestStyle");
  const auto layout = ods().pageLayout(0);
  EXPECT_NEAR(lengthInHmm(layout.at("page-width")), 21000, 2);
  EXPECT_NEAR(lengthInHmm(layout.at("page-height")), 29700, 2);
  EXPECT_NEAR(lengthInHmm(layout.at("margin-left")), 1500, 2);
  EXPECT_NEAR(lengthInHmm(layout.at("margin-right")), 1800, 2);
  EXPECT_NEAR(lengthInHmm(layout.at("margin-top")), 1900, 2);
  EXPECT_NEAR(lengthInHmm(layout.at("margin-bottom")), 1900, 2);
  // No page is longer than 60 rows, but the first has the two title rows.
  EXPECT_EQ(layout.at("scale-to"), "99%");
  for (int col = A; col <= F; ++col) EXPECT_NEAR(lengthInHmm(ods().columnWidth(0, col)), 2800, 2);
  // Every row up to the last one written, and 100 beyond, has the height
  // that prints 60 rows a page; the title lines' rows show 13-point text.
  EXPECT_NEAR(lengthInHmm(ods().rowHeight(0, 0)), 560, 2);
  EXPECT_NEAR(lengthInHmm(ods().rowHeight(0, 1)), 560, 2);
  for (int row : {2, 59, 61, 143, 233, 333}) {
    EXPECT_NEAR(lengthInHmm(ods().rowHeight(0, row)), 430, 2) << "row " << row;
  }
}

TEST_F(ProtocolLayout, PdfIsWrittenFirstAndPrintsOnePagePerHeaderWithoutChartData) {
  ASSERT_TRUE(run_->files.pdf);
  EXPECT_EQ(run_->files.pdf->stem(), run_->files.protocol.stem());
  EXPECT_EQ(run_->files.protocol.filename(), "2A0000001234AB21.ods");
  EXPECT_GE(modified(*run_->files.pdf), modified(run_->files.protocol));
  const int pages = pdfPageCount(*run_->files.pdf);
  if (pages < 0) GTEST_SKIP() << "pdfinfo is not installed";
  EXPECT_EQ(pages, 5) << "the chart data's sheet is not printed";
  // The spreadsheet shows both sheets again.
  EXPECT_TRUE(ods().sheetShown(1));
}

TEST_F(ProtocolLayout, GaugesRunThroughTheStages) {
  const auto& stages = run_->gauges.stages;
  EXPECT_EQ(stages, (std::vector<RunStage>{RunStage::Setup, RunStage::Histogram, RunStage::Graph,
                                           RunStage::SampleTable, RunStage::Saving,
                                           RunStage::PdfCopy, RunStage::Written}));
  EXPECT_EQ(run_->gauges.rows.back(), 30) << "the last window sample";
}

TEST(SampleExportProtocol, PrintsOnePageForEveryPageHeader) {
  KORVALD_REQUIRE_OFFICE();
  const LoggerExport loaded =
      readLoggerExport(std::filesystem::path(KORVALD_SOURCE_ROOT) / "examples/sample-export.txt");
  ReportOptions options = optionsFor(loaded, ProtocolOffice::Folder("sample"));
  options.pdfCopy = true;
  const ProtocolRun run = runProtocol(loaded, options);
  const OdsFile ods(run.files.protocol);
  std::vector<int> headers;
  for (int row = 0; row <= ods.lastFilledRow(0); ++row) {
    if (ods.text(0, F, row).rfind("Страница ", 0) == 0) headers.push_back(row);
  }
  // Title page, excursions, histogram, and 2048 samples: 105 on the graph's
  // first page, then 171 a page; the sign-off on the last.
  ASSERT_EQ(headers.size(), 17u);
  EXPECT_EQ(ods.pageBreakRows(0), std::vector<int>(headers.begin() + 1, headers.end()));
  const int pages = pdfPageCount(*run.files.pdf);
  if (pages < 0) GTEST_SKIP() << "pdfinfo is not installed";
  EXPECT_EQ(pages, 17);
  // Each header says which of all the printed pages it opens.
  for (size_t i = 0; i < headers.size(); ++i) {
    EXPECT_EQ(ods.text(0, F, headers[i]),
              "Страница " + std::to_string(i + 1) + " из " + std::to_string(pages));
  }
}

}  // namespace
}  // namespace korvald::protocol::testing
