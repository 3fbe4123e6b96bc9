// The protocol sheet's cells gathered and sent in whole ranges against the
// same protocol with every cell sent at once: both read back alike, cell by
// cell (text, value and look), with the same page breaks, print scale, charts
// and PDF pages.
#include <gtest/gtest.h>

#include <chrono>
#include <sstream>

#include "OdsReadBack.h"
#include "ProtocolOffice.h"
#include "export/ExportReader.h"
#include "protocol_oo/CalcSheetWriter.h"
#include "protocol_oo/OpenOfficeProtocol.h"

namespace korvald::protocol::testing {
namespace {

using oo::CellSending;

// Folds every compared property of a cell into one string, so a single EXPECT_EQ shows the whole
// difference for a cell rather than one field at a time.
std::string describe(const OdsCell& c) {
  std::ostringstream out;
  out << '"' << c.text << "\" " << c.valueType << '=' << c.value << " span " << c.columnsSpanned
      << (c.covered ? " covered" : "") << " size " << c.fontSize << (c.bold ? " bold" : "")
      << " font " << c.fontName << " align " << c.align << " borders " << c.borderLeft << '|'
      << c.borderRight << '|' << c.borderTop << '|' << c.borderBottom
      << (c.shrinkToFit ? " shrink" : "");
  return out.str();
}

// Does the same for a chart: frame, range, title, placement, legend and labels, then each series,
// the series colours and each axis in file order. A reordered series or axis therefore counts as a
// difference.
std::string describe(const OdsChart& c) {
  std::ostringstream out;
  out << c.name << ' ' << c.kind << ' ' << c.range << ' ' << c.title << " at " << c.anchorCell
      << ' ' << c.top << '+' << c.height << " legend " << c.legend << c.legendPosition << " labels "
      << c.dataLabels << c.dataLabelText;
  for (const auto& s : c.series)
    out << " [" << s.label << ' ' << s.values << ' ' << s.strokeColour << ' ' << s.stroke << ']';
  for (const auto& colour : c.seriesColours) out << ' ' << colour;
  for (const auto& a : c.axes)
    out << " {" << a.dimension << ' ' << a.title << ' ' << a.labelPosition << ' ' << a.minimum
        << ' ' << a.maximum << ' ' << a.dataStyle << ' ' << a.rotation << '}';
  return out.str();
}

// Compares the two saved protocols sheet by sheet. A differing sheet count, last filled row or
// chart count ends the whole comparison, since the loops need both sides to line up.
void expectSameProtocol(const ProtocolFiles& plain, const ProtocolFiles& gathered) {
  const OdsFile a(plain.protocol);
  const OdsFile b(gathered.protocol);
  ASSERT_EQ(a.sheetCount(), b.sheetCount());
  for (int sheet = 0; sheet < a.sheetCount(); ++sheet) {
    SCOPED_TRACE("sheet " + std::to_string(sheet));
    EXPECT_EQ(a.sheetShown(sheet), b.sheetShown(sheet));
    ASSERT_EQ(a.lastFilledRow(sheet), b.lastFilledRow(sheet));
    // Beyond the last text too: a look on an empty cell shows on paper.
    for (int row = 0; row <= a.lastFilledRow(sheet) + 60; ++row) {
      EXPECT_EQ(a.rowHeight(sheet, row), b.rowHeight(sheet, row)) << "row " << row;
      // Only the first eight columns are compared.
      for (int col = 0; col < 8; ++col) {
        EXPECT_EQ(describe(a.cell(sheet, col, row)), describe(b.cell(sheet, col, row)))
            << "column " << col << ", row " << row;
      }
    }
    EXPECT_EQ(a.pageBreakRows(sheet), b.pageBreakRows(sheet));
    EXPECT_EQ(a.pageLayout(sheet), b.pageLayout(sheet));
    const auto chartsA = a.charts(sheet);
    const auto chartsB = b.charts(sheet);
    // Charts are paired by index, so both files must list them in the same order.
    ASSERT_EQ(chartsA.size(), chartsB.size());
    for (size_t i = 0; i < chartsA.size(); ++i)
      EXPECT_EQ(describe(chartsA[i]), describe(chartsB[i]));
  }
  // Both runs set pdfCopy, so a missing PDF on either side fails here before any page count is
  // read.
  ASSERT_TRUE(plain.pdf && gathered.pdf);
  EXPECT_EQ(pdfPageCount(*plain.pdf), pdfPageCount(*gathered.pdf));
}

// name becomes the test-name suffix. pieInShares switches the second case to a pie histogram of
// shares with a sample step of "3".
struct Case {
  const char* name;
  bool pieInShares;
};

class CellSendingTest : public ::testing::TestWithParam<Case> {};

TEST_P(CellSendingTest, GatheredCellsReadBackAsCellsSentOneByOne) {
  KORVALD_REQUIRE_OFFICE();
  const LoggerExport loaded =
      readLoggerExport(std::filesystem::path(KORVALD_SOURCE_ROOT) / "examples/sample-export.txt");
  ReportOptions options = optionsFor(loaded, ProtocolOffice::Folder("sending"));
  options.pdfCopy = true;
  options.showMkt = true;
  if (GetParam().pieInShares) {
    options.histogramChart = HistogramChart::Pie;
    options.histogramValues = HistogramValues::Share;
    options.sampleStep = "3";
  }
  RecordingGauges gauges;
  // The clock is read once and both writes take the same inputs, so any time taken from these
  // inputs is the same in both files.
  const RunInputs inputs{loaded, options, ChartOptions{}, gauges, std::chrono::system_clock::now(),
                         false};
  uoo::TOOCalc& calc = *ProtocolOffice::Calc();
  // Both calls use the same Calc instance; only the CellSending mode differs between them.
  const ProtocolFiles plain = writeOpenOfficeProtocol(calc, inputs, CellSending::EachAtOnce);
  const ProtocolFiles gathered = writeOpenOfficeProtocol(calc, inputs, CellSending::Gathered);
  expectSameProtocol(plain, gathered);
}

INSTANTIATE_TEST_SUITE_P(Protocols, CellSendingTest,
                         ::testing::Values(Case{"BarInTime", false}, Case{"PieInShares", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace korvald::protocol::testing
