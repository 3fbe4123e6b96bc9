// The protocol sheet's texts and looks, gathered while the sections lay the
// sheet out and sent to the office once it is complete, in whole ranges: all
// texts in one data array from A1, and one property set per look over every
// cell that ends with that look. The office then gets a few dozen messages
// for what would be one or more per cell, range and property.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "uOpenOffice/OpenTypes.h"
#include "uOpenOffice/TOpenCellLook.h"

namespace korvald::protocol::oo {

// Cells are written into a sheet nobody else writes to. The result is exact:
// a text keeps its cell as it was written last; a look's properties each
// replace their value whole, so a cell ends with each property as the last
// look that set it gave it, in whatever order the looks reach the office; and
// a cell's text and look do not depend on each other (texts go in as texts,
// never read as numbers, and every row's height is set by hand).
class CellBatch {
 public:
  // A text or number into one cell. `byItself` marks a text the plain path
  // writes as a cell's own text: one of several lines is sent alone, as a cell
  // of a data array holds only one line.
  void text(int col, int row, uoo::TOpenCellValue value, bool byItself = false);
  // A look over a range: each property it sets replaces the cells' value.
  void look(int col1, int row1, int col2, int row2, const uoo::TOpenCellLook& look);

  // Cells merged into one; merging leaves the cells' texts and looks alone.
  void merge(int col1, int row1, int col2, int row2);

  bool empty() const { return texts_.empty() && looks_.empty() && merges_.empty(); }
  void clear();

  // Every cell from A1 to the last column and row written, rows first; cells
  // nothing was written to (and those sent alone) are empty texts. Empty when
  // no text was written.
  uoo::TOpenCellArray textBlock() const;
  // The texts sent alone, after the block: (column, row, text).
  struct LoneText {
    int col;
    int row;
    std::string text;
  };
  std::vector<LoneText> loneTexts() const;

  // One entry per look the cells end with, and the rectangles (on sheet
  // `sheet`) that cover exactly the cells ending with it.
  struct LookRanges {
    uoo::TOpenCellLook look;
    uoo::TOpenRangeAddresses ranges;
  };
  std::vector<LookRanges> lookRanges(int sheet) const;
  // The merged ranges in the order they were merged.
  const uoo::TOpenRangeAddresses& merges() const { return merges_; }

 private:
  struct Text {
    uoo::TOpenCellValue value;
    bool byItself = false;
  };
  // Keyed by (row, column), so that a walk goes row by row.
  std::map<std::pair<int, int>, Text> texts_;
  std::map<std::pair<int, int>, uoo::TOpenCellLook> looks_;
  uoo::TOpenRangeAddresses merges_;
};

}  // namespace korvald::protocol::oo
