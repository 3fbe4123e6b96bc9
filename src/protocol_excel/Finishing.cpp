#include <algorithm>

#include "protocol_excel/Sections.h"

namespace korvald::protocol::excel_protocol {
namespace {

// A manual page holds at most 60 rows, its header's included; at 12.5
// points they need 750 points, while A4 leaves 732 between the margins of 55. Printed at this
// scale each manual page stays one printed page.
constexpr int kPrintScale = 92;
constexpr double kRowHeight = 12.5;
// A4's 842 points less both margins.
constexpr double kPrintableHeight = 842 - 2 * 55;
// Rows a sheet of paper holds at that scale: a longer stretch between two
// headers (a long setup block) prints over more than one.
constexpr int kRowsPerPrintedPage =
    static_cast<int>(kPrintableHeight / (kRowHeight * kPrintScale / 100));

}  // namespace

void finishProtocolSheet(ExcelSheetWriter& writer) {
  excel::Worksheet& sheet = writer.protocolSheet();
  // Below the cursor as far as anything was written: the last block of the
  // sample table may stand lower than the cursor.
  const int lastPrintedRow = std::max(writer.row, writer.lastWrittenRow());
  writer.numberPages(lastPrintedRow, kRowsPerPrintedPage);
  const int lastRow = lastPrintedRow + 110;
  sheet.Range("A2:F" + std::to_string(lastRow)).Font().Name(kProtocolFont);
  // The first page's header keeps the look its cells were written with.
  const std::vector<int>& headers = writer.pages.headerRows();
  for (size_t i = 1; i < headers.size(); ++i)
    sheet.Range(cellAddress(E, headers[i])).Font().Name(kNarrowFont);
  // The whole table, A to F, sits at one height in its cells.
  excel::Range rows = sheet.Range("A1:F" + std::to_string(lastRow));
  rows.RowHeight(kRowHeight);
  rows.VerticalAlignment(excel::xlCenter);
  excel::PageSetup page = sheet.PageSetup();
  page.PaperSize(excel::xlPaperA4);
  page.LeftMargin(52);
  page.RightMargin(52);
  page.TopMargin(55);
  page.BottomMargin(55);
  page.FooterMargin(53);
  page.HeaderMargin(53);
  page.Zoom(kPrintScale);
  // The protocol's six columns and nothing beside them: a text running past
  // F would otherwise print pages of its own.
  page.PrintArea("$A$1:$F$" + std::to_string(lastPrintedRow));
}

}  // namespace korvald::protocol::excel_protocol
