/*
 * Wraps one spreadsheet. Aim points it at an office sheet and its document, and each accessor aims
 * one owned sub-wrapper (cell, range, columns, rows or a chart collection) at that sheet before
 * returning it, so a returned object stays valid only until the next call of the same kind. Cell
 * and range lookups go through the sheet's cell-range interface, which is queried once and cached
 * until the next Aim. The remaining methods read or write sheet properties, print settings and the
 * name, or run whole-sheet searches and copies.
 */
#include "uOpenOffice/TOOCalcSheet.h"

#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/container/XNamed.hpp>
#include <com/sun/star/sheet/XCellRangeAddressable.hpp>
#include <com/sun/star/sheet/XPrintAreas.hpp>
#include <com/sun/star/sheet/XSheetCellCursor.hpp>
#include <com/sun/star/sheet/XSpreadsheet.hpp>
#include <com/sun/star/sheet/XSpreadsheetDocument.hpp>
#include <com/sun/star/sheet/XSpreadsheets.hpp>
#include <com/sun/star/sheet/XUsedAreaCursor.hpp>
#include <com/sun/star/table/XCellRange.hpp>

#include "uOpenOffice/OfficeError.h"
#include "uOpenOffice/TOOCharts.h"
#include "uOpenOffice/TOOShapes.h"
#include "uOpenOffice/detail/Replace.h"
#include "uOpenOffice/detail/SheetIndex.h"
#include "uOpenOffice/detail/Uno.h"

