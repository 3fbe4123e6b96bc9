/*
 * Implements the worksheet and its helper objects. HPageBreaks, PageSetup, Shape and Shapes hold
 * pointers straight into the SheetData, or its PageSetupData, that a Worksheet owns, so they are
 * views that must not outlive it. Worksheet turns addresses into Ranges and renames itself after
 * asking the workbook whether the name is free. It changes cell formats through the shared
 * FormatTable and hands PDF export to exportSheetAsPdf.
 */
#include "excel/Worksheet.h"

#include <unordered_map>

#include "excel/Application.h"
#include "excel/Chart.h"
#include "excel/ExcelError.h"
#include "excel/PdfExport.h"
#include "excel/Workbook.h"

namespace korvald::excel {
void HPageBreaks::Add(const Range& before) {
  const int row = before.area().firstRow;
  // A break above row 1 is ignored, and a repeated row is kept once by the set.
  if (row > 1) data_->rowBreaks.insert(row);
}

void PageSetup::PaperSize(int size) {
  // Only the range is checked; the number is stored as given.
  if (size < 1 || size > 118) {
    throw AutomationError("Unable to set the PaperSize property of the PageSetup class");
  }
  data_->paperSize = size;
}

void PageSetup::Zoom(int percent) {
  if (percent < 10 || percent > 400) {
    throw AutomationError("Unable to set the Zoom property of the PageSetup class");
  }
  data_->zoom = percent;
}

void PageSetup::PrintArea(std::string_view address) {
  // An empty address clears the print area.
  if (address.empty()) {
    data_->printArea.reset();
    return;
  }
  // Parse errors are rethrown with Excel's PageSetup message.
  try {
    data_->printArea = parseArea(address);
  } catch (const AutomationError&) {
    throw AutomationError("Unable to set the PrintArea property of the PageSetup class");
  }
}

std::string PageSetup::PrintArea() const {
  return data_->printArea ? absoluteAddress(*data_->printArea) : std::string();
}

// Edges are computed from the cell anchors on each call, so they follow later changes to row
// heights and column widths.
double Shape::Left() const { return sheet_->pointOf(object_->placement.fromColumn, false); }
double Shape::Top() const { return sheet_->pointOf(object_->placement.fromRow, true); }
double Shape::Width() const { return sheet_->pointOf(object_->placement.toColumn, false) - Left(); }
double Shape::Height() const { return sheet_->pointOf(object_->placement.toRow, true) - Top(); }

// Negative positions and sizes are clamped to 0.
void Shape::place(double left, double top, double width, double height) {
  sheet_->placeObject(object_->placement, std::max(0.0, left), std::max(0.0, top),
                      std::max(0.0, width), std::max(0.0, height));
}

// Each setter reads the other three values in points before placing all four anchors again, so the
// size in points holds even when the rows or columns underneath differ.
void Shape::Left(double points) { place(points, Top(), Width(), Height()); }
void Shape::Top(double points) { place(Left(), points, Width(), Height()); }
void Shape::Width(double points) { place(Left(), Top(), points, Height()); }
void Shape::Height(double points) { place(Left(), Top(), Width(), points); }

Shape Shapes::Item(int index) {
  if (index < 1 || index > Count()) {
    throw AutomationError("The index into the specified collection is out of bounds.");
  }
  // Shape keeps a pointer to the ChartObject itself, which stays put when chartObjects grows
  // because each element is a unique_ptr.
  return Shape(*data_, *data_->chartObjects[index - 1]);
}

Worksheet::Worksheet(Workbook& book, std::string name, FormatTable& formats)
    : book_(&book), formats_(&formats), data_(std::move(name)) {}

void Worksheet::Name(std::string_view name) {
  checkSheetName(name);
  // Passing `this` lets a sheet be renamed to its own name.
  if (book_->nameTaken(name, this)) {
    throw AutomationError("That name is already taken. Try a different one.");
  }
  data_.name = name;
}

Range Worksheet::Range(std::string_view address) { return excel::Range(*this, parseArea(address)); }

Range Worksheet::Range(std::string_view cell1, std::string_view cell2) {
  // The block spans both areas, whichever corners are given first.
  return excel::Range(*this, spanOf(parseArea(cell1), parseArea(cell2)));
}

Range Worksheet::Cells(int row, int column) {
  if (row < 1 || row > kMaxRows || column < 1 || column > kMaxColumns) {
    throw AutomationError("Application-defined or object-defined error");
  }
  return excel::Range(*this, {row, column, row, column});
}

void Worksheet::changeFormat(const CellArea& area, const std::function<void(CellFormat&)>& change) {
  checkBlockSize(area);
  // Cells of one block share few looks: change each look once.
  std::unordered_map<uint32_t, uint32_t> changed;
  for (int row = area.firstRow; row <= area.lastRow; ++row) {
    for (int column = area.firstColumn; column <= area.lastColumn; ++column) {
      // at() creates the cells, so formatting an empty block fills it with cells.
      Cell& cell = data_.at(row, column);
      auto it = changed.find(cell.format);
      if (it == changed.end()) {
        CellFormat format = formats_->at(cell.format);
        change(format);
        it = changed.emplace(cell.format, formats_->intern(format)).first;
      }
      cell.format = it->second;
    }
  }
}

const CellFormat& Worksheet::formatAt(int row, int column) const {
  const Cell* cell = data_.find(row, column);
  // A cell that was never written has format 0.
  return formats_->at(cell ? cell->format : 0);
}

void Worksheet::ExportAsFixedFormat(int type, std::string_view filename,
                                    std::optional<int> /*quality*/, bool /*includeDocProperties*/,
                                    bool /*ignorePrintAreas*/) {
  if (type != xlTypePDF) {
    throw AutomationError("Method 'ExportAsFixedFormat' of object '_Worksheet' failed");
  }
  std::filesystem::path target{std::string(filename)};
  // Only ".pdf" and ".PDF" are kept as they are; "x.Pdf" becomes "x.Pdf.pdf".
  if (target.extension() != ".pdf" && target.extension() != ".PDF") target += ".pdf";
  exportSheetAsPdf(*book_, *this, target, book_->Application().pdfConverter());
}

}  // namespace korvald::excel
