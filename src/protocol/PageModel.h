// The printed pages of a protocol sheet as both generators lay them out:
// pages 60 rows apart, each opened by a page header; tables that continue on
// a new page at fixed rows, 59 apart; the rows the headers stand on, and so
// the page count once the sheet is complete. Rows are counted as the writer
// counts them (the Excel protocol from 1, the OpenOffice one from 0); the
// model only compares and steps them.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace korvald::protocol {

// Rows between two of a table's page breaks; a page is one row longer.
inline constexpr int kRowsPerPage = 59;
inline constexpr int kPageLength = kRowsPerPage + 1;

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

  // The first row of the next page, `firstRow` being the sheet's first row,
  // or the first page start after that which no written row reaches.
  int nextPageRow(int firstRow) const;
  // The same from a page start the OpenOffice protocol gives its excursion
  // section: (page − 1)·59 + 1, with rows counted from 0.
  int nextBreakPageRow() const;

  // True when a table's break row lies below the last check and at or above
  // `row`: the table goes on under a new page header. Break rows are
  // 59·k for k from 2 to 22.
  bool passedBreak(int row);
  // The next check looks only below `row` (a new page or section begins).
  void checkFrom(int row) { lastChecked_ = row; }

 private:
  int freeRowFrom(int first) const;

  std::vector<int> headerRows_;
  std::vector<int> writtenRows_;
  int lastWritten_ = -1;
  int lastChecked_ = 0;
};

}  // namespace korvald::protocol
