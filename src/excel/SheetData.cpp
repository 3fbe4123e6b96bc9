/*
 * Keeps a worksheet's cells and the geometry behind them: cells live in 1-based rows of 1-based
 * columns that grow on write, and custom row heights and column widths sit in maps that fall back
 * to standard sizes. Positions in points come from summing those sizes, and the anchor walks
 * invert that sum, so an object placed in points becomes row and column anchors with offsets.
 * checkBlockSize and checkSheetName throw AutomationError for blocks too large to change in one
 * call and for names Excel refuses.
 */
#include "excel/SheetData.h"

#include "excel/Chart.h"
#include "excel/ExcelError.h"
#include "text/Cut.h"

namespace korvald::excel {

// These special members are defined here, where Chart.h is included, so they are compiled with the
// chart types fully declared.
ChartObject::ChartObject() = default;
ChartObject::~ChartObject() = default;
ChartObject::ChartObject(ChartObject&&) noexcept = default;
ChartObject& ChartObject::operator=(ChartObject&&) noexcept = default;

void checkBlockSize(const CellArea& area) {
  // The counts are multiplied as long, so a very large block's cell count is not computed in int.
  if (static_cast<long>(area.rowCount()) * area.columnCount() > kMaxCellsPerCall) {
    throw AutomationError("The range " + absoluteAddress(area) +
                          " has more cells than this layer changes at once (" +
                          std::to_string(kMaxCellsPerCall) + ")");
  }
}

// Excel's limit on sheet names and the characters it refuses in them.
void checkSheetName(std::string_view name) {
  // text::longerThan applies the 31 limit; a leading or trailing apostrophe is refused along with
  // the listed characters.
  if (name.empty() || text::longerThan(name, 31) ||
      name.find_first_of(":\\/?*[]") != std::string::npos || name.front() == '\'' ||
      name.back() == '\'') {
    throw AutomationError("Unable to set the Name property: \"" + std::string(name) +
                          "\" is not a sheet name");
  }
}

// Example: width 8.43 gives 59 + 5 = 64 pixels; below 1 the width is scaled by 12 with no padding,
// so 0.5 gives 6.
int columnPixels(double width) {
  // The standard font's widest digit is 7 pixels, plus 5 pixels of padding.
  if (width <= 0) return 0;
  if (width < 1) return static_cast<int>(width * 12 + 0.5);
  return static_cast<int>(width * 7 + 0.5) + 5;
}

const Cell* SheetData::find(int row, int column) const {
  // Out of the stored range yields nullptr and grows nothing.
  if (row < 1 || static_cast<size_t>(row) > rows_.size()) return nullptr;
  const auto& cells = rows_[row - 1];
  if (column < 1 || static_cast<size_t>(column) > cells.size()) return nullptr;
  return &cells[column - 1];
}

Cell& SheetData::at(int row, int column) {
  // Grows the rows, then that row's columns, so the cell exists; row and column must be at least
  // 1.
  if (static_cast<size_t>(row) > rows_.size()) rows_.resize(row);
  auto& cells = rows_[row - 1];
  if (static_cast<size_t>(column) > cells.size()) cells.resize(column);
  return cells[column - 1];
}

double SheetData::rowHeight(int row) const {
  const auto it = rowHeights.find(row);
  return it == rowHeights.end() ? kStandardRowHeight : it->second;
}

double SheetData::columnWidth(int column) const {
  const auto it = columnWidths.find(column);
  return it == columnWidths.end() ? kStandardColumnWidth : it->second;
}

double SheetData::columnPoints(int column) const {
  // Pixels times 0.75 give points, so a 64-pixel column is 48 points wide.
  return columnPixels(columnWidth(column)) * 0.75;
}

double SheetData::rowTop(int row) const {
  // Starts as if every earlier row were standard, then adds each custom row's difference; the loop
  // stops at the first entry at or past `row`, so it relies on rowHeights iterating in ascending
  // row order. With row 2 at 30 points, rowTop(4) is 3 × kStandardRowHeight + (30 −
  // kStandardRowHeight).
  double top = (row - 1) * kStandardRowHeight;
  for (const auto& [r, height] : rowHeights) {
    if (r >= row) break;
    top += height - kStandardRowHeight;
  }
  return top;
}

double SheetData::columnLeft(int column) const {
  double left = 0;
  // Sums every earlier column, so the cost grows with the column number.
  for (int c = 1; c < column; ++c) left += columnPoints(c);
  return left;
}

AxisAnchor SheetData::rowAnchorAt(double top) const {
  int row = 1;
  double start = 0;
  // Steps down while the next row ends at or before `top`, so a point exactly on a boundary lands
  // at the start of the lower row with offset 0; at kMaxRows the walk stops and the offset may
  // exceed that row's height.
  while (row < kMaxRows && start + rowHeight(row) <= top) {
    start += rowHeight(row);
    ++row;
  }
  return {row, top - start};
}

AxisAnchor SheetData::columnAnchorAt(double left) const {
  int column = 1;
  double start = 0;
  // Same walk across columns, using their widths in points.
  while (column < kMaxColumns && start + columnPoints(column) <= left) {
    start += columnPoints(column);
    ++column;
  }
  return {column, left - start};
}

double SheetData::pointOf(const AxisAnchor& anchor, bool rows) const {
  // Inverse of the anchor walks: the row's top or column's left plus the offset.
  return (rows ? rowTop(anchor.index) : columnLeft(anchor.index)) + anchor.offset;
}

void SheetData::placeObject(Placement& placement, double left, double top, double width,
                            double height) const {
  placement.fromColumn = columnAnchorAt(left);
  // The far anchors come from the right and bottom sides, left + width and top + height.
  placement.toColumn = columnAnchorAt(left + width);
  placement.fromRow = rowAnchorAt(top);
  placement.toRow = rowAnchorAt(top + height);
}

}  // namespace korvald::excel
