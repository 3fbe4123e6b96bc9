// Range operations of spreadsheet cells and ranges: copying, moving,
// inserting and removing cells, named ranges, series, print titles, sorting.

#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/container/XNamed.hpp>
#include <com/sun/star/sheet/CellDeleteMode.hpp>
#include <com/sun/star/sheet/CellFlags.hpp>
#include <com/sun/star/sheet/CellInsertMode.hpp>
#include <com/sun/star/sheet/FillDateMode.hpp>
#include <com/sun/star/sheet/FillDirection.hpp>
#include <com/sun/star/sheet/FillMode.hpp>
#include <com/sun/star/sheet/XCellRangeAddressable.hpp>
#include <com/sun/star/sheet/XCellRangeMovement.hpp>
#include <com/sun/star/sheet/XCellRangesQuery.hpp>
#include <com/sun/star/sheet/XCellSeries.hpp>
#include <com/sun/star/sheet/XNamedRanges.hpp>
#include <com/sun/star/sheet/XPrintAreas.hpp>
#include <com/sun/star/sheet/XSpreadsheetDocument.hpp>
#include <com/sun/star/table/CellAddress.hpp>
#include <com/sun/star/table/TableSortField.hpp>
#include <com/sun/star/table/TableSortFieldType.hpp>
#include <com/sun/star/table/XCellRange.hpp>
#include <com/sun/star/table/XColumnRowRange.hpp>
#include <com/sun/star/util/XSortable.hpp>

#include "uOpenOffice/OfficeError.h"
#include "uOpenOffice/TOOCalcCells.h"
#include "uOpenOffice/detail/Uno.h"

