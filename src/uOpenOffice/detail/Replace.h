/*
 * Builds a replace descriptor through the sheet's XReplaceable and sets its search and replace
 * strings. It then sets the whole-word and case flags through the descriptor's property set. Each
 * flag is tested by its own bit, so a bit that is not set sends false instead of leaving the
 * office's default in place.
 */
#pragma once

#include <com/sun/star/util/XReplaceDescriptor.hpp>
#include <com/sun/star/util/XReplaceable.hpp>
#include <string>

#include "uOpenOffice/OpenTypes.h"
#include "uOpenOffice/detail/Uno.h"

namespace uoo::detail {

// A literal search-and-replace descriptor made by the given sheet: no regular
// expressions, whole words and case as the flags say.
inline Reference<css::util::XSearchDescriptor> MakeReplaceDescriptor(const OfficeRef& sheet,
                                                                     const std::string& search,
                                                                     const std::string& replace,
                                                                     TOpenRP flags) {
  auto descriptor = As<css::util::XReplaceable>(sheet)->createReplaceDescriptor();
  descriptor->setSearchString(U(search));
  descriptor->setReplaceString(U(replace));
  auto properties =
      As<css::beans::XPropertySet>(Reference<XInterface>(descriptor, css::uno::UNO_QUERY));
  properties->setPropertyValue(U("SearchWords"), Any((flags & orpWholeWords) != 0));
  properties->setPropertyValue(U("SearchCaseSensitive"), Any((flags & orpCaseSensitive) != 0));
  return Reference<css::util::XSearchDescriptor>(descriptor, css::uno::UNO_QUERY_THROW);
}

}  // namespace uoo::detail
