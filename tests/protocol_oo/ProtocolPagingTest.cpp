// Tables across page boundaries, graph table blocks and pages, and a first
// page that runs long: where page headers stand and that nothing is written
// over.
#include <gtest/gtest.h>

#include <cstdio>

#include "OdsReadBack.h"
#include "ProtocolOffice.h"

namespace korvald::protocol::testing {
namespace {

enum { A, B, C, D, E, F };

// `count` upper intervals of 10 minutes an hour apart, then one lower one.
std::vector<std::string> upperIntervals(int count) {
  std::vector<std::string> lines;
  for (int i = 0; i < count; ++i) {
    char start[32], end[32];
    std::snprintf(start, sizeof start, "%02d.12.2026 %02d:00", 1 + i / 20, i % 20);
    std::snprintf(end, sizeof end, "%02d.12.2026 %02d:10", 1 + i / 20, i % 20);
    lines.push_back(excursionLine("Верх", start, end, 0, 10));
  }
  lines.push_back(excursionLine("Нижн", "05.12.2026 10:00", "05.12.2026 10:20", 0, 20));
  return lines;
}

// Readings held over every interval those make (01.12.2026 00:00 to
// 05.12.2026 23:50), so that no section states a period of its own.
std::vector<std::string> readingsOverTheIntervals() {
  return {" 01.12.2026 00:00 -   5.0", " 05.12.2026 23:50 -   5.0"};
}

OdsFile runWith(const LoggerExport& loaded, const std::string& folder,
                const std::string& step = "1") {
  ReportOptions options = optionsFor(loaded, ProtocolOffice::Folder(folder));
  options.sampleStep = step;
  return OdsFile(runProtocol(loaded, options).files.protocol);
}

TEST(ProtocolPaging, IntervalTableReachingABoundaryContinuesBelowAPageHeader) {
  KORVALD_REQUIRE_OFFICE();
  const LoggerExport loaded =
      loadFixtureWith("oo-protocol-export.txt", upperIntervals(40), readingsOverTheIntervals());
  const OdsFile ods = runWith(loaded, "boundary");
  // Rows 89 to 119, page 2's last, hold the first 31 intervals.
  EXPECT_EQ(ods.text(0, A, 119), "02.12.26 10:00");
  EXPECT_EQ(ods.text(0, E, 120), "№2A0000001234AB21");
  EXPECT_EQ(ods.text(0, F, 120), "Страница 3 из 4");
  EXPECT_EQ(ods.text(0, F, 121), "DS1921G-F5");
  EXPECT_EQ(ods.text(0, A, 122), "Дата, Время с ... по ...");
  EXPECT_TRUE(ods.cell(0, A, 122).bordered());
  EXPECT_EQ(ods.text(0, A, 123), "02.12.26 11:00");
  // The histogram fits on the rest of page 3 and follows the tables; the
  // graph opens page 4. Every page holds 60 rows: page 1's two taller title
  // rows make the print scale.
  EXPECT_EQ(ods.text(0, A, 137), "Гистограмма температур");
  EXPECT_EQ(ods.text(0, F, 180), "Страница 4 из 4");
  EXPECT_EQ(ods.pageBreakRows(0), (std::vector<int>{60, 120, 180}));
  EXPECT_EQ(ods.pageLayout(0).at("scale-to"), "99%");
}

TEST(ProtocolPaging, ATableTitleThatWouldEndThePageOpensTheNextWithItsHeadings) {
  KORVALD_REQUIRE_OFFICE();
  // 28 upper rows end on row 116: the lower table's title, headings and
  // first row would need rows 118 to 120, one past page 2's last. They open
  // page 3 together, and the short sections after them follow on it.
  const LoggerExport loaded =
      loadFixtureWith("oo-protocol-export.txt", upperIntervals(28), readingsOverTheIntervals());
  const OdsFile ods = runWith(loaded, "jump");
  EXPECT_EQ(ods.text(0, A, 116), "02.12.26 07:00");
  EXPECT_EQ(ods.text(0, F, 117), "Страница 3 из 4");
  EXPECT_EQ(ods.text(0, F, 118), "DS1921G-F5");
  EXPECT_EQ(ods.text(0, A, 119), "Интервалы нахождения за нижней температурной границей 2 °C");
  EXPECT_EQ(ods.text(0, A, 120), "Дата, Время с ... по ...");
  EXPECT_EQ(ods.text(0, A, 121), "05.12.26 10:00");
  EXPECT_EQ(ods.text(0, A, 123), "Гистограмма температур");
  EXPECT_EQ(ods.text(0, A, 150), "График температуры");
  // The sign-off, too long for the rest of page 3, has page 4.
  EXPECT_EQ(ods.pageBreakRows(0), (std::vector<int>{60, 117, 177}));
}

// The upper list alone, filling page 2 to its last row, and the lower
// interval after it in the export: no page of headings alone follows.
TEST(ProtocolPaging, ATableEndingOnThePagesLastRowLeavesNoPageOfHeadings) {
  KORVALD_REQUIRE_OFFICE();
  const LoggerExport loaded =
      loadFixtureWith("oo-protocol-export.txt", upperIntervals(30), readingsOverTheIntervals());
  ReportOptions options = optionsFor(loaded, ProtocolOffice::Folder("headings-alone"));
  options.excursionsLower = false;
  options.showGraph = false;
  const OdsFile ods(runProtocol(loaded, options).files.protocol);
  EXPECT_EQ(ods.text(0, A, 119), "02.12.26 09:00") << "the last upper row on page 2's last";
  EXPECT_EQ(ods.pageBreakRows(0), (std::vector<int>{60, 120}));
  EXPECT_EQ(ods.text(0, A, 122), "Гистограмма температур");
}

TEST(ProtocolPaging, GraphTableOfExactly105SamplesFillsThreeBlocksOfItsFirstPage) {
  KORVALD_REQUIRE_OFFICE();
  const LoggerExport loaded = loadFixtureWith("oo-protocol-export.txt", {}, sampleLines(210));
  const OdsFile ods = runWith(loaded, "graph-105", "2");
  // The graph section starts on row 180; blocks head row 203.
  for (int col : {A, C, E}) {
    EXPECT_EQ(ods.text(0, col, 203), "Время") << col;
    EXPECT_NE(ods.text(0, col, 238), "") << col;
    EXPECT_EQ(ods.text(0, col, 239), "") << col;
  }
  EXPECT_EQ(ods.text(0, A, 204), "01.12.26 00:00");
  EXPECT_EQ(ods.text(0, C, 204), "01.12.26 11:40") << "sample 71 (every second of 210)";
  EXPECT_EQ(ods.text(0, E, 238), "02.12.26 10:40") << "sample 209";
  // The sign-off does not fit under the table: it has the next page.
  EXPECT_EQ(ods.text(0, F, 240), "Страница 5 из 5");
  EXPECT_EQ(ods.text(0, A, 243), "Протокол составил: ____________ (ФИО, подпись, дата)");
  EXPECT_EQ(ods.lastFilledRow(0), 249);
  const auto charts = ods.charts(0);
  ASSERT_EQ(charts.size(), 3u);
  // From the headings, every sample plotted, beside both bounds.
  EXPECT_EQ(cellsOfRange(charts.back().range), "A16:D226") << "every sample is plotted";
  EXPECT_NEAR(lengthInHmm(ods.rowHeight(0, 338)), 430, 2);
}

TEST(ProtocolPaging, GraphTableBeyond105SamplesOpensPagesOfBlocksOf57) {
  KORVALD_REQUIRE_OFFICE();
  const LoggerExport loaded = loadFixtureWith("oo-protocol-export.txt", {}, sampleLines(216));
  const OdsFile ods = runWith(loaded, "graph-108", "2");
  EXPECT_EQ(ods.text(0, E, 238), "02.12.26 10:40");
  // A short page header: serial and page, no model row.
  EXPECT_EQ(ods.text(0, E, 240), "№2A0000001234AB21");
  EXPECT_EQ(ods.text(0, F, 240), "Страница 5 из 5");
  EXPECT_EQ(ods.cell(0, F, 240).fontSize, 8);
  EXPECT_NE(ods.cell(0, F, 240).fontName, "Arial Narrow");
  EXPECT_EQ(ods.cell(0, E, 240).fontName, "Arial Narrow");
  EXPECT_EQ(ods.text(0, F, 241), "") << "no model under a short header";
  EXPECT_EQ(ods.text(0, A, 241), "Время");
  EXPECT_EQ(ods.text(0, A, 242), "02.12.26 11:00");
  EXPECT_EQ(ods.text(0, A, 244), "02.12.26 11:40");
  EXPECT_TRUE(ods.cell(0, B, 244).bordered());
  EXPECT_EQ(ods.text(0, A, 245), "");
  EXPECT_EQ(ods.text(0, C, 241), "") << "the fourth block stands alone";
  EXPECT_EQ(ods.pageBreakRows(0), (std::vector<int>{60, 120, 180, 240}));
}

TEST(ProtocolPaging, SettingsLongerThanTheFirstPageAreNotWrittenOver) {
  KORVALD_REQUIRE_OFFICE();
  LoggerExport loaded = loadFixture("oo-protocol-export.txt");
  for (int i = 0; i < 60; ++i)
    loaded.labelLines.push_back("Строка ярлыка " + std::to_string(i + 1));
  ReportOptions options = optionsFor(loaded, ProtocolOffice::Folder("long-settings"));
  options.pdfCopy = true;
  const ProtocolRun run = runProtocol(loaded, options);
  const OdsFile ods(run.files.protocol);
  // Under the conclusion's eight rows.
  EXPECT_EQ(ods.text(0, A, 60), "Строка ярлыка 45") << "the label keeps its rows";
  EXPECT_EQ(ods.text(0, E, 60), "");
  // Page 1 runs on over a second sheet of paper, which has no header.
  EXPECT_EQ(ods.text(0, F, 120), "Страница 3 из 6");
  EXPECT_EQ(ods.text(0, A, 122), "Выход за температурные границы");
  EXPECT_EQ(ods.text(0, F, 180), "Страница 4 из 6") << "the histogram one page further";
  const int pages = pdfPageCount(*run.files.pdf);
  if (pages < 0) GTEST_SKIP() << "pdfinfo is not installed";
  EXPECT_EQ(pages, 6);
}

}  // namespace
}  // namespace korvald::protocol::testing