namespace uoo {

using namespace detail;

namespace {

css::table::CellRangeAddress RangeAddressOf(const OfficeRef& object) {
  return As<css::sheet::XCellRangeAddressable>(object)->getRangeAddress();
}

css::table::CellAddress CellAddress(std::int32_t sheet, std::int32_t col, std::int32_t row) {
  css::table::CellAddress address;
  // The sheet index is narrowed to 16 bits to fit the office's address.
  address.Sheet = static_cast<sal_Int16>(sheet);
  address.Column = col;
  address.Row = row;
  return address;
}

// "$AZ$1" for column 51, row 0.
std::string AbsoluteCellName(std::int32_t col, std::int32_t row) {
  const std::string name = MakeCellName(col, row);
  // The name is split at its first digit: "AZ1" splits at index 2 into "AZ" and "1", giving
  // "$AZ$1".
  const auto digits = name.find_first_of("0123456789");
  return "$" + name.substr(0, digits) + "$" + name.substr(digits);
}

// The sheet's name with each quote doubled, for a quoted sheet reference.
std::string QuotedSheetName(const OfficeRef& sheet) {
  std::string quoted;
  // Only quotes are doubled: a sheet named It's gives It''s.
  for (const char c : S(As<css::container::XNamed>(sheet)->getName())) {
    quoted += c;
    if (c == '\'') quoted += '\'';
  }
  return quoted;
}

// The first "MaxFieldCount" of the range's sort descriptor; 0 when none.
std::int32_t MaxSortFields(const OfficeRef& range) {
  const auto descriptor = As<css::util::XSortable>(range)->createSortDescriptor();
  // The descriptor is a list of named values, searched in order for the one entry.
  for (const auto& entry : descriptor) {
    if (entry.Name == "MaxFieldCount") return ToInt(entry.Value);
  }
  return 0;
}

// Both checks come before anything is built.
void CheckSortFields(const OfficeRef& range, const TOpenSortFields& fields) {
  // The size is widened to 64 bits so an unsigned count compares correctly with the office's
  // signed limit. The order matters: when the limit is 0, any non-empty list fails as "too many",
  // and only an empty list reaches the second check.
  if (static_cast<std::int64_t>(fields.size()) > MaxSortFields(range)) {
    throw LayerCheckError("Too many values in FieldsArray.");
  }
  if (fields.empty()) throw LayerCheckError("No values in FieldsArray.");
}

// The office answers an insertion that would push filled cells off the sheet
// with silence and leaves the sheet as it was; the caller must learn that
// nothing was inserted.
void CheckRoomToInsert(const OfficeRef& sheet, const css::table::CellRangeAddress& at,
                       TOpenIM mode) {
  auto cells = As<css::table::XColumnRowRange>(sheet);
  const sal_Int32 rows = cells->getRows()->getCount();
  const sal_Int32 cols = cells->getColumns()->getCount();
  const sal_Int32 height = at.EndRow - at.StartRow + 1;
  const sal_Int32 width = at.EndColumn - at.StartColumn + 1;
  // The rectangle starts as the whole sheet, and each mode narrows it to the band of cells that
  // the insertion would push past the edge. For example, oimDown for rows 4..6 and columns 2..3 on
  // a 1000-row sheet checks columns 2..3, rows 997..999.
  sal_Int32 left = 0, top = 0, right = cols - 1, bottom = rows - 1;
  switch (mode) {
    case oimDown:
      left = at.StartColumn, right = at.EndColumn, top = rows - height;
      break;
    case oimRows:
      top = rows - height;
      break;
    case oimRight:
      top = at.StartRow, bottom = at.EndRow, left = cols - width;
      break;
    case oimColumns:
      left = cols - width;
      break;
    // With no insertion there is nothing that could be pushed off, so no check is made.
    case oimNone:
      return;
  }
  // A range larger than the sheet gives a negative or empty band, and the office decides what to
  // do with it.
  if (left < 0 || top < 0 || left > right || top > bottom) return;  // the office's to refuse
  auto edge = As<css::sheet::XCellRangesQuery>(
      Keep(As<css::table::XCellRange>(sheet)->getCellRangeByPosition(left, top, right, bottom)));
  // Values, dates, strings, formulas and annotations count as filled; cells with only formatting
  // do not.
  const sal_Int16 filled = css::sheet::CellFlags::VALUE | css::sheet::CellFlags::DATETIME |
                           css::sheet::CellFlags::STRING | css::sheet::CellFlags::FORMULA |
                           css::sheet::CellFlags::ANNOTATION;
  // Any filled cell in the edge band stops the operation before the sheet is changed.
  if (As<css::container::XIndexAccess>(Keep(edge->queryContentCells(filled)))->getCount() > 0) {
    throw OfficeError("Cells cannot be inserted here: filled cells would be pushed off the sheet.",
                      "com.sun.star.uno.RuntimeException");
  }
}

}  // namespace

// The office takes the destination sheet from the address, so the copy may land on any sheet of
// the document.
void TOOCalcBaseCell::Copy(std::int32_t ToSheet, std::int32_t ToCol, std::int32_t ToRow) {
  Call([&] {
    As<css::sheet::XCellRangeMovement>(FParentSheetObj)
        ->copyRange(CellAddress(ToSheet, ToCol, ToRow), RangeAddressOf(FCellObj));
  });
}

void TOOCalcBaseCell::Copy(std::int32_t ToSheet, std::int32_t ToCol, std::int32_t ToRow,
                           TOpenIM Mode) {
  Call([&] {
    auto movement = As<css::sheet::XCellRangeMovement>(FParentSheetObj);
    const auto source = RangeAddressOf(FCellObj);
    css::table::CellRangeAddress destination;
    destination.Sheet = static_cast<sal_Int16>(ToSheet);
    destination.StartColumn = ToCol;
    destination.StartRow = ToRow;
    // The destination has the source's size: source columns 2..4 and rows 0..1 copied to (1, 10,
    // 5) give columns 10..12 and rows 5..6 on sheet 1.
    destination.EndColumn = ToCol + (source.EndColumn - source.StartColumn);
    destination.EndRow = ToRow + (source.EndRow - source.StartRow);
    // The edge check needs the destination sheet itself. The parent object is reused when the
    // index matches; otherwise the sheet is fetched by index from the document.
    const OfficeRef target =
        ToSheet == RangeAddressOf(FParentSheetObj).Sheet
            ? FParentSheetObj
            : KeepAny(As<css::container::XIndexAccess>(
                          Keep(As<css::sheet::XSpreadsheetDocument>(FDocument)->getSheets()))
                          ->getByIndex(ToSheet));
    // The check runs before the insertion, so a refusal leaves the sheet unchanged.
    CheckRoomToInsert(target, destination, Mode);
    movement->insertCells(destination, static_cast<css::sheet::CellInsertMode>(Mode));
    // The insertion may have shifted the source itself.
    movement->copyRange(CellAddress(ToSheet, ToCol, ToRow), RangeAddressOf(FCellObj));
  });
}

void TOOCalcBaseCell::Move(std::int32_t ToSheet, std::int32_t ToCol, std::int32_t ToRow) {
  Call([&] {
    As<css::sheet::XCellRangeMovement>(FParentSheetObj)
        ->moveRange(CellAddress(ToSheet, ToCol, ToRow), RangeAddressOf(FCellObj));
  });
}

void TOOCalcBaseCell::Insert(TOpenIM Mode) {
  Call([&] {
    // The cells are inserted at this object's own address, shifting the current contents in the
    // chosen direction.
    const auto at = RangeAddressOf(FCellObj);
    CheckRoomToInsert(FParentSheetObj, at, Mode);
    As<css::sheet::XCellRangeMovement>(FParentSheetObj)
        ->insertCells(at, static_cast<css::sheet::CellInsertMode>(Mode));
  });
}

void TOOCalcBaseCell::Remove(TOpenDM Mode) {
  Call([&] {
    // The mode value is cast straight to the office's delete mode, so the two enumerations must
    // line up.
    As<css::sheet::XCellRangeMovement>(FParentSheetObj)
        ->removeRange(RangeAddressOf(FCellObj), static_cast<css::sheet::CellDeleteMode>(Mode));
  });
}

void TOOCalcBaseCell::CellName(const std::string& Value) {
  Call([&] {
    const auto range = RangeAddressOf(FCellObj);
    // A name stands for the same cells wherever it is used: its reference is
    // absolute, sheet included. Relative, it would name the cell at the same
    // offset from each cell that uses it.
    const std::string sheet = "$'" + QuotedSheetName(FParentSheetObj) + "'.";
    // Example: on sheet Q1, range B2:C3 gives "$'Q1'.$B$2:$'Q1'.$C$3"; a single cell gives only
    // the first part.
    std::string content = sheet + AbsoluteCellName(range.StartColumn, range.StartRow);
    if (range.StartColumn != range.EndColumn || range.StartRow != range.EndRow) {
      content += ":" + sheet + AbsoluteCellName(range.EndColumn, range.EndRow);
    }
    auto names = As<css::sheet::XNamedRanges>(KeepAny(GetProp(FDocument, "NamedRanges")));
    // The range's start cell serves as the name's base position, and a type value of 0 sets no
    // special name flags.
    names->addNewByName(U(Value), U(content),
                        CellAddress(range.Sheet, range.StartColumn, range.StartRow), 0);
  });
}

void TOOCalcCellRange::ClearReferences() {
  TOOCalcBaseCell::ClearReferences();
  FTableBorder.ClearReferences();
}

TOOTableBorder& TOOCalcCellRange::TableBorder() {
  // The border wrapper is re-aimed on each call, because FCellObj changes with every access of the
  // sheet.
  FTableBorder.Target(FCellObj);
  return FTableBorder;
}

void TOOCalcCellRange::SetAsTitleColumns() {
  Call([&] {
    As<css::sheet::XPrintAreas>(FParentSheetObj)->setTitleColumns(RangeAddressOf(FCellObj));
  });
}

void TOOCalcCellRange::SetAsTitleRows() {
  Call([&] {
    As<css::sheet::XPrintAreas>(FParentSheetObj)->setTitleRows(RangeAddressOf(FCellObj));
  });
}

void TOOCalcCellRange::FillSeries(TOpenFD FDirection, TOpenFM FMode, TOpenFDM FDateMode,
                                  double Step, double EndValue) {
  Call([&] {
    // The three casts require the layer's enumerations to line up with the office's fill enums.
    As<css::sheet::XCellSeries>(FCellObj)->fillSeries(
        static_cast<css::sheet::FillDirection>(FDirection),
        static_cast<css::sheet::FillMode>(FMode), static_cast<css::sheet::FillDateMode>(FDateMode),
        Step, EndValue);
  });
}

std::int32_t TOOCalcCellRange::MaxSortFieldsCount() {
  return Call([&] { return MaxSortFields(FCellObj); });
}

namespace {

Sequence<css::beans::PropertyValue> SortDescriptor(bool SortColumns, bool BindFormatsToContent,
                                                   bool ContainsHeader, bool copy,
                                                   const TOpenSortFields& FieldsArray,
                                                   const css::table::CellAddress& output) {
  // The field array is sized to the caller's list and filled in order, one field per entry.
  Sequence<css::table::TableSortField> fields(static_cast<sal_Int32>(FieldsArray.size()));
  auto* field = fields.getArray();
  for (const auto& entry : FieldsArray) {
    field->Field = entry.FieldNum;
    field->IsAscending = entry.IsAscending;
    field->IsCaseSensitive = entry.IsCaseSensitive;
    field->FieldType = static_cast<css::table::TableSortFieldType>(entry.FieldType);
    ++field;
  }
  const css::beans::PropertyValue list[] = {
      MakePropertyValue("IsSortColumns", Any(!SortColumns)),
      MakePropertyValue("BindFormatsToContent", Any(BindFormatsToContent)),
      MakePropertyValue("ContainsHeader", Any(ContainsHeader)),
      MakePropertyValue("CopyOutputData", Any(copy)),
      MakePropertyValue("IsUserListEnabled", Any(false)),
      MakePropertyValue("UserListIndex", Any(sal_Int32(0))),
      MakePropertyValue("SortFields", Any(fields)),
      MakePropertyValue("OutputPosition", Any(output)),
  };
  // OutputPosition is the last entry, so a length of 7 leaves it out when no copy is made.
  return Sequence<css::beans::PropertyValue>(list, copy ? 8 : 7);
}

}  // namespace

void TOOCalcCellRange::Sort(bool SortColumns, bool ContainsHeader,
                            const TOpenSortFields& FieldsArray) {
  Call([&] {
    // The field list is validated before the office sorts, so a bad list leaves the range
    // untouched.
    CheckSortFields(FCellObj, FieldsArray);
    // The sort is done in place: formats are not bound and no output position is given.
    As<css::util::XSortable>(FCellObj)->sort(
        SortDescriptor(SortColumns, false, ContainsHeader, false, FieldsArray, {}));
  });
}

void TOOCalcCellRange::SortTo(std::int32_t Sheet, std::int32_t Col, std::int32_t Row,
                              bool SortColumns, bool BindFormatsToContent, bool ContainsHeader,
                              const TOpenSortFields& FieldsArray) {
  Call([&] {
    CheckSortFields(FCellObj, FieldsArray);
    // CopyOutputData is true here, so the eighth entry, OutputPosition, is passed along.
    As<css::util::XSortable>(FCellObj)->sort(SortDescriptor(SortColumns, BindFormatsToContent,
                                                            ContainsHeader, true, FieldsArray,
                                                            CellAddress(Sheet, Col, Row)));
  });
}

}  // namespace uoo
