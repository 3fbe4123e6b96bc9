#include <com/sun/star/table/XColumnRowRange.hpp>
#include <com/sun/star/table/XTableColumns.hpp>
#include <com/sun/star/table/XTableRows.hpp>

#include "uOpenOffice/TOOCalcCells.h"
#include "uOpenOffice/detail/Uno.h"

namespace uoo {

using namespace detail;

void TOOCalcCellRange::RowHeight(std::int32_t value) {
  // The rows object of a range takes one value for all its rows: a thousand
  // rows cost one call instead of two per row.
  Call([&] {
    const auto rows = As<css::table::XColumnRowRange>(FCellObj)->getRows();
    SetProp(Keep(rows), "Height", Any(static_cast<sal_Int32>(value)));
  });
}

void TOOCalcCellRange::ColumnWidth(std::int32_t value) {
  // The same for the columns the range spans.
  Call([&] {
    const auto columns = As<css::table::XColumnRowRange>(FCellObj)->getColumns();
    SetProp(Keep(columns), "Width", Any(static_cast<sal_Int32>(value)));
  });
}

}  // namespace uoo
