// The printed pages of a protocol sheet as both generators lay them out:
// each page opened by a page header and kPageLength rows long from it; a
// section goes on below the previous one when the whole of it fits on the
// page's remainder, else on the next page; a table that runs past a page's
// end goes on under a new page header. The model keeps the rows the headers
// stand on, and so the page count once the sheet is complete. Rows are
// counted as the writer counts them (the Excel protocol from 1, the
// OpenOffice one from 0); the model only compares and steps them.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace korvald::protocol {

// Rows of a page, its header's two rows included.
inline constexpr int kPageLength = 60;
// A section's heading stands below its page header's two rows.
inline constexpr int kHeadingBelowHeader = 2;

// The protocol's six printed columns, counted from 0.
enum Column : int { A = 0, B = 1, C = 2, D = 3, E = 4, F = 5 };
inline constexpr int kPrintedColumns = 6;

// A cell's name as a sheet spells it, the row numbered from 1: "A61".
std::string cellAddress(int column, int rowNumber);
// A range's name: "A61:D61".
std::string rangeAddress(int column1, int rowNumber1, int column2, int rowNumber2);

class PageModel {
 public:
  // A page header on `headerRow`: a printed page starts there. Returns the
  // page's number.
  int addPage(int headerRow);
  const std::vector<int>& headerRows() const { return headerRows_; }
  int pageCount() const { return static_cast<int>(headerRows_.size()); }
  int nextPageNumber() const { return pageCount() + 1; }

  // The printed page each header opens and the protocol's printed pages,
  // once the sheet is complete: a stretch from one header to the next (the
  // last one to `endRow`, exclusive) prints its rows down to the last one
  // written, rows [first, end), on `printedPages(first, end)` pages: one
  // unless they are longer than a sheet of paper holds. The empty rows below
  // print no page of their own.
  struct Numbering {
    std::vector<int> headerPages;
    int pageCount = 0;
  };
  Numbering numbering(int endRow, const std::function<int(int first, int end)>& printedPages) const;

  // Rows that hold something; a new page never starts over them.
  void noteWritten(int row);
  int lastWrittenRow() const { return lastWritten_; }

  // The last row of the current page (the one the last header opened).
  int pageEnd() const;
  // The header row of the next page: a page length below the current
  // page's header, or a page further for each page length that written rows
  // already reach.
  int nextPageRow() const;

  // Where a block of `rows` rows begins on the current page: `blankRows`
  // below the last written row, when all of it fits above the page's end.
  // None when it does not: it begins on the next page, so that no page
  // holds only its header while the page before it had room.
  std::optional<int> rowOnCurrentPage(int rows, int blankRows = 1) const;

  // True when `rowsAhead` more rows below `lastRow` would run past the
  // current page's end: a table goes on under a new page header.
  bool breakDue(int lastRow, int rowsAhead = 1) const;

 private:
  std::vector<int> headerRows_;
  std::vector<int> writtenRows_;
  int lastWritten_ = -1;
};

}  // namespace korvald::protocol
