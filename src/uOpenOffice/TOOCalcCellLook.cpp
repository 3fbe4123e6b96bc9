/*
 * Turns a TOpenCellLook into one batch of property names and values and sends the batch in a
 * single multi-property call. Only the fields that are set become properties. The names are
 * sorted, because XMultiPropertySet expects its names in sorted order.
 */
#include <algorithm>
#include <com/sun/star/beans/XMultiPropertySet.hpp>
#include <string>
#include <utility>
#include <vector>

#include "uOpenOffice/TOOCalcCells.h"
#include "uOpenOffice/detail/CellLook.h"
#include "uOpenOffice/detail/Records.h"

namespace uoo {

namespace detail {

std::pair<Sequence<rtl::OUString>, Sequence<Any>> LookProperties(const TOpenCellLook& value) {
  // The same values the single-property writers send.
  std::vector<std::pair<std::string, Any>> properties;
  if (value.FontHeight) {
    properties.emplace_back("CharHeight", Any(static_cast<float>(*value.FontHeight)));
  }
  if (value.FontWeight) {
    properties.emplace_back("CharWeight", Any(static_cast<float>(*value.FontWeight)));
  }
  if (value.FontName) properties.emplace_back("CharFontName", Any(U(*value.FontName)));
  if (value.HoriAlignment) {
    properties.emplace_back("ParaAdjust", Any(static_cast<sal_Int16>(*value.HoriAlignment)));
  }
  // One border record is copied to all four sides, giving four entries.
  if (value.Border) {
    const Any line(ToOfficeBorderLine(*value.Border));
    for (const char* side : {"LeftBorder", "RightBorder", "TopBorder", "BottomBorder"}) {
      properties.emplace_back(side, line);
    }
  }
  if (value.NumberFormat) {
    properties.emplace_back("NumberFormat", Any(static_cast<sal_Int32>(*value.NumberFormat)));
  }
  if (value.ShrinkToFit) properties.emplace_back("ShrinkToFit", Any(*value.ShrinkToFit));
  // Sorting by name keeps each value paired with its name.
  std::sort(properties.begin(), properties.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  Sequence<rtl::OUString> names(static_cast<sal_Int32>(properties.size()));
  Sequence<Any> values(static_cast<sal_Int32>(properties.size()));
  for (size_t i = 0; i < properties.size(); ++i) {
    names.getArray()[i] = U(properties[i].first);
    values.getArray()[i] = properties[i].second;
  }
  return {names, values};
}

}  // namespace detail

using namespace detail;

void TOOCalcBaseCell::Look(const TOpenCellLook& value) {
  const auto [names, values] = LookProperties(value);
  // A look with no fields set sends nothing to the office.
  if (!names.hasElements()) return;
  // Several properties in one message.
  Call([&] { As<css::beans::XMultiPropertySet>(FCellObj)->setPropertyValues(names, values); });
}

}  // namespace uoo