namespace uoo {

using namespace detail;

TOOCalcSheet::TOOCalcSheet()
    : FBarCharts(std::make_unique<TOOBarCharts>()),
      FLineCharts(std::make_unique<TOOLineCharts>()),
      FPieCharts(std::make_unique<TOOPieCharts>()),
      FAreaCharts(std::make_unique<TOOAreaCharts>()),
      FShapes(std::make_unique<TOOSheetShapes>()) {}

TOOCalcSheet::~TOOCalcSheet() = default;

// Everything is released, including the sub-wrappers; Aim must run again before further use.
void TOOCalcSheet::ClearReferences() {
  FSheetObj.Clear();
  FCellAccess.Clear();
  FDocument.Clear();
  FColumns.ClearReferences();
  FRows.ClearReferences();
  FCell.ClearReferences();
  FCellRange.ClearReferences();
  FBarCharts->ClearReferences();
  FLineCharts->ClearReferences();
  FPieCharts->ClearReferences();
  FAreaCharts->ClearReferences();
  FShapes->ClearReferences();
}

void TOOCalcSheet::Aim(const OfficeRef& sheet, const OfficeRef& document) {
  FSheetObj = sheet;
  FDocument = document;
  // The cached cell access belongs to the old sheet; clearing it makes CellAccess query the new
  // one.
  FCellAccess.Clear();
}

OfficeRef TOOCalcSheet::CellAccess() {
  if (FCellAccess.Empty()) {
    FCellAccess = Call([&] { return Keep(As<css::table::XCellRange>(FSheetObj)); });
  }
  return FCellAccess;
}

TOOCalcCell& TOOCalcSheet::GetCell(std::int32_t Col, std::int32_t Row) {
  const OfficeRef cell = Call(
      [&] { return Keep(As<css::table::XCellRange>(CellAccess())->getCellByPosition(Col, Row)); });
  // The one FCell is re-aimed, so a reference returned by an earlier GetCell now points at this
  // cell.
  FCell.Aim(cell, FSheetObj, FDocument);
  return FCell;
}

TOOCalcCell& TOOCalcSheet::GetCellByName(const std::string& CellName) {
  // A colon marks a range name such as "A1:B2", which is rejected before any office call. Any
  // other name goes through the range lookup, which yields a single cell.
  if (CellName.find(':') != std::string::npos) {
    throw LayerCheckError("Try to return CellRange, expect Cell.");
  }
  const OfficeRef cell = Call([&] {
    return Keep(As<css::table::XCellRange>(CellAccess())->getCellRangeByName(U(CellName)));
  });
  FCell.Aim(cell, FSheetObj, FDocument);
  return FCell;
}

TOOCalcCellRange& TOOCalcSheet::GetCellRange(std::int32_t StartCol, std::int32_t StartRow,
                                             std::int32_t EndCol, std::int32_t EndRow) {
  const OfficeRef range = Call([&] {
    return Keep(As<css::table::XCellRange>(CellAccess())
                    ->getCellRangeByPosition(StartCol, StartRow, EndCol, EndRow));
  });
  FCellRange.Aim(range, FSheetObj, FDocument);
  return FCellRange;
}

TOOCalcCellRange& TOOCalcSheet::GetCellRangeByName(const std::string& CellRangeName) {
  const OfficeRef range = Call([&] {
    return Keep(As<css::table::XCellRange>(CellAccess())->getCellRangeByName(U(CellRangeName)));
  });
  FCellRange.Aim(range, FSheetObj, FDocument);
  return FCellRange;
}

TOOCalcColumns& TOOCalcSheet::Columns() {
  // Only the current sheet is handed over; the collection's container cache notices the change by
  // itself.
  FColumns.FParentSheetObj = FSheetObj;
  return FColumns;
}

TOOCalcRows& TOOCalcSheet::Rows() {
  FRows.FParentSheetObj = FSheetObj;
  return FRows;
}

TOOBarCharts& TOOCalcSheet::BarCharts() {
  FBarCharts->Aim(FSheetObj, FDocument);
  return *FBarCharts;
}

TOOLineCharts& TOOCalcSheet::LineCharts() {
  FLineCharts->Aim(FSheetObj, FDocument);
  return *FLineCharts;
}

TOOPieCharts& TOOCalcSheet::PieCharts() {
  FPieCharts->Aim(FSheetObj, FDocument);
  return *FPieCharts;
}

TOOAreaCharts& TOOCalcSheet::AreaCharts() {
  FAreaCharts->Aim(FSheetObj, FDocument);
  return *FAreaCharts;
}

std::string TOOCalcSheet::Name() {
  return Call([&] { return S(As<css::container::XNamed>(FSheetObj)->getName()); });
}

void TOOCalcSheet::Name(const std::string& value) {
  Call([&] { As<css::container::XNamed>(FSheetObj)->setName(U(value)); });
}

std::string TOOCalcSheet::PageStyle() { return ToString(ReadProp(FSheetObj, "PageStyle")); }

void TOOCalcSheet::PageStyle(const std::string& value) {
  WriteProp(FSheetObj, "PageStyle", Any(U(value)));
}

bool TOOCalcSheet::Visible() { return ToBool(ReadProp(FSheetObj, "IsVisible")); }

void TOOCalcSheet::Visible(bool value) { WriteProp(FSheetObj, "IsVisible", Any(value)); }

bool TOOCalcSheet::RepeatTitleColumns() {
  return Call([&] {
    return static_cast<bool>(As<css::sheet::XPrintAreas>(FSheetObj)->getPrintTitleColumns());
  });
}

void TOOCalcSheet::RepeatTitleColumns(bool value) {
  Call([&] { As<css::sheet::XPrintAreas>(FSheetObj)->setPrintTitleColumns(value); });
}

void TOOCalcSheet::PrintArea(const TOpenRangeAddress& area) {
  Call([&] {
    css::table::CellRangeAddress address;
    // The sheet index comes from this sheet, so area.Sheet is not used.
    address.Sheet = As<css::sheet::XCellRangeAddressable>(FSheetObj)->getRangeAddress().Sheet;
    address.StartColumn = area.StartColumn;
    address.StartRow = area.StartRow;
    address.EndColumn = area.EndColumn;
    address.EndRow = area.EndRow;
    // The one-element sequence replaces all print areas the sheet had.
    As<css::sheet::XPrintAreas>(FSheetObj)->setPrintAreas(
        css::uno::Sequence<css::table::CellRangeAddress>(&address, 1));
  });
}

bool TOOCalcSheet::RepeatTitleRows() {
  return Call([&] {
    return static_cast<bool>(As<css::sheet::XPrintAreas>(FSheetObj)->getPrintTitleRows());
  });
}

void TOOCalcSheet::RepeatTitleRows(bool value) {
  Call([&] { As<css::sheet::XPrintAreas>(FSheetObj)->setPrintTitleRows(value); });
}

void TOOCalcSheet::ReplaceAll(const std::string& SearchString, const std::string& ReplaceString,
                              TOpenRP Param) {
  Call([&] {
    // The descriptor is built from this sheet, and the replacement runs over the whole sheet.
    auto descriptor = MakeReplaceDescriptor(FSheetObj, SearchString, ReplaceString, Param);
    As<css::util::XReplaceable>(FSheetObj)->replaceAll(descriptor);
  });
}

std::int32_t TOOCalcSheet::SheetIndex() {
  return Call([&] {
    // The index is looked up through the sheet's name within the document.
    return IndexOfSheetNamed(FDocument, As<css::container::XNamed>(FSheetObj)->getName());
  });
}

TOpenRangeAddress TOOCalcSheet::UsedArea() {
  return Call([&] {
    auto cursor = As<css::sheet::XSpreadsheet>(FSheetObj)->createCursor();
    auto used = As<css::sheet::XUsedAreaCursor>(Keep(cursor));
    auto addressable = As<css::sheet::XCellRangeAddressable>(Keep(cursor));
    TOpenRangeAddress area;
    // Without expansion, each jump collapses the cursor to one cell. The start's first cell and
    // the end's last cell are combined: a used area of B2:D9 gives start (1, 1) and end (3, 8).
    used->gotoStartOfUsedArea(false);
    const auto start = addressable->getRangeAddress();
    area.Sheet = start.Sheet;
    area.StartColumn = start.StartColumn;
    area.StartRow = start.StartRow;
    used->gotoEndOfUsedArea(false);
    const auto end = addressable->getRangeAddress();
    area.EndColumn = end.EndColumn;
    area.EndRow = end.EndRow;
    return area;
  });
}

void TOOCalcSheet::Copy(const std::string& NewSheetName, std::int32_t Index) {
  Call([&] {
    auto sheets = As<css::sheet::XSpreadsheetDocument>(FDocument)->getSheets();
    // A name clash is refused before anything is copied; the index is narrowed to 16 bits for the
    // office call.
    if (sheets->hasByName(U(NewSheetName))) {
      throw LayerCheckError("Sheet with specified name already exist.");
    }
    const auto name = As<css::container::XNamed>(FSheetObj)->getName();
    sheets->copyByName(name, U(NewSheetName), static_cast<sal_Int16>(Index));
  });
}

}  // namespace uoo
