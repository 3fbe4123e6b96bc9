// Many merges on a sheet by one cell cursor, sized and moved onto each range
// in turn: the cursor is a range of the sheet, and merging it merges the
// cells it covers as merging that range itself would.

#include <com/sun/star/sheet/XSheetCellCursor.hpp>
#include <com/sun/star/sheet/XSheetCellRange.hpp>
#include <com/sun/star/sheet/XSpreadsheet.hpp>
#include <com/sun/star/table/XCellCursor.hpp>
#include <com/sun/star/table/XCellRange.hpp>
#include <com/sun/star/util/XMergeable.hpp>

#include "uOpenOffice/TOOCalcSheet.h"
#include "uOpenOffice/detail/Uno.h"

namespace uoo {

using namespace detail;

void TOOCalcSheet::MergeAll(const TOpenRangeAddresses& ranges) {
  if (ranges.empty()) return;
  Call([&] {
    const TOpenRangeAddress& first = ranges.front();
    const auto start = As<css::sheet::XSheetCellRange>(
        Keep(As<css::table::XCellRange>(CellAccess())
                 ->getCellRangeByPosition(first.StartColumn, first.StartRow, first.StartColumn,
                                          first.StartRow)));
    const auto cursor = As<css::sheet::XSpreadsheet>(FSheetObj)->createCursorByRange(start);
    const auto moving = As<css::table::XCellCursor>(Keep(cursor));
    const auto merging = As<css::util::XMergeable>(Keep(cursor));
    std::int32_t col = first.StartColumn;
    std::int32_t row = first.StartRow;
    for (const TOpenRangeAddress& range : ranges) {
      // Sized first where it stands, then moved: a range near the sheet's
      // end never reaches past it on the way.
      cursor->collapseToSize(range.EndColumn - range.StartColumn + 1,
                             range.EndRow - range.StartRow + 1);
      if (range.StartColumn != col || range.StartRow != row) {
        moving->gotoOffset(range.StartColumn - col, range.StartRow - row);
        col = range.StartColumn;
        row = range.StartRow;
      }
      merging->merge(true);
    }
  });
}

}  // namespace uoo
