// Looks for many ranges of a sheet, one office call per look: the ranges of a
// look are gathered into a range list of the document, whose properties set
// each cell of every range as setting them on each range alone would. One
// list serves every look, emptied between them.

#include <com/sun/star/beans/XMultiPropertySet.hpp>
#include <com/sun/star/lang/XMultiServiceFactory.hpp>
#include <com/sun/star/sheet/XSheetCellRangeContainer.hpp>

#include "uOpenOffice/TOOCalcSheet.h"
#include "uOpenOffice/detail/CellLook.h"
#include "uOpenOffice/detail/Records.h"

namespace uoo {

using namespace detail;

namespace {

Sequence<css::table::CellRangeAddress> OfficeAddresses(const TOpenRangeAddresses& ranges) {
  Sequence<css::table::CellRangeAddress> addresses(static_cast<sal_Int32>(ranges.size()));
  auto* address = addresses.getArray();
  for (const auto& range : ranges) *address++ = ToOfficeRangeAddress(range);
  return addresses;
}

}  // namespace

void TOOCalcSheet::Look(const TOpenRangeAddresses& ranges, const TOpenCellLook& look) {
  Looks({{ranges, look}});
}

void TOOCalcSheet::Looks(const std::vector<RangesLook>& looks) {
  Call([&] {
    Reference<css::sheet::XSheetCellRangeContainer> list;
    Reference<css::beans::XMultiPropertySet> properties;
    Sequence<css::table::CellRangeAddress> listed;
    for (const auto& [ranges, look] : looks) {
      const auto [names, values] = LookProperties(look);
      if (ranges.empty() || !names.hasElements()) continue;
      if (!list.is()) {
        list = As<css::sheet::XSheetCellRangeContainer>(
            Keep(As<css::lang::XMultiServiceFactory>(FDocument)->createInstance(
                U("com.sun.star.sheet.SheetCellRanges"))));
        properties = As<css::beans::XMultiPropertySet>(Keep(list));
      }
      if (listed.hasElements()) list->removeRangeAddresses(listed);
      listed = OfficeAddresses(ranges);
      list->addRangeAddresses(listed, false);
      properties->setPropertyValues(names, values);
    }
  });
}

}  // namespace uoo
