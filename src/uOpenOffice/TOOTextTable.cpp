/*
 * Implements a text table and its parts over the office API: the table, a table cursor, single
 * cells, cell ranges, rows and columns. TOOTable holds one instance of each helper. Rows, Columns,
 * TableBorder, Margin and the cell getters repoint that instance at the current table object and
 * return it, so the next call reuses and repoints it. Each cell or range is paired with a table
 * cursor over the same cells, made by CursorAt, and Font, Para, Merge and Split act through that
 * cursor. Column separators are read and written as the whole TableColumnSeparators sequence.
 */
#include "uOpenOffice/TOOTextTable.h"

#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/container/XNamed.hpp>
#include <com/sun/star/sheet/XCellRangeData.hpp>
#include <com/sun/star/style/BreakType.hpp>
#include <com/sun/star/table/XCell.hpp>
#include <com/sun/star/table/XCellRange.hpp>
#include <com/sun/star/table/XTableColumns.hpp>
#include <com/sun/star/table/XTableRows.hpp>
#include <com/sun/star/text/TableColumnSeparator.hpp>
#include <com/sun/star/text/XText.hpp>
#include <com/sun/star/text/XTextTable.hpp>
#include <com/sun/star/text/XTextTableCursor.hpp>

#include "uOpenOffice/detail/CellArrays.h"
#include "uOpenOffice/detail/Records.h"
#include "uOpenOffice/detail/Uno.h"

