// The conclusion on page 1, the sign-off block after the last section and
// the source line, as the saved spreadsheet prints them.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>

#include <string>
#include <vector>

#include "OdsReadBack.h"
#include "ProtocolOffice.h"
#include "protocol/Conclusion.h"
#include "protocol_oo/OpenOfficeProtocol.h"

namespace korvald::protocol::testing {
namespace {

using namespace std::chrono;

// Returns the first row of sheet 0 whose column A text equals text exactly, or -1. Rows past the
// last filled one are not searched.
int rowOf(const OdsFile& ods, const std::string& text) {
  for (int row = 0; row <= ods.lastFilledRow(0); ++row)
    if (ods.text(0, 0, row) == text) return row;
  return -1;
}

std::string userDefined(const std::filesystem::path& ods, const std::string& name) {
  const std::string meta = zipEntry(ods, "meta.xml");
  const std::string open = "meta:name=\"" + name + "\"";
  const size_t at = meta.find(open);
  if (at == std::string::npos) return "<none>";
  const size_t start = meta.find('>', at) + 1;
  return meta.substr(start, meta.find('<', start) - start);
}

// The sign-off lines in order, every one on the page the first starts on,
// the source line the last row written.
void expectSignOffOnOnePage(const OdsFile& ods) {
  const std::vector<std::string> signOff = signOffLines();
  // The lines sit two rows apart: with the first at row 20, the others are at rows 22 and 24, and
  // the source line is at row 26, which must be the last filled row.
  const int first = rowOf(ods, signOff[0]);
  ASSERT_GE(first, 0);
  EXPECT_EQ(rowOf(ods, signOff[1]), first + 2);
  EXPECT_EQ(rowOf(ods, signOff[2]), first + 4);
  EXPECT_EQ(ods.lastFilledRow(0), first + 6);
  EXPECT_TRUE(ods.text(0, 0, first + 6).starts_with("Источник: "));
  // The page starts at the last break at or before the first sign-off row, or 0 if there is none.
  // For example, breaks at 0 and 50 with the first row at 70 give 50, and 70 + 6 - 50 + 1 = 27
  // rows, within the 60 allowed.
  int pageStart = 0;
  for (int at : ods.pageBreakRows(0))
    if (at <= first) pageStart = at;
  EXPECT_LE(first + 6 - pageStart + 1, 60) << "from row " << first << ", page at " << pageStart;
}

class ConclusionTest : public ::testing::Test {
 protected:
  // Fixes the zone to UTC+3 (POSIX "MSK-3" counts west as positive) so local times in the protocol
  // are predictable. TearDown restores the caller's TZ, or unsets it if there was none.
  void SetUp() override {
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
  std::optional<std::string> savedZone_;
};

TEST_F(ConclusionTest, PageOneConcludesAndTheLastPageIsSignedWithTheRecordsSource) {
  KORVALD_REQUIRE_OFFICE();
  const LoggerExport loaded = loadFixture("oo-protocol-export.txt");
  const ReportOptions options = optionsFor(loaded, ProtocolOffice::Folder("conclusion"));
  RecordingGauges gauges;
  // 07:30 UTC in the fixed zone is 10:30 at +03:00, which the Korvald-Written field and the source
  // line below expect.
  RunInputs inputs{loaded, options, ChartOptions{}, gauges, sys_days{2026y / 12 / 16} + 7h + 30min,
                   false};
  const ProtocolFiles files = writeOpenOfficeProtocol(*ProtocolOffice::Calc(), inputs);
  const OdsFile ods(files.protocol);

  const int heading = rowOf(ods, "Заключение");
  // The heading must sit below row 0 and above the other label row, and the five conclusion lines
  // follow it directly.
  ASSERT_GT(heading, 0);
  EXPECT_LT(heading, rowOf(ods, "Ярлык"));
  const std::vector<std::string> lines =
      conclusionContent(loaded, options, report::kOpenOfficeGraph).lines;
  ASSERT_EQ(lines.size(), 5u);
  for (size_t i = 0; i < lines.size(); ++i)
    EXPECT_EQ(ods.text(0, 0, heading + 1 + static_cast<int>(i)), lines[i]);
  // The log's three intervals: 40 and 90 minutes above, 20 below.
  EXPECT_EQ(lines[3],
            "Выше верхней границы 8 °C: 0 сут. 02 ч. 10 мин.; ниже нижней границы 2 °C: 0 сут. "
            "00 ч. 20 мин.");
  // The total is 40 + 90 + 20 = 150 minutes, printed as 02 and 30; the line above sums only the
  // two intervals above the limit, 130 minutes, printed as 02 and 10.
  EXPECT_EQ(lines[4], "Зафиксированы выходы за границы: 3, всего 0 сут. 02 ч. 30 мин.");

  expectSignOffOnOnePage(ods);
  EXPECT_EQ(userDefined(files.protocol, "Korvald-Written"), "2026-12-16T10:30:00+03:00");
  EXPECT_EQ(ods.text(0, 0, ods.lastFilledRow(0)),
            "Источник: " + userDefined(files.protocol, "Korvald-Export") + "; SHA-256 " +
                userDefined(files.protocol, "Korvald-Export-SHA256") + "; Korvald " +
                userDefined(files.protocol, "Korvald-Version") +
                "; составлен 16.12.2026 10:30:00 (UTC+03:00)");
  EXPECT_EQ(userDefined(files.protocol, "Korvald-Export"), "oo-protocol-export.txt");
}

// Options that show nothing still give the conclusion, under the title, and
// the sign-off on the same page.
TEST_F(ConclusionTest, PrintedWhateverTheOptionsShow) {
  KORVALD_REQUIRE_OFFICE();
  const LoggerExport loaded = loadFixture("oo-protocol-export.txt");
  ReportOptions options = optionsFor(loaded, ProtocolOffice::Folder("conclusion-bare"));
  options.showSetup = options.showExcursions = options.showHistogram = options.showGraph = false;
  const OdsFile ods(runProtocol(loaded, options).files.protocol);
  // With the optional sections off, the heading lands at row 3, so the five lines take rows 4 to
  // 8, and the last of them, the excursion count, is at row 8.
  EXPECT_EQ(rowOf(ods, "Заключение"), 3);
  EXPECT_EQ(ods.text(0, 0, 8), "Зафиксированы выходы за границы: 3, всего 0 сут. 02 ч. 30 мин.");
  expectSignOffOnOnePage(ods);
}

}  // namespace
}  // namespace korvald::protocol::testing
