// The cells a spreadsheet protocol prints, read back from its file: every
// sheet's cells (text, number and formula) and the values its charts hold.
// Only reads; every read is bounded, and a broken or hostile file gives a
// ContentReadError, never a crash, a hang or unbounded memory.
#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace korvald::protocol {

class ContentReadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct PrintedCell {
  std::string text;  // as stored: a shared or inline text, or the value's own text
  std::optional<double> number;
  std::string formula;
  std::string stored;  // a value that is no number (a date in an .ods), as stored
  bool operator==(const PrintedCell&) const = default;
};

// A sheet, or the data of one chart (its values in order, one a row).
struct PrintedTable {
  std::string name;
  bool chart = false;
  std::map<std::pair<int, int>, PrintedCell> cells;  // by row and column, from 1
};

// The sheets in their order, then the charts.
std::vector<PrintedTable> readWorkbookCells(std::string_view xlsx);
std::vector<PrintedTable> readSpreadsheetCells(std::string_view ods);

// At most 200 bytes of `text`, cut between characters and marked "…" where
// cut: a difference names a figure, never a whole hostile text.
std::string briefly(std::string_view text);

// "C42" of row 42, column 3.
std::string cellName(int row, int column);

// The first difference between what a document prints and what it should
// print, with its place ("Лист1!C42: напечатано 4,2; по выгрузке 4,8"); none
// when they are the same.
std::optional<std::string> firstCellDifference(const std::vector<PrintedTable>& printed,
                                               const std::vector<PrintedTable>& expected);

}  // namespace korvald::protocol
