// Reading a saved .ods back as a user's spreadsheet program shows it: cells
// with their texts, values and looks, merged cells, page breaks, the print
// scale and the charts with their kinds and data ranges.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace korvald::protocol::testing {

struct OdsCell {
  std::string text;       // as shown (the office's own text of the value)
  std::string valueType;  // "string", "float", "time", "date", ... or "" when empty
  std::string value;      // office:value, office:time-value or office:date-value
  int columnsSpanned = 1;
  bool covered = false;  // hidden under a merged cell
  // The cell's look, its style and the styles it inherits from.
  double fontSize = 0;  // points
  bool bold = false;
  std::string fontName;
  std::string align;  // fo:text-align of the paragraph: "center", "start", ...
  std::string borderLeft, borderRight, borderTop, borderBottom;  // "" when none
  bool shrinkToFit = false;
  bool bordered() const {
    return !borderLeft.empty() && !borderRight.empty() && !borderTop.empty() &&
           !borderBottom.empty();
  }
};

struct OdsAxis {
  std::string dimension;      // "x", "y"
  std::string title;          // the axis title's text
  std::string labelPosition;  // chart:axis-label-position, "" when not stored
  std::string minimum, maximum;
  std::string dataStyle;  // the labels' own number format's style name, "" when linked
  std::string rotation;   // style:rotation-angle of the labels, degrees, "" when not stored
};

// A series of a chart: where its name and values come from, and its line.
struct OdsSeries {
  std::string label;         // chart:label-cell-address, e.g. "Лист2.C15"
  std::string values;        // chart:values-cell-range-address
  std::string strokeColour;  // "#ff0000"
  std::string stroke;        // "solid", "dash", "none", or "" when not stored
};

struct OdsChart {
  std::string name;        // the frame's name
  std::string kind;        // "bar", "circle", "line", ... (chart:class without prefix)
  std::string range;       // the plot area's cell range, e.g. "Лист2.A3:B9"
  std::string title;       // the main title's text
  std::string anchorCell;  // the cell a cell-anchored frame stands in, e.g. "A63"
  double top = 0;          // the frame's top on the sheet, 1/100 mm
  double height = 0;
  bool legend = false;
  std::string legendPosition;  // chart:legend-position: "bottom", "end", ...
  std::vector<OdsSeries> series;
  std::vector<std::string> seriesColours;  // fill colours of the series, "#ff0000"
  std::string dataLabels;                  // chart:data-label-number of the series
  std::string dataLabelText;               // chart:data-label-text: the category's name shown
  std::vector<OdsAxis> axes;
};

class OdsFile {
 public:
  explicit OdsFile(const std::filesystem::path& path);

  int sheetCount() const { return static_cast<int>(sheets_.size()); }
  std::string sheetName(int sheet) const { return sheets_.at(sheet).name; }
  bool sheetShown(int sheet) const { return sheets_.at(sheet).shown; }
  // Columns and rows from 0; a cell the file does not have is empty.
  const OdsCell& cell(int sheet, int col, int row) const;
  std::string text(int sheet, int col, int row) const { return cell(sheet, col, row).text; }
  // The last row holding a text or value.
  int lastFilledRow(int sheet) const;
  // Rows that start a printed page by a manual break.
  std::vector<int> pageBreakRows(int sheet) const { return sheets_.at(sheet).breaks; }
  // Row height as stored ("0.43cm"), "" when the row has no style of its own.
  std::string rowHeight(int sheet, int row) const;
  std::string columnWidth(int sheet, int col) const;
  std::vector<OdsChart> charts(int sheet) const { return sheets_.at(sheet).charts; }
  // Of the sheet's page style: its name, the print scale ("98%" or ""), the
  // page size and margins as stored.
  std::string pageStyle(int sheet) const;
  std::map<std::string, std::string> pageLayout(int sheet) const;

 private:
  struct Sheet {
    std::string name;
    bool shown = true;
    std::string tableStyle;
    std::map<std::pair<int, int>, OdsCell> cells;  // (row, col)
    std::map<int, std::string> rowHeights;
    std::map<int, std::string> columnWidths;
    std::vector<int> breaks;
    std::vector<OdsChart> charts;
  };
  std::vector<Sheet> sheets_;
  std::map<std::string, std::map<std::string, std::string>> styles_;  // name → properties
  std::map<std::string, std::string> pageLayouts_;                    // master page → layout
  friend struct OdsParser;
};

// A stored length ("0.43cm", "0.1693in", "12pt") in 1/100 mm.
double lengthInHmm(const std::string& length);
// A chart range without its sheet names: "Sheet2.A4:Sheet2.C6" gives "A4:C6".
std::string cellsOfRange(const std::string& range);
// The number of pages of a PDF (pdfinfo); -1 when it cannot be read.
int pdfPageCount(const std::filesystem::path& pdf);

// The entry of the zip as text.
std::string zipEntry(const std::filesystem::path& path, const std::string& entry);

}  // namespace korvald::protocol::testing
