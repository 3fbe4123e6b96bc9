/*
 * Implements the Range, Font and Border handles, each holding a Worksheet pointer and a CellArea
 * and working directly on that sheet's data. Setters check their argument against the codes or
 * limits Excel takes, throwing AutomationError in Excel's wording, then change every cell of the
 * area through Worksheet::changeFormat, or change the row, column and merge tables of SheetData.
 * Getters read the top-left cell, or a corner cell for borders. Values pass through
 * readTypedInput, which can also supply a number format for a cell that has none.
 */
#include "excel/Range.h"

#include <algorithm>

#include "excel/ExcelError.h"
#include "excel/LocalNumberFormat.h"
#include "excel/Worksheet.h"

namespace korvald::excel {
namespace {

// Excel also takes the old alignment codes 1 to 7 (general, left, centre,
// right, fill, justify, centre across selection).
int horizontalFromCode(int code) {
  // Codes already in current form pass through unchanged; the old codes 2, 3 and 4 become xlLeft,
  // xlCenter and xlRight and 6 becomes -4130, and any other code throws with Excel's message.
  switch (code) {
    case xlGeneral:
    case xlLeft:
    case xlCenter:
    case xlRight:
    case 5:
    case 7:
    case -4130:
    case -4117:
      return code;
    case 2:
      return xlLeft;
    case 3:
      return xlCenter;
    case 4:
      return xlRight;
    case 6:
      return -4130;
    default:
      throw AutomationError("Unable to set the HorizontalAlignment property of the Range class");
  }
}

int verticalFromCode(int code) {
  // Only the listed codes are accepted; no old codes are translated here.
  switch (code) {
    case xlTop:
    case xlCenter:
    case xlBottom:
    case -4130:
    case -4117:
      return code;
    default:
      throw AutomationError("Unable to set the VerticalAlignment property of the Range class");
  }
}

// Accepts the named styles plus the bare codes 4, 5 and 13.
bool knownLineStyle(int style) {
  return style == xlContinuous || style == xlDash || style == xlDot || style == xlDouble ||
         style == xlLineStyleNone || style == 4 || style == 5 || style == 13;
}

// The cells' edges that one Borders item stands for, within a block.
void changeEdges(Worksheet& sheet, const CellArea& area, int edge,
                 const std::function<void(BorderEdge&)>& change) {
  // Applies `change` to edge `which` of every cell in `part`.
  auto forEdge = [&](const CellArea& part, Edge which) {
    sheet.changeFormat(part, [&](CellFormat& format) { change(format.edge(which)); });
  };
  // The four one-cell-thick strips along the block's sides, used only by the outer-edge cases.
  const CellArea firstRow{area.firstRow, area.firstColumn, area.firstRow, area.lastColumn};
  const CellArea lastRow{area.lastRow, area.firstColumn, area.lastRow, area.lastColumn};
  const CellArea firstColumn{area.firstRow, area.firstColumn, area.lastRow, area.firstColumn};
  const CellArea lastColumn{area.firstRow, area.lastColumn, area.lastRow, area.lastColumn};
  switch (edge) {
    // Edge 0 changes all four edges of every cell in the block; the Borders-wide setters use it.
    case 0:
      sheet.changeFormat(area, [&](CellFormat& format) {
        for (auto& e : format.edges) change(e);
      });
      break;
    case xlEdgeLeft:
      forEdge(firstColumn, Edge::kLeft);
      break;
    case xlEdgeTop:
      forEdge(firstRow, Edge::kTop);
      break;
    case xlEdgeBottom:
      forEdge(lastRow, Edge::kBottom);
      break;
    case xlEdgeRight:
      forEdge(lastColumn, Edge::kRight);
      break;
    // Inside vertical lines are stored as the right edges of every column but the last: for B2:D3
    // the right edges of B2:C3 change, and a one-column block changes nothing.
    case xlInsideVertical:
      if (area.columnCount() > 1) {
        forEdge({area.firstRow, area.firstColumn, area.lastRow, area.lastColumn - 1}, Edge::kRight);
      }
      break;
    // Inside horizontal lines are the bottom edges of every row but the last; a one-row block
    // changes nothing.
    case xlInsideHorizontal:
      if (area.rowCount() > 1) {
        forEdge({area.firstRow, area.firstColumn, area.lastRow - 1, area.lastColumn},
                Edge::kBottom);
      }
      break;
    // Any other index throws before any cell is changed.
    default:
      throw AutomationError("Unable to get the Borders property of the Range class");
  }
}

// Maps an edge index to the stored side the setters write: inside vertical reads the right edge,
// while inside horizontal, bottom and 0 all read the bottom edge.
const BorderEdge& edgeOf(const CellFormat& format, int edge) {
  switch (edge) {
    case xlEdgeLeft:
      return format.edge(Edge::kLeft);
    case xlEdgeTop:
      return format.edge(Edge::kTop);
    case xlEdgeRight:
    case xlInsideVertical:
      return format.edge(Edge::kRight);
    default:
      return format.edge(Edge::kBottom);
  }
}

void putValue(Worksheet& sheet, int row, int column, std::string_view text,
              InputProperty property) {
  TypedInput input = readTypedInput(text, property);
  // `at` grows the sheet's storage to reach the cell.
  sheet.data().at(row, column).value = std::move(input.value);
  // An implied number format is applied only when the cell has none, so a format set earlier
  // through NumberFormat is kept.
  if (!input.impliedFormat.empty() && sheet.formatAt(row, column).numberFormat.empty()) {
    sheet.changeFormat({row, column, row, column},
                       [&](CellFormat& format) { format.numberFormat = input.impliedFormat; });
  }
}

}  // namespace

void Font::Size(double points) {
  // Sizes outside 1 to 409 points throw and leave the cells unchanged.
  if (points < 1 || points > 409) {
    throw AutomationError("Unable to set the Size property of the Font class");
  }
  sheet_->changeFormat(area_, [&](CellFormat& format) { format.fontSize = points; });
}

void Font::Bold(bool on) {
  sheet_->changeFormat(area_, [&](CellFormat& format) { format.bold = on; });
}

void Font::Name(std::string_view name) {
  // An empty name throws; any other name is stored without a check.
  if (name.empty()) throw AutomationError("Unable to set the Name property of the Font class");
  sheet_->changeFormat(area_, [&](CellFormat& format) { format.fontName = name; });
}

// Each getter reports the block's top-left cell only, even when the block's cells differ.
double Font::Size() const { return sheet_->formatAt(area_.firstRow, area_.firstColumn).fontSize; }
bool Font::Bold() const { return sheet_->formatAt(area_.firstRow, area_.firstColumn).bold; }
std::string Font::Name() const {
  return sheet_->formatAt(area_.firstRow, area_.firstColumn).fontName;
}

void Border::LineStyle(int style) {
  // Checked first, so an unknown style changes no cell.
  if (!knownLineStyle(style)) {
    throw AutomationError("Unable to set the LineStyle property of the Border class");
  }
  changeEdges(*sheet_, area_, edge_, [&](BorderEdge& edge) { edge.lineStyle = style; });
}

void Border::Weight(int weight) {
  if (!isLineWeight(weight)) {
    throw AutomationError("Unable to set the Weight property of the Border class");
  }
  // A weight on an edge without a line draws it, as in Excel.
  changeEdges(*sheet_, area_, edge_, [&](BorderEdge& edge) {
    edge.weight = weight;
    if (edge.lineStyle == xlLineStyleNone) edge.lineStyle = xlContinuous;
  });
}

int Border::LineStyle() const {
  // Reads the cell that carries the edge: the bottom row for xlEdgeBottom, the last column for
  // xlEdgeRight, otherwise the top-left cell, whose right or bottom edge is what changeEdges
  // writes for inside lines when the block has more than one column or row.
  const auto& format =
      sheet_->formatAt(edge_ == xlEdgeBottom ? area_.lastRow : area_.firstRow,
                       edge_ == xlEdgeRight ? area_.lastColumn : area_.firstColumn);
  return edgeOf(format, edge_).lineStyle;
}

int Border::Weight() const {
  // Chooses the cell the same way as LineStyle.
  const auto& format =
      sheet_->formatAt(edge_ == xlEdgeBottom ? area_.lastRow : area_.firstRow,
                       edge_ == xlEdgeRight ? area_.lastColumn : area_.firstColumn);
  return edgeOf(format, edge_).weight;
}

void Range::Value2(std::string_view text) { putText(text, InputProperty::kValue); }

void Range::Value(const TextBlock& block) { putTexts(block, InputProperty::kValue); }

void Range::putText(std::string_view text, InputProperty property) {
  // The size check runs before the first write, so an oversized block throws with no cell changed;
  // every cell then reads the same text on its own.
  checkBlockSize(area_);
  for (int row = area_.firstRow; row <= area_.lastRow; ++row) {
    for (int column = area_.firstColumn; column <= area_.lastColumn; ++column) {
      putValue(*sheet_, row, column, text, property);
    }
  }
}

void Range::FormulaR1C1Local(std::string_view text) {
  // Only a leading '=' is refused; an empty text goes on to readTypedInput.
  if (!text.empty() && text.front() == '=') {
    throw AutomationError(
        "Unable to set the FormulaR1C1Local property of the Range class: "
        "formulas are not supported");
  }
  putText(text, InputProperty::kFormulaLocal);
}

void Range::FormulaR1C1Local(const TextBlock& block) {
  putTexts(block, InputProperty::kFormulaLocal);
}

void Range::putTexts(const TextBlock& block, InputProperty property) {
  // The array is clipped to the block: a block of 3 rows and 2 columns given 5 rows of one text
  // each fills 3 rows of its first column and leaves the second column as it was.
  const int rows = std::min(area_.rowCount(), static_cast<int>(block.size()));
  for (int i = 0; i < rows; ++i) {
    const auto& line = block[i];
    const int columns = std::min(area_.columnCount(), static_cast<int>(line.size()));
    for (int j = 0; j < columns; ++j) {
      // The check runs cell by cell, so cells written before a formula text stay written when it
      // throws.
      if (property == InputProperty::kFormulaLocal && !line[j].empty() && line[j].front() == '=') {
        throw AutomationError(
            "Unable to set the FormulaR1C1Local property of the Range class: "
            "formulas are not supported");
      }
      putValue(*sheet_, area_.firstRow + i, area_.firstColumn + j, line[j], property);
    }
  }
}

CellValue Range::Value2() const {
  // find does not grow the sheet; a cell never written reads as an empty CellValue.
  const Cell* cell = sheet_->data().find(area_.firstRow, area_.firstColumn);
  return cell ? cell->value : CellValue{};
}

void Range::HorizontalAlignment(int alignment) {
  // Translated before the change, so an invalid code leaves every cell's format as it was.
  const int value = horizontalFromCode(alignment);
  sheet_->changeFormat(area_, [&](CellFormat& format) { format.horizontalAlignment = value; });
}

void Range::VerticalAlignment(int alignment) {
  const int value = verticalFromCode(alignment);
  sheet_->changeFormat(area_, [&](CellFormat& format) { format.verticalAlignment = value; });
}

void Range::ShrinkToFit(bool on) {
  sheet_->changeFormat(area_, [&](CellFormat& format) { format.shrinkToFit = on; });
}

bool Range::ShrinkToFit() const {
  return sheet_->formatAt(area_.firstRow, area_.firstColumn).shrinkToFit;
}

int Range::HorizontalAlignment() const {
  return sheet_->formatAt(area_.firstRow, area_.firstColumn).horizontalAlignment;
}

int Range::VerticalAlignment() const {
  return sheet_->formatAt(area_.firstRow, area_.firstColumn).verticalAlignment;
}

void Range::NumberFormat(std::string_view localFormat) {
  // A format that fileNumberFormat cannot translate is stored as empty, which reads back as
  // kGeneralFormat; a translatable one is kept in its local form.
  const std::string stored = fileNumberFormat(localFormat).empty() ? "" : std::string(localFormat);
  sheet_->changeFormat(area_, [&](CellFormat& format) { format.numberFormat = stored; });
}

std::string Range::NumberFormat() const {
  const auto& format = sheet_->formatAt(area_.firstRow, area_.firstColumn).numberFormat;
  return format.empty() ? std::string(kGeneralFormat) : format;
}

void Range::Merge(bool across) {
  auto& merges = sheet_->data().merges;
  std::vector<CellArea> parts;
  // Across makes one merge per row of the block; otherwise the whole block becomes one merge.
  if (across) {
    for (int row = area_.firstRow; row <= area_.lastRow; ++row) {
      parts.push_back({row, area_.firstColumn, row, area_.lastColumn});
    }
  } else {
    parts.push_back(area_);
  }
  for (const auto& part : parts) {
    // A single cell is never recorded as a merge.
    if (part.rowCount() == 1 && part.columnCount() == 1) continue;
    // A merge swallows the merges it overlaps, as Excel's does.
    CellArea merged = part;
    // The lambda captures `merged` by reference, so each test and the erase below use the area as
    // widened so far.
    auto overlaps = [&](const CellArea& other) {
      return !(other.lastRow < merged.firstRow || other.firstRow > merged.lastRow ||
               other.lastColumn < merged.firstColumn || other.firstColumn > merged.lastColumn);
    };
    // One pass over the stored merges in order; afterwards the widened area replaces every merge
    // it overlaps.
    for (const auto& other : merges) {
      if (overlaps(other)) merged = spanOf(merged, other);
    }
    std::erase_if(merges, overlaps);
    merges.push_back(merged);
  }
}

bool Range::MergeCells() const {
  for (const auto& merge : sheet_->data().merges) {
    // True when the top-left cell lies in any merge, even if the rest of the block does not.
    if (merge.contains(area_.firstRow, area_.firstColumn)) return true;
  }
  return false;
}

void Range::RowHeight(double points) {
  // Allowed range is 0 to 409 points; each row of the block gets the height, replacing any earlier
  // one.
  if (points < 0 || points > 409) {
    throw AutomationError("Unable to set the RowHeight property of the Range class");
  }
  for (int row = area_.firstRow; row <= area_.lastRow; ++row) {
    sheet_->data().rowHeights[row] = points;
  }
}

void Range::ColumnWidth(double width) {
  // Allowed range is 0 to 255 character widths, stored for each column of the block.
  if (width < 0 || width > 255) {
    throw AutomationError("Unable to set the ColumnWidth property of the Range class");
  }
  for (int column = area_.firstColumn; column <= area_.lastColumn; ++column) {
    sheet_->data().columnWidths[column] = width;
  }
}

// Rows and columns without a stored size read as the standard sizes.
double Range::RowHeight() const { return sheet_->data().rowHeight(area_.firstRow); }
double Range::ColumnWidth() const { return sheet_->data().columnWidth(area_.firstColumn); }
double Range::Top() const { return sheet_->data().rowTop(area_.firstRow); }
double Range::Left() const { return sheet_->data().columnLeft(area_.firstColumn); }

double Range::Height() const {
  // The top of the row after the block minus the top of its first row; two standard rows give
  // twice kStandardRowHeight.
  return sheet_->data().rowTop(area_.lastRow + 1) - sheet_->data().rowTop(area_.firstRow);
}

double Range::Width() const {
  // Same difference for columns, which uses their pixel-rounded widths in points.
  return sheet_->data().columnLeft(area_.lastColumn + 1) -
         sheet_->data().columnLeft(area_.firstColumn);
}

}  // namespace korvald::excel
