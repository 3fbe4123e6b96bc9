#pragma once

#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/container/XNamed.hpp>
#include <com/sun/star/sheet/XSpreadsheetDocument.hpp>
#include <cstdint>

#include "uOpenOffice/detail/Uno.h"

namespace uoo::detail {

// The index of the first sheet of the document with this name, -1 when none:
// sheets are told apart by name, one office call per sheet passed.
inline std::int32_t IndexOfSheetNamed(const OfficeRef& document, const rtl::OUString& name) {
  auto sheets = As<css::container::XIndexAccess>(
      Keep(As<css::sheet::XSpreadsheetDocument>(document)->getSheets()));
  const sal_Int32 count = sheets->getCount();
  for (sal_Int32 index = 0; index < count; ++index) {
    if (As<css::container::XNamed>(KeepAny(sheets->getByIndex(index)))->getName() == name) {
      return static_cast<std::int32_t>(index);
    }
  }
  return -1;
}

}  // namespace uoo::detail
