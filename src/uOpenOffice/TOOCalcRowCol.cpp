/*
 * Provides row and column wrappers of a sheet, each one a single object that is re-pointed at an
 * office row or column and reads or writes its properties by name. TOOCalcSheet sets
 * FParentSheetObj before handing out a collection. GetColumn and GetRow fetch the item from a
 * container that is cached per sheet and aim the one owned wrapper at it, so a reference from an
 * earlier call follows the newest item. Insert and Delete query the sheet's container again on
 * each call.
 */
#include "uOpenOffice/TOOCalcRowCol.h"

#include <com/sun/star/table/XColumnRowRange.hpp>
#include <com/sun/star/table/XTableColumns.hpp>
#include <com/sun/star/table/XTableRows.hpp>

#include "uOpenOffice/detail/Uno.h"

namespace uoo {

using namespace detail;

bool TOOCalcRowCol::IsVisible() { return ToBool(ReadProp(FRowColObj, "IsVisible")); }
void TOOCalcRowCol::IsVisible(bool value) { WriteProp(FRowColObj, "IsVisible", Any(value)); }
bool TOOCalcRowCol::IsStartOfNewPage() { return ToBool(ReadProp(FRowColObj, "IsStartOfNewPage")); }
void TOOCalcRowCol::IsStartOfNewPage(bool value) {
  WriteProp(FRowColObj, "IsStartOfNewPage", Any(value));
}

std::int32_t TOOCalcColumn::Width() { return ToInt(ReadProp(FRowColObj, "Width")); }
void TOOCalcColumn::Width(std::int32_t value) {
  WriteProp(FRowColObj, "Width", Any(static_cast<sal_Int32>(value)));
}
bool TOOCalcColumn::OptimalWidth() { return ToBool(ReadProp(FRowColObj, "OptimalWidth")); }
void TOOCalcColumn::OptimalWidth(bool value) { WriteProp(FRowColObj, "OptimalWidth", Any(value)); }

std::int32_t TOOCalcRow::Height() { return ToInt(ReadProp(FRowColObj, "Height")); }
void TOOCalcRow::Height(std::int32_t value) {
  WriteProp(FRowColObj, "Height", Any(static_cast<sal_Int32>(value)));
}
bool TOOCalcRow::OptimalHeight() { return ToBool(ReadProp(FRowColObj, "OptimalHeight")); }
void TOOCalcRow::OptimalHeight(bool value) { WriteProp(FRowColObj, "OptimalHeight", Any(value)); }

namespace {

Reference<css::table::XTableColumns> ColumnsOf(const OfficeRef& sheet) {
  return As<css::table::XColumnRowRange>(sheet)->getColumns();
}

Reference<css::table::XTableRows> RowsOf(const OfficeRef& sheet) {
  return As<css::table::XColumnRowRange>(sheet)->getRows();
}

}  // namespace

// FContainerSheet is cleared as well, so the next Container call queries the office again.
void TOOCalcColumns::ClearReferences() {
  FParentSheetObj.Clear();
  FContainer.Clear();
  FContainerSheet.Clear();
  FColumn.ClearReferences();
}

OfficeRef TOOCalcColumns::Container() {
  // The cache is dropped when the sheet object differs by identity, and also when it is empty.
  if (FContainer.Empty() || FContainerSheet.get() != FParentSheetObj.get()) {
    FContainer = Call([&] { return Keep(ColumnsOf(FParentSheetObj)); });
    FContainerSheet = FParentSheetObj;
  }
  return FContainer;
}

TOOCalcColumn& TOOCalcColumns::GetColumn(std::int32_t Index) {
  // The same FColumn is re-aimed each time, so any reference kept from an earlier call now names
  // this column.
  FColumn.FRowColObj =
      Call([&] { return KeepAny(As<css::table::XTableColumns>(Container())->getByIndex(Index)); });
  return FColumn;
}

void TOOCalcColumns::Insert(std::int32_t Index, std::int32_t Count) {
  // The container is queried again here rather than taken from the cache.
  Call([&] { ColumnsOf(FParentSheetObj)->insertByIndex(Index, Count); });
}

void TOOCalcColumns::Delete(std::int32_t Index, std::int32_t Count) {
  Call([&] { ColumnsOf(FParentSheetObj)->removeByIndex(Index, Count); });
}

void TOOCalcRows::ClearReferences() {
  FParentSheetObj.Clear();
  FContainer.Clear();
  FContainerSheet.Clear();
  FRow.ClearReferences();
}

OfficeRef TOOCalcRows::Container() {
  if (FContainer.Empty() || FContainerSheet.get() != FParentSheetObj.get()) {
    FContainer = Call([&] { return Keep(RowsOf(FParentSheetObj)); });
    FContainerSheet = FParentSheetObj;
  }
  return FContainer;
}

TOOCalcRow& TOOCalcRows::GetRow(std::int32_t Index) {
  // As with columns, the one FRow is re-aimed on every call.
  FRow.FRowColObj =
      Call([&] { return KeepAny(As<css::table::XTableRows>(Container())->getByIndex(Index)); });
  return FRow;
}

void TOOCalcRows::Insert(std::int32_t Index, std::int32_t Count) {
  Call([&] { RowsOf(FParentSheetObj)->insertByIndex(Index, Count); });
}

void TOOCalcRows::Delete(std::int32_t Index, std::int32_t Count) {
  Call([&] { RowsOf(FParentSheetObj)->removeByIndex(Index, Count); });
}

}  // namespace uoo
