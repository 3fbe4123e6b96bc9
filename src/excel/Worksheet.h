// Excel's Worksheet and its page breaks, page setup, chart objects and shapes.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "excel/CellFormat.h"
#include "excel/Range.h"
#include "excel/SheetData.h"

namespace korvald::excel {

class Workbook;
class Chart;

class HPageBreaks {
 public:
  explicit HPageBreaks(SheetData& data) : data_(&data) {}
  // A manual break above the first row of Before.
  void Add(const Range& before);
  int Count() const { return static_cast<int>(data_->rowBreaks.size()); }

 private:
  SheetData* data_;
};

class PageSetup {
 public:
  explicit PageSetup(PageSetupData& data) : data_(&data) {}
  void PaperSize(int size);
  int PaperSize() const { return data_->paperSize; }
  void LeftMargin(double points) { data_->leftMargin = points; }
  void RightMargin(double points) { data_->rightMargin = points; }
  void TopMargin(double points) { data_->topMargin = points; }
  void BottomMargin(double points) { data_->bottomMargin = points; }
  void HeaderMargin(double points) { data_->headerMargin = points; }
  void FooterMargin(double points) { data_->footerMargin = points; }
  double LeftMargin() const { return data_->leftMargin; }
  double RightMargin() const { return data_->rightMargin; }
  double TopMargin() const { return data_->topMargin; }
  double BottomMargin() const { return data_->bottomMargin; }
  double HeaderMargin() const { return data_->headerMargin; }
  double FooterMargin() const { return data_->footerMargin; }
  // The print scale, 10 to 400 per cent.
  void Zoom(int percent);
  int Zoom() const { return data_->zoom.value_or(100); }
  // A block address ("$A$1:$F$240"); "" prints everything written again.
  void PrintArea(std::string_view address);
  std::string PrintArea() const;

 private:
  PageSetupData* data_;
};

// An embedded chart's frame on the sheet, in points.
class Shape {
 public:
  Shape(SheetData& sheet, ChartObject& object) : sheet_(&sheet), object_(&object) {}
  void Left(double points);
  void Top(double points);
  void Width(double points);
  void Height(double points);
  double Left() const;
  double Top() const;
  double Width() const;
  double Height() const;
  excel::Chart& Chart() { return *object_->chart; }

 private:
  void place(double left, double top, double width, double height);
  SheetData* sheet_;
  ChartObject* object_;
};

class Shapes {
 public:
  explicit Shapes(SheetData& data) : data_(&data) {}
  int Count() const { return static_cast<int>(data_->chartObjects.size()); }
  // 1-based, in the order the objects were placed.
  excel::Shape Item(int index);

 private:
  SheetData* data_;
};

class ChartObjects {
 public:
  explicit ChartObjects(SheetData& data) : data_(&data) {}
  int Count() const { return static_cast<int>(data_->chartObjects.size()); }
  excel::Shape Item(int index) { return excel::Shapes(*data_).Item(index); }

 private:
  SheetData* data_;
};

class Worksheet {
 public:
  Worksheet(Workbook& book, std::string name, FormatTable& formats);

  std::string Name() const { return data_.name; }
  void Name(std::string_view name);
  excel::Range Range(std::string_view address);
  excel::Range Range(std::string_view cell1, std::string_view cell2);
  excel::Range Cells(int row, int column);
  excel::HPageBreaks HPageBreaks() { return excel::HPageBreaks(data_); }
  excel::PageSetup PageSetup() { return excel::PageSetup(data_.pageSetup); }
  excel::ChartObjects ChartObjects() { return excel::ChartObjects(data_); }
  excel::Shapes Shapes() { return excel::Shapes(data_); }
  void Visible(bool on) { data_.visible = on; }
  bool Visible() const { return data_.visible; }
  void Select() {}
  void Activate() {}
  // A PDF of this sheet alone, through the office (see PdfExport.h). A name
  // without ".pdf" gets it, as Excel does.
  void ExportAsFixedFormat(int type, std::string_view filename,
                           std::optional<int> quality = std::nullopt,
                           bool includeDocProperties = true, bool ignorePrintAreas = false);
  excel::Workbook& Parent() { return *book_; }

  SheetData& data() { return data_; }
  const SheetData& data() const { return data_; }
  FormatTable& formats() { return *formats_; }
  // Changes the look of every cell of the block.
  void changeFormat(const CellArea& area, const std::function<void(CellFormat&)>& change);
  const CellFormat& formatAt(int row, int column) const;

 private:
  Workbook* book_;
  FormatTable* formats_;
  SheetData data_;
};

}  // namespace korvald::excel
