// The conclusion on page 1, the sign-off block after the last section and
// the source line, as the saved workbook prints them.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ProtocolRun.h"
#include "protocol/Conclusion.h"
#include "protocol/PrintedCells.h"
#include "support/FileText.h"

namespace korvald::protocol::testing {
namespace {

using namespace std::chrono;

// Column A of the protocol sheet by row.
std::map<int, std::string> columnA(const ProtocolRun& run) {
  // Table 0 is the protocol sheet of the saved workbook.
  const std::vector<PrintedTable> tables =
      readWorkbookCells(korvald::testing::fileText(run.files.protocol));
  std::map<int, std::string> texts;
  for (const auto& [place, cell] : tables.at(0).cells)
    if (place.second == 1 && !cell.text.empty()) texts[place.first] = cell.text;
  return texts;
}

// Scans rows in ascending order, so it gives the topmost row whose text matches exactly, or 0 when
// none does; callers assert the result is above 0.
int rowOf(const std::map<int, std::string>& texts, const std::string& text) {
  for (const auto& [row, cellText] : texts)
    if (cellText == text) return row;
  return 0;
}

std::string customProperty(const ProtocolRun& run, const std::string& name) {
  // Reads the lpwstr value of the named property in docProps/custom.xml.
  return run.file->part("docProps/custom.xml")
      .first("//*[local-name()='property'][@name='" + name + "']/*[local-name()='lpwstr']");
}

class ConclusionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Keeps any TZ the process had, so TearDown can put it back and the zone set here never leaks
    // into later tests.
    if (const char* zone = std::getenv("TZ")) savedZone_ = zone;
    ::setenv("TZ", "MSK-3", 1);
    ::tzset();
  }
  void TearDown() override {
    if (savedZone_)
      ::setenv("TZ", savedZone_->c_str(), 1);
    else
      ::unsetenv("TZ");
    ::tzset();
  }

  // The sign-off lines in order, every one on the page the first starts on,
  // the source line last of all.
  static void expectSignOffOnOnePage(const ProtocolRun& run,
                                     const std::map<int, std::string>& texts) {
    const std::vector<std::string> signOff = signOffLines();
    const int first = rowOf(texts, signOff[0]);
    ASSERT_GT(first, 0);
    EXPECT_EQ(rowOf(texts, signOff[1]), first + 2);
    EXPECT_EQ(rowOf(texts, signOff[2]), first + 4);
    // rbegin is the highest row that has text, so this also checks that nothing is printed after
    // the source line.
    const auto& [lastRow, lastText] = *texts.rbegin();
    EXPECT_EQ(lastRow, first + 6);
    EXPECT_TRUE(lastText.starts_with("Источник: ")) << lastText;
    const std::vector<int> breaks = run.breakRows();
    int pageStart = 1;
    // pageStart becomes the last manual break at or before the first sign-off row. For example,
    // with breaks {61, 121} and first = 70, pageStart is 61 and lastRow is 76, so 16 rows are
    // checked against 59.
    for (int at : breaks)
      if (at <= first) pageStart = at;
    EXPECT_LE(lastRow - pageStart + 1, 59) << "from row " << first << ", page at " << pageStart;
  }

  korvald::testing::TempFolder dir_;
  std::optional<std::string> savedZone_;
};

TEST_F(ConclusionTest, PageOneConcludesAndTheLastPageIsSignedWithTheRecordsSource) {
  ProtocolRun run(sampleExport(), dir_.path());
  // This is 07:30 UTC, which prints as 10:30 in the UTC+3 zone set by SetUp, both in the ISO
  // property and in the source line.
  run.now = sys_days{2026y / 12 / 16} + 7h + 30min;
  run.write();
  const auto texts = columnA(run);

  const int heading = rowOf(texts, "Заключение");
  ASSERT_GT(heading, 0);
  EXPECT_LT(heading, rowOf(texts, "Ярлык"));
  const std::vector<std::string> lines =
      conclusionContent(run.loaded, run.options, report::kExcelGraph).lines;
  ASSERT_EQ(lines.size(), 5u);
  // The conclusion lines follow the heading, one per row, with no gap.
  for (size_t i = 0; i < lines.size(); ++i)
    EXPECT_EQ(texts.at(heading + 1 + static_cast<int>(i)), lines[i]);
  // As worked out from the export: 2810 minutes above, 50 below, 6 intervals.
  EXPECT_EQ(lines[2],
            "Средняя кинетическая температура (СКТ): 6,50 °C; ΔH = 83,145 кДж/моль; 2048 "
            "отсчётов; без поправки");
  EXPECT_EQ(lines[4], "Зафиксированы выходы за границы: 6, всего 1 сут. 23 ч. 40 мин.");

  expectSignOffOnOnePage(run, texts);
  EXPECT_EQ(customProperty(run, "Korvald-Written"), "2026-12-16T10:30:00+03:00");
  EXPECT_EQ(texts.rbegin()->second, "Источник: " + customProperty(run, "Korvald-Export") +
                                        "; SHA-256 " +
                                        customProperty(run, "Korvald-Export-SHA256") +
                                        "; Korvald " + customProperty(run, "Korvald-Version") +
                                        "; составлен 16.12.2026 10:30:00 (UTC+03:00)");
  EXPECT_EQ(customProperty(run, "Korvald-Export"), "sample-export.txt");
}

// Options that show nothing still give the conclusion, under the title, and
// the sign-off, on the one page there is.
TEST_F(ConclusionTest, PrintedWhateverTheOptionsShow) {
  ProtocolRun run(sampleExport(), dir_.path());
  ReportOptions& o = run.options;
  // The chained assignment sets all four flags to false.
  o.showSetup = o.showExcursions = o.showHistogram = o.showGraph = false;
  run.write();
  const auto texts = columnA(run);
  // The conclusion heading at row 4 puts its five lines on rows 5 to 9, so the excursion line,
  // lines[4], lands on row 9.
  EXPECT_EQ(rowOf(texts, "Заключение"), 4);
  EXPECT_EQ(texts.at(9), "Зафиксированы выходы за границы: 6, всего 1 сут. 23 ч. 40 мин.");
  expectSignOffOnOnePage(run, texts);
}

}  // namespace
}  // namespace korvald::protocol::testing
