// One look for many ranges of a sheet in one office call: the ranges are
// gathered into one range list of the document, whose properties set each
// cell of every range as setting them on each range alone would.

#include <com/sun/star/beans/XMultiPropertySet.hpp>
#include <com/sun/star/lang/XMultiServiceFactory.hpp>
#include <com/sun/star/sheet/XSheetCellRangeContainer.hpp>

#include "uOpenOffice/TOOCalcSheet.h"
#include "uOpenOffice/detail/CellLook.h"
#include "uOpenOffice/detail/Records.h"

namespace uoo {

using namespace detail;

void TOOCalcSheet::Look(const TOpenRangeAddresses& ranges, const TOpenCellLook& look) {
  const auto [names, values] = LookProperties(look);
  if (ranges.empty() || !names.hasElements()) return;
  Call([&] {
    Sequence<css::table::CellRangeAddress> addresses(static_cast<sal_Int32>(ranges.size()));
    auto* address = addresses.getArray();
    for (const auto& range : ranges) *address++ = ToOfficeRangeAddress(range);
    const auto list = As<css::sheet::XSheetCellRangeContainer>(
        Keep(As<css::lang::XMultiServiceFactory>(FDocument)->createInstance(
            U("com.sun.star.sheet.SheetCellRanges"))));
    list->addRangeAddresses(addresses, false);
    As<css::beans::XMultiPropertySet>(Keep(list))->setPropertyValues(names, values);
  });
}

}  // namespace uoo
