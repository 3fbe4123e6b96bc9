// The sheet writer every section of the Excel protocol writes through: the
// two working sheets, the row cursors, the pages with their headers and
// breaks (rows counted from 1), single cells with their look, and charts
// placed over 18 rows.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "excel/Application.h"
#include "protocol/CellLook.h"
#include "protocol/PageModel.h"
#include "protocol/RunInputs.h"

namespace korvald::protocol::excel_protocol {

inline constexpr int kChartRows = 18;

inline constexpr CellLook kHeading{.size = 12, .bold = true};
inline constexpr CellLook kPlain{.size = 10};
inline constexpr CellLook kBold{.size = 10, .bold = true};
inline constexpr CellLook kBoxed{.size = 10, .bordered = true};
inline constexpr CellLook kBoldBoxed{.size = 10, .bold = true, .bordered = true};

// The protocol sheet's font, set on every row below the first at the end.
inline constexpr const char* kProtocolFont = "Arial Cyr";

class ExcelSheetWriter {
 public:
  ExcelSheetWriter(excel::Application& application, const RunInputs& run);

  const RunInputs& run;
  const LoggerExport& logger;
  const ReportOptions& options;
  excel::Application& application;
  excel::Workbook& workbook;

  excel::Worksheet& protocolSheet() { return application.Sheets(1); }
  excel::Worksheet& chartDataSheet() { return application.Sheets(2); }

  // Next row to write on the protocol sheet and on the chart data sheet.
  int row = 1;
  int dataRow = 1;
  PageModel pages;

  // Writes a text into one cell of the protocol sheet (through Value2) and
  // gives it its look.
  void writeTextCell(int column, int row, std::string_view text, const CellLook& look = kPlain);
  // The same on the chart data sheet.
  void writeDataCell(int column, int row, std::string_view text, const CellLook& look = kPlain);
  void boxCells(excel::Worksheet& sheet, const std::string& address);
  // A medium rule under A:F of a row.
  void ruleUnder(int row);
  // Rows of the protocol sheet that hold something (cells or a chart).
  void noteWritten(int lastRow) { pages.noteWritten(lastRow); }
  int lastWrittenRow() const { return pages.lastWrittenRow(); }

  // A manual break above `r`, the serial and page number there and, unless
  // left out, the device model on the row below; the cursor ends on r + 1.
  void writePageHeader(int r, bool withModel = true);
  // Every page header says "Страница N из M" once the sheet is complete: the
  // count is known only when the last section is laid out. `lastRow` is the
  // last printed row; `rowsPerPrintedPage` how many rows a sheet of paper
  // holds at the print scale.
  void numberPages(int lastRow, int rowsPerPrintedPage);
  // First row of the next page: a page length below the current page's
  // header, or further when rows there already hold content.
  int nextPageRow() const { return pages.nextPageRow(); }
  void startSectionPage();
  // Begins a section of `rows` rows below what the current page holds when
  // all of it fits there, else on the next page under its header. The
  // cursor ends on the row above the section's heading.
  void startSection(int rows);
  // Breaks the page when the row after the cursor would run past the page's
  // end. True when it did: the caller writes its headings again on the row
  // after the cursor.
  bool checkPageBoundary();
  // Before a block of `rows` rows that starts a blank row below the cursor
  // and must not be cut (a table's title, headings and first row): when it
  // would run past the page's end, a new page; the cursor ends on the
  // header's row, so the block begins where a section's heading does.
  void keepTogether(int rows);

  // A chart sheet made from `source` on the chart data sheet, moved onto the
  // protocol sheet and framed from the top of row `anchor` to the top of row
  // `anchor + rows`. `afterMove` runs between the move and the framing.
  excel::Chart& placeChart(const std::string& sheetName, int type, const std::string& source,
                           int anchor, double width, int rows = kChartRows,
                           const std::function<void(excel::Chart&)>& afterMove = {});

 private:
  void writeCell(excel::Worksheet& sheet, int column, int row, std::string_view text,
                 const CellLook& look);
};

}  // namespace korvald::protocol::excel_protocol
