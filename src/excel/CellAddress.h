// A1-style addresses: one cell ("A5", "$B$7") or a block ("A5:F5").
#pragma once

#include <string>
#include <string_view>

namespace korvald::excel {

inline constexpr int kMaxRows = 1048576;
inline constexpr int kMaxColumns = 16384;

// A rectangular block of cells, 1-based and inclusive, as Excel counts.
struct CellArea {
  int firstRow = 1;
  int firstColumn = 1;
  int lastRow = 1;
  int lastColumn = 1;

  int rowCount() const { return lastRow - firstRow + 1; }
  int columnCount() const { return lastColumn - firstColumn + 1; }
  bool contains(int row, int column) const {
    return row >= firstRow && row <= lastRow && column >= firstColumn && column <= lastColumn;
  }
  bool operator==(const CellArea&) const = default;
};

// Throws AutomationError for anything that is not a cell or a block address.
CellArea parseArea(std::string_view address);

// The smallest block that holds both.
CellArea spanOf(const CellArea& a, const CellArea& b);

// "A", "Z", "AA", ...
std::string columnLetters(int column);

// "$A$5:$B$20" (or "$A$5" for one cell), the absolute form charts refer by.
std::string absoluteAddress(const CellArea& area);

}  // namespace korvald::excel
