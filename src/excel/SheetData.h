// What a worksheet holds in memory until the workbook is saved.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "excel/CellAddress.h"
#include "excel/CellFormat.h"
#include "excel/TypedInput.h"
#include "excel/XlConstants.h"

namespace korvald::excel {

class Chart;

struct Cell {
  CellValue value;
  uint32_t format = 0;
};

// Excel's standard sizes for a workbook whose standard font is Calibri 11.
inline constexpr double kStandardRowHeight = 15.0;    // points
inline constexpr double kStandardColumnWidth = 8.43;  // characters of the standard font

// Cells are kept one by one, so one call may touch at most this many; whole
// columns or sheets are refused rather than filling the memory.
inline constexpr long kMaxCellsPerCall = 1'000'000;

// Throws AutomationError when a block has more cells than one call may touch.
void checkBlockSize(const CellArea& area);

// Excel's rules for sheet names: 1 to 31 characters, none of : \\ / ? * [ ],
// no apostrophe at either end. Throws AutomationError otherwise.
void checkSheetName(std::string_view name);

struct PageSetupData {
  int paperSize = xlPaperA4;
  // Points; Excel's "normal" margins.
  double leftMargin = 50.4;
  double rightMargin = 50.4;
  double topMargin = 54.0;
  double bottomMargin = 54.0;
  double headerMargin = 21.6;
  double footerMargin = 21.6;
  // Print scale in per cent; empty: 100.
  std::optional<int> zoom;
  // The block that prints; empty: everything written.
  std::optional<CellArea> printArea;
};

// One edge of a drawing object: a row or column and a distance into it, in
// points. Objects keep their edges on cells, so they move and grow with the
// rows and columns under them, as Excel's charts do by default.
struct AxisAnchor {
  int index = 1;
  double offset = 0;
};

struct Placement {
  AxisAnchor fromColumn, fromRow, toColumn, toRow;
};

struct ChartObject {
  Placement placement;
  std::unique_ptr<Chart> chart;
  ChartObject();
  ~ChartObject();
  ChartObject(ChartObject&&) noexcept;
  ChartObject& operator=(ChartObject&&) noexcept;
};

class SheetData {
 public:
  explicit SheetData(std::string name) : name(std::move(name)) {}

  std::string name;
  bool visible = true;
  PageSetupData pageSetup;
  std::vector<CellArea> merges;
  std::set<int> rowBreaks;  // rows that begin a new page
  std::map<int, double> rowHeights;
  std::map<int, double> columnWidths;
  std::vector<std::unique_ptr<ChartObject>> chartObjects;

  const Cell* find(int row, int column) const;
  Cell& at(int row, int column);
  // Rows in order, each a run of cells from column 1.
  const std::vector<std::vector<Cell>>& rows() const { return rows_; }

  double rowHeight(int row) const;
  double columnWidth(int column) const;
  // Points from the sheet's top (left) edge to the top (left) edge of a row (column).
  double rowTop(int row) const;
  double columnLeft(int column) const;
  double columnPoints(int column) const;

  AxisAnchor rowAnchorAt(double top) const;
  AxisAnchor columnAnchorAt(double left) const;
  double pointOf(const AxisAnchor& anchor, bool rows) const;

  void placeObject(Placement& placement, double left, double top, double width,
                   double height) const;

 private:
  std::vector<std::vector<Cell>> rows_;
};

// Pixels of a column at 96 dpi, as the file's readers size it.
int columnPixels(double width);

}  // namespace korvald::excel
