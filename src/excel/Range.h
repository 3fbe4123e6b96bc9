// Excel's Range with its Font and Borders: a handle on a block of one
// worksheet; every member reads or changes the cells of that block.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "excel/CellAddress.h"
#include "excel/CellFormat.h"
#include "excel/TypedInput.h"

namespace korvald::excel {

class Worksheet;
class SheetData;

// A two-dimensional array of texts, rows of columns, as automation passes
// a variant array.
using TextBlock = std::vector<std::vector<std::string>>;

class Font {
 public:
  Font(excel::Worksheet& sheet, CellArea area) : sheet_(&sheet), area_(area) {}
  void Size(double points);
  void Bold(bool on);
  void Name(std::string_view name);
  double Size() const;
  bool Bold() const;
  std::string Name() const;

 private:
  excel::Worksheet* sheet_;
  CellArea area_;
};

// One edge of a block (Borders(xlEdgeBottom)), or all edges of every cell
// in it (Borders).
class Border {
 public:
  Border(excel::Worksheet& sheet, CellArea area, int edge)
      : sheet_(&sheet), area_(area), edge_(edge) {}
  void LineStyle(int style);
  void Weight(int weight);
  int LineStyle() const;
  int Weight() const;

 private:
  excel::Worksheet* sheet_;
  CellArea area_;
  int edge_;  // 0: every edge
};

class Borders {
 public:
  Borders(excel::Worksheet& sheet, CellArea area) : sheet_(&sheet), area_(area) {}
  void LineStyle(int style) { Item(0).LineStyle(style); }
  void Weight(int weight) { Item(0).Weight(weight); }
  excel::Border Item(int edge) { return excel::Border(*sheet_, area_, edge); }
  excel::Border operator()(int edge) { return Item(edge); }

 private:
  excel::Worksheet* sheet_;
  CellArea area_;
};

class Range {
 public:
  Range(excel::Worksheet& sheet, CellArea area) : sheet_(&sheet), area_(area) {}

  // Texts are read as typed input (see TypedInput.h; only FormulaR1C1Local
  // reads date texts as dates). One text fills every
  // cell of the block; an array fills the block from its top-left cell, and
  // cells of the block beyond the array are left as they are.
  void Value2(std::string_view text);
  void Value(std::string_view text) { Value2(text); }
  void Value(const TextBlock& block);
  void FormulaR1C1Local(std::string_view text);
  void FormulaR1C1Local(const TextBlock& block);
  // The top-left cell's value.
  CellValue Value2() const;
  CellValue Value() const { return Value2(); }

  excel::Font Font() const { return excel::Font(*sheet_, area_); }
  excel::Borders Borders() const { return excel::Borders(*sheet_, area_); }
  excel::Border Borders(int edge) const { return excel::Border(*sheet_, area_, edge); }

  void HorizontalAlignment(int alignment);
  void VerticalAlignment(int alignment);
  int HorizontalAlignment() const;
  int VerticalAlignment() const;
  void ShrinkToFit(bool on);
  bool ShrinkToFit() const;
  void NumberFormat(std::string_view localFormat);
  std::string NumberFormat() const;

  void Merge(bool across = false);
  bool MergeCells() const;

  // Whole rows and columns of the block, in points and character widths.
  void RowHeight(double points);
  void ColumnWidth(double width);
  double RowHeight() const;
  double ColumnWidth() const;
  double Top() const;
  double Left() const;
  double Height() const;
  double Width() const;

  void Select() {}
  std::string Address() const { return absoluteAddress(area_); }
  int Row() const { return area_.firstRow; }
  int Column() const { return area_.firstColumn; }
  excel::Worksheet& Worksheet() const { return *sheet_; }
  const CellArea& area() const { return area_; }

 private:
  void putText(std::string_view text, InputProperty property);
  void putTexts(const TextBlock& block, InputProperty property);
  excel::Worksheet* sheet_;
  CellArea area_;
};

}  // namespace korvald::excel
