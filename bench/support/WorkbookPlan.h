// What a saved protocol workbook holds, as the libxlsxwriter calls that
// write it straight: read once from the generator's own file, so that the
// bench's floor writes exactly what the protocol's file holds, and written
// again with nothing between the calls and the library.
#pragma once

#include <xlsxwriter.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace korvald::bench {

struct PlannedFormat {
  std::string fontName;
  double fontSize = 11;
  bool bold = false;
  uint8_t horizontal = LXW_ALIGN_NONE;
  uint8_t vertical = LXW_ALIGN_NONE;
  bool shrink = false;
  uint8_t left = 0, right = 0, top = 0, bottom = 0;
  std::string numberFormat;
};

struct PlannedCell {
  enum Kind { kBlank, kNumber, kText };
  lxw_row_t row = 0;
  lxw_col_t column = 0;
  int format = 0;  // index into the plan's formats; 0 is the default look
  Kind kind = kBlank;
  double number = 0;
  std::string text;
};

struct PlannedMerge {
  lxw_row_t firstRow, lastRow;
  lxw_col_t firstColumn, lastColumn;
  int format;
};

struct PlannedSeries {
  std::string name;  // "=ref" for a name read from a cell
  std::string categories, values;
  std::optional<lxw_color_t> lineColor;
  std::optional<double> lineWidth;
  bool dashed = false;
  std::optional<lxw_color_t> fillColor;
  bool noMarker = false;
  // How far a pie's slices stand off, which the writer cannot say.
  std::optional<std::string> explosion;
};

struct PlannedAxis {
  std::string title;
  bool majorGridlines = false, minorGridlines = false;
  std::optional<double> minimum, maximum, majorUnit;
  std::string numberFormat;  // set on the axis itself, not linked to the cells
  std::optional<int> rotation;
  uint8_t labelPosition = 0;
  bool crossesAtMinimum = false;
};

struct PlannedChart {
  uint8_t type = LXW_CHART_COLUMN;
  // A pie drawn in three dimensions, which the writer cannot draw: the
  // view as the file holds it.
  std::optional<std::string> view3D;
  std::optional<std::string> title;  // empty: no title
  std::vector<PlannedSeries> series;
  PlannedAxis x, y;
  uint8_t legend = LXW_CHART_LEGEND_RIGHT;
  uint8_t blanks = LXW_CHART_BLANKS_AS_GAP;
  std::optional<lxw_color_t> plotLineColor;
  std::optional<double> plotLineWidth;
  // Where it stands on its sheet, in pixels.
  lxw_row_t row = 0;
  lxw_col_t column = 0;
  int xOffset = 0, yOffset = 0, width = 480, height = 288;
};

struct PlannedSheet {
  std::string name;
  bool active = false, hidden = false;
  std::vector<std::pair<lxw_col_t, double>> columnWidths;
  std::vector<std::pair<lxw_row_t, double>> rowHeights;
  std::vector<PlannedMerge> merges;
  std::vector<PlannedCell> cells;
  double margins[4] = {0.7, 0.7, 0.75, 0.75};  // left, right, top, bottom
  double header = 0.3, footer = 0.3;
  uint8_t paper = 9;
  std::optional<uint16_t> scale;
  std::optional<PlannedMerge> printArea;
  std::vector<lxw_row_t> breaks;
  std::vector<PlannedChart> charts;
};

struct WorkbookPlan {
  std::vector<PlannedFormat> formats;
  std::vector<PlannedSheet> sheets;
  std::map<std::string, std::string> core;  // title, subject, keywords, language
  std::vector<std::pair<std::string, std::string>> custom;
};

// The parts of an .xlsx, by name, as text.
std::map<std::string, std::string> xlsxParts(const std::filesystem::path& path);

// The parts in which two workbooks differ, but for the moments they were
// written.
std::vector<std::string> partsThatDiffer(const std::filesystem::path& a,
                                         const std::filesystem::path& b);

// The plan of a workbook written by the protocol generator (the features
// it uses: text, number and blank cells, fonts, alignment, borders, number
// formats, merges, row heights, column widths, page setup and breaks, the
// print area, column, scatter and pie charts, document properties).
WorkbookPlan readWorkbookPlan(const std::filesystem::path& path);

// Writes the plan with libxlsxwriter, then edits in, with one more pass over
// the package, what libxlsxwriter cannot write: the document's language in
// its core properties, three-dimensional and exploded pies.
void writeStraight(const WorkbookPlan& plan, const std::filesystem::path& path);

}  // namespace korvald::bench
