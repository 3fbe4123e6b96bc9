// The sheet writer every section of the OpenOffice protocol shares: the
// document's two sheets, the row cursors, page headers and page breaks (rows
// counted from 0), and the ways a cell or a block of cells is written and
// formatted.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "protocol/CellLook.h"
#include "protocol/PageModel.h"
#include "protocol/RunInputs.h"
#include "protocol_oo/CellBatch.h"
#include "uOpenOffice/OpenTypes.h"
#include "uOpenOffice/TOOCalc.h"
#include "uOpenOffice/TOOCalcCells.h"
#include "uOpenOffice/TOOCalcSheet.h"
#include "uOpenOffice/TOpenCellLook.h"

namespace korvald::protocol::oo {

// A number-format key of the office, or none to leave the cells' format.
inline constexpr int kKeepNumberFormat = -1;

// The office's weight of a bold font.
inline constexpr int kBoldWeight = 150;

// Kept as every protocol made so far carries it: the name lives in the saved
// document's styles only (no printed page shows it), and a new name would
// change the content.xml of every protocol for nothing a reader sees.
inline constexpr const char* kPageStyleName = "CalcTestStyle";

inline constexpr int kRowHeight = 430;

// How the protocol sheet's texts and looks reach the office: gathered and sent
// in whole ranges once the sheet is laid out, or each at once as it is
// written (the plain way, which the gathered one is checked against).
enum class CellSending { Gathered, EachAtOnce };

class CalcSheetWriter {
 public:
  CalcSheetWriter(uoo::TOOCalc& OC, const RunInputs& run,
                  CellSending sending = CellSending::Gathered);

  uoo::TOOCalc& OC;
  const RunInputs& run;
  const LoggerExport& logger;
  const ReportOptions& options;

  int row = 0;      // the row cursor of the protocol sheet
  int dataRow = 1;  // the row cursor of the chart-data sheet
  PageModel pages;

  // The sheets by index; the layer re-aims one sheet wrapper, so a sheet is
  // looked up only when the other one was used last.
  uoo::TOOCalcSheet& protocolSheet() { return sheet(0); }
  uoo::TOOCalcSheet& chartDataSheet() { return sheet(1); }

  // One text into a protocol cell, with its look.
  void put(int col, int at, const std::string& text, const CellLook& look);
  // Texts into consecutive cells of one row, in one call, with one look for
  // all of them; an empty text leaves its cell empty.
  void putRow(int col, int at, const std::vector<std::string>& texts, const CellLook& look);
  // Texts into consecutive rows of one column, in one call.
  void putColumn(int col, int at, const std::vector<std::string>& texts, const CellLook& look);
  // A block of texts or numbers into the protocol sheet, rows first, its top
  // left cell at (col, at); the cells keep their look.
  void putBlock(int col, int at, const uoo::TOpenCellArray& block);
  // The same on the chart-data sheet.
  void putData(int col, int at, const std::string& text, const CellLook& look);
  void putDataRow(int col, int at, const std::vector<std::string>& texts, const CellLook& look);

  // Sends what the protocol sheet gathered; called once its texts and looks
  // are complete, before its page breaks are set.
  void flush();

  // Formats a range of the protocol sheet (or of the chart-data sheet).
  void format(int col1, int row1, int col2, int row2, const CellLook& look,
              int numberFormat = kKeepNumberFormat);
  void formatData(int col1, int row1, int col2, int row2, const CellLook& look,
                  int numberFormat = kKeepNumberFormat);
  void merge(int col1, int row1, int col2, int row2);
  void bottomLine(int col1, int col2, int at);

  // The page header at `at` and `at` + 1; `row` is left at `at` + 1.
  void writePageHeader(int at);
  // The short header of the graph table's later pages: one row, no model.
  void writeShortPageHeader(int at);
  // Every page header says "Страница N из M" once the sheet is complete: the
  // count is known only when the last section is laid out.
  void numberPages(const PageModel::Numbering& numbering);
  // Moves `row` to the first row of the next page and writes a page header
  // there. A page never starts on a row already written: when the next one
  // is taken, it starts a page further down.
  void startSectionPage();
  // Begins a section of `rows` rows below what the current page holds when
  // all of it fits there, else on the next page under its header. `row` is
  // left on the row above the section's heading.
  void startSection(int rows);
  // Before each table row: when the row would run past the page's end,
  // continues the table below a new page header and its repeated column
  // headings.
  void checkPageBoundary(const std::function<void()>& writeHeadings);
  // Before a block of `rows` rows that starts a blank row below `row` and
  // must not be cut (a table's title, headings and first row): when it
  // would run past the page's end, a new page; `row` is left on the header's
  // row, so the block begins where a section's heading does.
  void keepTogether(int rows);

  // Every row a page header starts on: the printed pages begin there.
  const std::vector<int>& pageHeaderRows() const { return pages.headerRows(); }
  int lastWrittenRow() const { return pages.lastWrittenRow(); }
  void noteWritten(int at) { pages.noteWritten(at); }

  // The top, width and height of a protocol cell, as the office reports them.
  uoo::TOpenRect cellBox(int col, int at);

 private:
  uoo::TOOCalcSheet& sheet(int index);
  uoo::TOpenCellLook officeLook(const CellLook& look, int numberFormat = kKeepNumberFormat) const;
  void applyLook(uoo::TOOCalcBaseCell& target, const CellLook& look,
                 int numberFormat = kKeepNumberFormat);
  bool gathered() const { return sending_ == CellSending::Gathered; }

  CellSending sending_;
  CellBatch batch_;  // the protocol sheet's, while gathered

  int aimedSheet_ = -1;
  uoo::TOOCalcSheet* aimed_ = nullptr;
  uoo::TOpenBorderLine thinLine_{
      .Color = 0, .InnerLineWidth = 1, .OuterLineWidth = 1, .LineDistance = 0};
};

}  // namespace korvald::protocol::oo
