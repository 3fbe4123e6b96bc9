#include "protocol_oo/PageLayout.h"

#include <algorithm>
#include <cmath>

#include "protocol_oo/ConclusionSections.h"
#include "uOpenOffice/PropertyGroups.h"
#include "uOpenOffice/TOOCalcRowCol.h"
#include "uOpenOffice/TOOPageStyles.h"

namespace korvald::protocol::oo {

namespace {

constexpr int kPageWidth = 21000;
constexpr int kPageHeight = 29700;
constexpr int kMarginLeft = 1500;
constexpr int kMarginRight = 1800;
constexpr int kMarginTop = 1900;
constexpr int kMarginBottom = 1900;
constexpr int kColumnWidth = 2800;
// The title lines' 13-point text is taller than a row of the protocol: their
// two rows get the height that shows it whole.
constexpr int kTitleRowHeight = 560;
constexpr int kTitleRows = 2;

// A row height as the office keeps it, in whole twips.
double heightInOffice(int height) {
  const long twips = std::lround(height * 1440.0 / 2540.0);
  return static_cast<double>(twips) * 2540.0 / 1440.0;
}

// The printed height of rows [first, end).
double rowsHeight(int first, int end) {
  const int titleRows = std::max(0, std::min(end, kTitleRows) - first);
  return (end - first - titleRows) * heightInOffice(kRowHeight) +
         titleRows * heightInOffice(kTitleRowHeight);
}

// Pages between two headers hold a page length of rows; page 1 runs longer
// when its settings do. Up to this many rows are printed smaller to fit one
// sheet of paper; longer stretches print over several anyway.
constexpr int kLongestFittedPage = kPageLength + 21;
// Rows of a table a page holds at least, below its header and headings.
constexpr int kTableRowsPerPage = 50;

}  // namespace

int lastReachableRow(const ProtocolContent& content, const RunInputs& run) {
  const LoggerExport& logger = run.loggerExport;
  // The first page: title block, settings with every label and status line.
  const int settings =
      40 + kConclusionRows + static_cast<int>(logger.labelLines.size() + logger.statusLines.size());
  // Tables: two rows per interval at most (both tables), one per bin.
  const int intervals = 2 * static_cast<int>(content.excursions.intervals.size());
  const int bins =
      content.histogram ? static_cast<int>(content.histogram->selection.bins.size()) : 0;
  // Graph pages after the first hold three blocks of 57 rows.
  int graphPages = 1;
  if (content.graph) {
    const int table = static_cast<int>(content.graph->series.tableSize());
    if (table > 105) graphPages += (table - 105 + 170) / 171;
  }
  // Page headers: title, excursions, the tables' breaks, histogram, graph
  // pages, the sign-off's; a section starts at most one page below the last
  // row written.
  const int tableBreaks = (intervals + bins) / kTableRowsPerPage + 2;
  const int pages = 1 + 1 + tableBreaks + 1 + graphPages + kSignOffPages;
  return settings + intervals + bins + kPageLength * (pages + 3);
}

int pageScaleFor(double height) {
  const double printable = kPageHeight - kMarginTop - kMarginBottom;
  if (height <= printable) return 100;
  return static_cast<int>(std::floor(printable * 100 / height));
}

void setUpPages(CalcSheetWriter& writer, int lastRow) {
  uoo::TOOCalcPageStyles& styles = writer.OC.PageStyles();
  styles.Append(kPageStyleName);
  uoo::TOOCalcPageStyle& style = styles.GetPageStyleByName(kPageStyleName);
  style.Width(kPageWidth);
  style.Height(kPageHeight);
  style.HeaderIsOn(false);
  style.FooterIsOn(false);
  style.Height(kPageHeight);
  uoo::TOOMargin& margin = style.Margin();
  margin.Left(kMarginLeft);
  margin.Right(kMarginRight);
  margin.Top(kMarginTop);
  margin.Bottom(kMarginBottom);

  uoo::TOOCalcSheet& sheet = writer.protocolSheet();
  sheet.PageStyle(kPageStyleName);
  sheet.GetCellRange(0, 0, kPrintedColumns - 1, 0).ColumnWidth(kColumnWidth);
  // Every row the protocol can reach has its height before a chart is placed
  // by a cell's position, so no chart slides against its rows afterwards.
  sheet.GetCellRange(0, 0, 0, lastRow).RowHeight(kRowHeight);
  sheet.GetCellRange(0, 0, 0, kTitleRows - 1).RowHeight(kTitleRowHeight);
}

void breakPages(CalcSheetWriter& writer) {
  const auto& headers = writer.pageHeaderRows();
  double tallest = 0;
  for (size_t i = 0; i < headers.size(); ++i) {
    const int end = i + 1 < headers.size() ? headers[i + 1] : writer.lastWrittenRow() + 1;
    if (end - headers[i] <= kLongestFittedPage) {
      tallest = std::max(tallest, rowsHeight(headers[i], end));
    }
  }
  const int scale = pageScaleFor(tallest);
  // A stretch longer than the fitted pages prints over several sheets.
  const double printable = (kPageHeight - kMarginTop - kMarginBottom) * 100.0 / scale;
  writer.numberPages(writer.pages.numbering(writer.lastWrittenRow() + 1, [&](int first, int end) {
    return static_cast<int>(std::ceil(rowsHeight(first, end) / printable));
  }));
  // The sheet's texts and looks are complete: they go before the breaks.
  writer.flush();
  // Set last: once a sheet has manual breaks, the office lays its pages out
  // again at every later change.
  uoo::TOOCalcRows& rows = writer.protocolSheet().Rows();
  for (const int at : headers) {
    if (at > 0) rows.GetRow(at).IsStartOfNewPage(true);
  }
  // The protocol's six columns and nothing beside them: a text running past
  // F would otherwise print pages of its own.
  writer.protocolSheet().PrintArea(
      uoo::MakeOpenRangeAddress(0, 0, 0, kPrintedColumns - 1, writer.lastWrittenRow()));
  if (scale < 100) writer.OC.PageStyles().GetPageStyleByName(kPageStyleName).PageScale(scale);
}

}  // namespace korvald::protocol::oo