namespace uoo {

using namespace detail;

namespace {

// Integer properties are wrapped at the width the call sites pick: Int16 for orientations, offsets
// and relative width, Int32 for colors, heights and widths.
Any Int16(std::int32_t value) { return Any(static_cast<sal_Int16>(value)); }
Any Int32(std::int32_t value) { return Any(static_cast<sal_Int32>(value)); }

// Reads the whole separator sequence on every call. num must lie in 0..length-1: with 3
// separators, num 3 or -1 throws an OfficeError named as an IndexOutOfBoundsException.
std::int32_t ReadSeparator(const OfficeRef& object, std::int32_t num) {
  Sequence<css::text::TableColumnSeparator> separators;
  ReadProp(object, "TableColumnSeparators") >>= separators;
  if (num < 0 || num >= separators.getLength()) {
    throw OfficeError("Column separator " + std::to_string(num) + " does not exist.",
                      "com.sun.star.lang.IndexOutOfBoundsException");
  }
  return separators[num].Position;
}

// Read-modify-write: only entry num changes in the copy, and nothing reaches the table until the
// whole sequence is written back. The position is narrowed to sal_Int16.
void WriteSeparator(const OfficeRef& object, std::int32_t num, std::int32_t value) {
  Sequence<css::text::TableColumnSeparator> separators;
  ReadProp(object, "TableColumnSeparators") >>= separators;
  if (num < 0 || num >= separators.getLength()) {
    throw OfficeError("Column separator " + std::to_string(num) + " does not exist.",
                      "com.sun.star.lang.IndexOutOfBoundsException");
  }
  separators.getArray()[num].Position = static_cast<sal_Int16>(value);
  WriteProp(object, "TableColumnSeparators", Any(separators));
}

// The office's own name of a cell: text tables name their columns A..Z,
// a..z and on, unlike a spreadsheet.
rtl::OUString CellNameAt(const OfficeRef& table, std::int32_t col, std::int32_t row) {
  auto cell = As<css::table::XCellRange>(table)->getCellByPosition(col, row);
  rtl::OUString name;
  // The cell's CellName property gives the exact name the office uses for a position, for example
  // "B2" for column 1 and row 1. CursorAt needs this name.
  GetProp(Keep(cell), "CellName") >>= name;
  return name;
}

}  // namespace

// ---- table cursor ----

std::string TOOTextTableCursor::RangeName() {
  return Call([&] { return S(As<css::text::XTextTableCursor>(FCursorObj)->getRangeName()); });
}

bool TOOTextTableCursor::GotoCellByName(const std::string& CellName, bool Expand) {
  return Call([&] {
    return static_cast<bool>(
        As<css::text::XTextTableCursor>(FCursorObj)->gotoCellByName(U(CellName), Expand));
  });
}

bool TOOTextTableCursor::MergeRange() {
  return Call(
      [&] { return static_cast<bool>(As<css::text::XTextTableCursor>(FCursorObj)->mergeRange()); });
}

// Count is narrowed to sal_Int16 before it reaches the office.
bool TOOTextTableCursor::SplitRange(std::int32_t Count, bool Horizontal) {
  return Call([&] {
    return static_cast<bool>(As<css::text::XTextTableCursor>(FCursorObj)
                                 ->splitRange(static_cast<sal_Int16>(Count), Horizontal));
  });
}

// ---- cells ----

void TOOWriterBaseCell::ClearReferences() {
  // Clears the base cell's references first, then the table cursor that was paired with the cell.
  TOOBaseCell::ClearReferences();
  FTTCursor.Clear();
}

// Cell and cursor are always set together. Each TOOTable getter passes a cursor that CursorAt made
// over the same cells.
void TOOWriterBaseCell::Aim(const OfficeRef& cell, const OfficeRef& cursor) {
  FCellObj = cell;
  FTTCursor = cursor;
}

// Targets the table cursor, not the cell, so character formatting applies to every cell the cursor
// spans.
TOOCharProperties& TOOWriterBaseCell::Font() {
  FFont.Target(FTTCursor);
  return FFont;
}

TOOParaProperties& TOOWriterBaseCell::Para() {
  FPara.Target(FTTCursor);
  return FPara;
}

TColor TOOWriterBaseCell::BackColor() {
  // Reading and writing both pass the value through SwapColorBytes, so a color written and read
  // back comes out unchanged.
  return SwapColorBytes(ToInt(ReadProp(FCellObj, "BackColor")));
}
void TOOWriterBaseCell::BackColor(TColor value) {
  WriteProp(FCellObj, "BackColor", Int32(SwapColorBytes(value)));
}
bool TOOWriterBaseCell::BackColorTransparent() {
  return ToBool(ReadProp(FCellObj, "BackTransparent"));
}
void TOOWriterBaseCell::BackColorTransparent(bool value) {
  WriteProp(FCellObj, "BackTransparent", Any(value));
}
void TOOWriterBaseCell::VertAlignment(TOpenFVO value) {
  // Write-only. The enum is passed as its integer value in an Int16.
  WriteProp(FCellObj, "VertOrient", Int16(static_cast<std::int32_t>(value)));
}

// Taken from the paired cursor, so a single cell gives a name like "B2" and a range gives a name
// like "B2:C3".
std::string TOOWriterBaseCell::RangeName() {
  return Call([&] { return S(As<css::text::XTextTableCursor>(FTTCursor)->getRangeName()); });
}

// Acts on the cells the paired cursor spans. A cell from GetCell spans only itself.
bool TOOWriterBaseCell::Merge() {
  return Call(
      [&] { return static_cast<bool>(As<css::text::XTextTableCursor>(FTTCursor)->mergeRange()); });
}

bool TOOWriterBaseCell::Split(std::int32_t Count, bool Horizontal) {
  return Call([&] {
    return static_cast<bool>(As<css::text::XTextTableCursor>(FTTCursor)->splitRange(
        static_cast<sal_Int16>(Count), Horizontal));
  });
}

std::string TOOWriterCell::AsText() {
  return Call([&] { return S(As<css::text::XTextRange>(FCellObj)->getString()); });
}
void TOOWriterCell::AsText(const std::string& value) {
  Call([&] { As<css::text::XTextRange>(FCellObj)->setString(U(value)); });
}
double TOOWriterCell::AsNumber() {
  return Call([&] { return As<css::table::XCell>(FCellObj)->getValue(); });
}
void TOOWriterCell::AsNumber(double value) {
  Call([&] { As<css::table::XCell>(FCellObj)->setValue(value); });
}
// A date is the cell's plain number; no conversion is made either way.
double TOOWriterCell::AsDate() { return AsNumber(); }
void TOOWriterCell::AsDate(double value) { AsNumber(value); }
std::string TOOWriterCell::AsFormula() {
  return Call([&] { return S(As<css::table::XCell>(FCellObj)->getFormula()); });
}
void TOOWriterCell::AsFormula(const std::string& value) {
  Call([&] { As<css::table::XCell>(FCellObj)->setFormula(U(value)); });
}
TOpenDT TOOWriterCell::DataType() {
  // The cast assumes TOpenDT's values line up with the office's cell content type values.
  return Call([&] { return static_cast<TOpenDT>(As<css::table::XCell>(FCellObj)->getType()); });
}

// The range's data array is converted by detail::FromDataArray; AsArray(value) goes back through
// ToDataArray.
TOpenCellArray TOOWriterCellRange::AsArray() {
  return Call([&] {
    return detail::FromDataArray(As<css::sheet::XCellRangeData>(FCellObj)->getDataArray());
  });
}

void TOOWriterCellRange::AsArray(const TOpenCellArray& value) {
  Call([&] { As<css::sheet::XCellRangeData>(FCellObj)->setDataArray(detail::ToDataArray(value)); });
}

// ---- rows and columns ----

TColor TOOWriterTableRow::BackColor() {
  return SwapColorBytes(ToInt(ReadProp(FRowObj, "BackColor")));
}
void TOOWriterTableRow::BackColor(TColor value) {
  WriteProp(FRowObj, "BackColor", Int32(SwapColorBytes(value)));
}
bool TOOWriterTableRow::BackColorTransparent() {
  return ToBool(ReadProp(FRowObj, "BackTransparent"));
}
void TOOWriterTableRow::BackColorTransparent(bool value) {
  WriteProp(FRowObj, "BackTransparent", Any(value));
}
// The raw office value; no unit conversion is made.
std::int32_t TOOWriterTableRow::Height() { return ToInt(ReadProp(FRowObj, "Height")); }
void TOOWriterTableRow::Height(std::int32_t value) { WriteProp(FRowObj, "Height", Int32(value)); }
bool TOOWriterTableRow::AutoHeight() { return ToBool(ReadProp(FRowObj, "IsAutoHeight")); }
void TOOWriterTableRow::AutoHeight(bool value) { WriteProp(FRowObj, "IsAutoHeight", Any(value)); }
// Each row carries its own separators, read and written in the same way as the table's.
std::int32_t TOOWriterTableRow::GetSeparator(std::int32_t Num) {
  return ReadSeparator(FRowObj, Num);
}
void TOOWriterTableRow::SetSeparator(std::int32_t Num, std::int32_t Value) {
  WriteSeparator(FRowObj, Num, Value);
}

// Drops the parent table, then the shared row.
void TOOWriterTableRows::ClearReferences() {
  FParentTableObj.Clear();
  FRow.ClearReferences();
}

// Repoints the one shared FRow, so a row reference from an earlier call now shows this row.
TOOWriterTableRow& TOOWriterTableRows::GetRow(std::int32_t Index) {
  FRow.FRowObj = Call([&] {
    return KeepAny(As<css::text::XTextTable>(FParentTableObj)->getRows()->getByIndex(Index));
  });
  return FRow;
}

// Inserts at the current count. A table with 4 rows and Append(2) inserts at index 4 and gains
// rows 4 and 5.
void TOOWriterTableRows::Append(std::int32_t Count) {
  Call([&] {
    auto rows = As<css::text::XTextTable>(FParentTableObj)->getRows();
    rows->insertByIndex(rows->getCount(), Count);
  });
}
// Index and Count go to the office unchanged; it does the range check.
void TOOWriterTableRows::Insert(std::int32_t Index, std::int32_t Count) {
  Call([&] { As<css::text::XTextTable>(FParentTableObj)->getRows()->insertByIndex(Index, Count); });
}
void TOOWriterTableRows::Delete(std::int32_t Index, std::int32_t Count) {
  Call([&] { As<css::text::XTextTable>(FParentTableObj)->getRows()->removeByIndex(Index, Count); });
}
std::int32_t TOOWriterTableRows::Count() {
  return Call([&] {
    return static_cast<std::int32_t>(
        As<css::text::XTextTable>(FParentTableObj)->getRows()->getCount());
  });
}

// Same scheme as rows: inserting at getCount() adds the new columns after the last one.
void TOOWriterTableColumns::Append(std::int32_t Count) {
  Call([&] {
    auto columns = As<css::text::XTextTable>(FParentTableObj)->getColumns();
    columns->insertByIndex(columns->getCount(), Count);
  });
}
void TOOWriterTableColumns::Insert(std::int32_t Index, std::int32_t Count) {
  Call([&] {
    As<css::text::XTextTable>(FParentTableObj)->getColumns()->insertByIndex(Index, Count);
  });
}
void TOOWriterTableColumns::Delete(std::int32_t Index, std::int32_t Count) {
  Call([&] {
    As<css::text::XTextTable>(FParentTableObj)->getColumns()->removeByIndex(Index, Count);
  });
}
std::int32_t TOOWriterTableColumns::Count() {
  return Call([&] {
    return static_cast<std::int32_t>(
        As<css::text::XTextTable>(FParentTableObj)->getColumns()->getCount());
  });
}

// ---- the table ----

void TOOTable::ClearReferences() {
  // Clearing FOldName makes the next TextTableCursor build a fresh cursor.
  FTableObj.Clear();
  FOldName.clear();
  FRows.ClearReferences();
  FColumns.ClearReferences();
  FCell.ClearReferences();
  FCellRange.ClearReferences();
  FTableBorder.ClearReferences();
  FTextTableCursor.ClearReferences();
  FMargin.ClearReferences();
}

std::string TOOTable::Name() {
  return Call([&] { return S(As<css::container::XNamed>(FTableObj)->getName()); });
}

void TOOTable::Name(const std::string& value) {
  // Clearing FOldName forces a new cursor on the next TextTableCursor call, even when the name is
  // set to its current value.
  FOldName.clear();
  Call([&] { As<css::container::XNamed>(FTableObj)->setName(U(value)); });
}

// The same FRows instance is repointed at whichever table FTableObj holds now.
TOOWriterTableRows& TOOTable::Rows() {
  FRows.FParentTableObj = FTableObj;
  return FRows;
}

TOOWriterTableColumns& TOOTable::Columns() {
  FColumns.FParentTableObj = FTableObj;
  return FColumns;
}

TOOTableBorder& TOOTable::TableBorder() {
  FTableBorder.Target(FTableObj);
  return FTableBorder;
}

TOOMargin& TOOTable::Margin() {
  FMargin.Target(FTableObj);
  return FMargin;
}

// TOOTables::Point changes FTableObj without touching FOldName, so comparing names is how a switch
// to another table is noticed. For example, with FOldName "Table1", pointing at "Table2" rebuilds
// the cursor at A1.
TOOTextTableCursor& TOOTable::TextTableCursor() {
  // Name() asks the office each time, so this costs a round trip even when the cursor is reused.
  const std::string name = Name();
  if (FOldName.empty() || FOldName != name) {
    FTextTableCursor.Target(CursorAt("A1", ""), OfficeRef());
    FOldName = name;
  }
  return FTextTableCursor;
}

// The cursor starts on cell from and, when to is not empty, extends to it: ("B2", "C3") spans
// B2:C3, and ("B2", "") spans only B2.
OfficeRef TOOTable::CursorAt(const std::string& from, const std::string& to) {
  return Call([&] {
    auto cursor = As<css::text::XTextTable>(FTableObj)->createCursorByCellName(U(from));
    if (!to.empty()) cursor->gotoCellByName(U(to), true);
    return Keep(cursor);
  });
}

// The cell and its office name are fetched in one Call. The name is needed because cursors can
// only be created by cell name: (1, 1) gives "B2".
TOOWriterCell& TOOTable::GetCell(std::int32_t Col, std::int32_t Row) {
  const auto [cell, name] = Call([&] {
    auto found = As<css::table::XCellRange>(FTableObj)->getCellByPosition(Col, Row);
    return std::pair(Keep(found), S(CellNameAt(FTableObj, Col, Row)));
  });
  FCell.Aim(cell, CursorAt(name, ""));
  return FCell;
}

// CellName serves both the cell lookup and the cursor, so both cover the same cell.
TOOWriterCell& TOOTable::GetCellByName(const std::string& CellName) {
  const OfficeRef cell =
      Call([&] { return Keep(As<css::text::XTextTable>(FTableObj)->getCellByName(U(CellName))); });
  FCell.Aim(cell, CursorAt(CellName, ""));
  return FCell;
}

// The office names of both corners give the cursor's span. For example, (0, 0, 1, 2) yields the
// cursor A1:B3.
TOOWriterCellRange& TOOTable::GetCellRange(std::int32_t StartCol, std::int32_t StartRow,
                                           std::int32_t EndCol, std::int32_t EndRow) {
  const auto [range, start, end] = Call([&] {
    auto found = As<css::table::XCellRange>(FTableObj)->getCellRangeByPosition(StartCol, StartRow,
                                                                               EndCol, EndRow);
    return std::tuple(Keep(found), S(CellNameAt(FTableObj, StartCol, StartRow)),
                      S(CellNameAt(FTableObj, EndCol, EndRow)));
  });
  FCellRange.Aim(range, CursorAt(start, end));
  return FCellRange;
}

TOOWriterCellRange& TOOTable::GetCellRangeByName(const std::string& CellRange) {
  const OfficeRef range = Call([&] {
    return Keep(As<css::table::XCellRange>(FTableObj)->getCellRangeByName(U(CellRange)));
  });
  // The name is split at the first colon: "B2:C3" gives start "B2" and end "C3". "B2" has no
  // colon, so start is the whole string, end is empty, and the cursor spans one cell.
  const auto colon = CellRange.find(':');
  const std::string start = CellRange.substr(0, colon);
  const std::string end = colon == std::string::npos ? "" : CellRange.substr(colon + 1);
  FCellRange.Aim(range, CursorAt(start, end));
  return FCellRange;
}

std::int32_t TOOTable::GetSeparator(std::int32_t Num) { return ReadSeparator(FTableObj, Num); }
void TOOTable::SetSeparator(std::int32_t Num, std::int32_t Value) {
  WriteSeparator(FTableObj, Num, Value);
}

bool TOOTable::RepeatHeadline() { return ToBool(ReadProp(FTableObj, "RepeatHeadline")); }
void TOOTable::RepeatHeadline(bool value) { WriteProp(FTableObj, "RepeatHeadline", Any(value)); }
TColor TOOTable::BackColor() { return SwapColorBytes(ToInt(ReadProp(FTableObj, "BackColor"))); }
void TOOTable::BackColor(TColor value) {
  WriteProp(FTableObj, "BackColor", Int32(SwapColorBytes(value)));
}
bool TOOTable::BackColorTransparent() { return ToBool(ReadProp(FTableObj, "BackTransparent")); }
void TOOTable::BackColorTransparent(bool value) {
  WriteProp(FTableObj, "BackTransparent", Any(value));
}
TOpenShadowFormat TOOTable::ShadowFormat() {
  return FromOfficeShadow(ReadProp(FTableObj, "ShadowFormat"));
}
void TOOTable::ShadowFormat(const TOpenShadowFormat& value) {
  WriteProp(FTableObj, "ShadowFormat", ToOfficeShadow(value));
}
// Read back as a plain integer and written as the office's BreakType enum. Both casts assume
// TOpenBT shares its values.
TOpenBT TOOTable::BreakType() {
  return static_cast<TOpenBT>(ToInt(ReadProp(FTableObj, "BreakType")));
}
void TOOTable::BreakType(TOpenBT value) {
  WriteProp(FTableObj, "BreakType", EnumAny<css::style::BreakType>(static_cast<int>(value)));
}
TOpenFHO TOOTable::HoriOrient() {
  return static_cast<TOpenFHO>(ToInt(ReadProp(FTableObj, "HoriOrient")));
}
void TOOTable::HoriOrient(TOpenFHO value) {
  WriteProp(FTableObj, "HoriOrient", Int16(static_cast<std::int32_t>(value)));
}
bool TOOTable::KeepTogether() { return ToBool(ReadProp(FTableObj, "KeepTogether")); }
void TOOTable::KeepTogether(bool value) { WriteProp(FTableObj, "KeepTogether", Any(value)); }
bool TOOTable::Split() { return ToBool(ReadProp(FTableObj, "Split")); }
void TOOTable::Split(bool value) { WriteProp(FTableObj, "Split", Any(value)); }
// Written as Int16, unlike HeaderRowCount and Width, which go out as Int32.
std::int32_t TOOTable::PageNumberOffset() { return ToInt(ReadProp(FTableObj, "PageNumberOffset")); }
void TOOTable::PageNumberOffset(std::int32_t value) {
  WriteProp(FTableObj, "PageNumberOffset", Int16(value));
}
std::string TOOTable::PageDescName() { return ToString(ReadProp(FTableObj, "PageDescName")); }
void TOOTable::PageDescName(const std::string& value) {
  WriteProp(FTableObj, "PageDescName", Any(U(value)));
}
std::int32_t TOOTable::HeaderRowCount() { return ToInt(ReadProp(FTableObj, "HeaderRowCount")); }
void TOOTable::HeaderRowCount(std::int32_t value) {
  WriteProp(FTableObj, "HeaderRowCount", Int32(value));
}
std::int32_t TOOTable::Width() { return ToInt(ReadProp(FTableObj, "Width")); }
void TOOTable::Width(std::int32_t value) { WriteProp(FTableObj, "Width", Int32(value)); }
// Written as Int16.
std::int32_t TOOTable::RelativeWidth() { return ToInt(ReadProp(FTableObj, "RelativeWidth")); }
void TOOTable::RelativeWidth(std::int32_t value) {
  WriteProp(FTableObj, "RelativeWidth", Int16(value));
}
bool TOOTable::IsWidthRelative() { return ToBool(ReadProp(FTableObj, "IsWidthRelative")); }
void TOOTable::IsWidthRelative(bool value) { WriteProp(FTableObj, "IsWidthRelative", Any(value)); }

}  // namespace uoo
