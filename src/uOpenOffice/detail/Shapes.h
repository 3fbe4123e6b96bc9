#pragma once

#include <com/sun/star/drawing/XDrawPageSupplier.hpp>
#include <com/sun/star/drawing/XShapeDescriptor.hpp>
#include <string>

#include "uOpenOffice/detail/Uno.h"

namespace uoo::detail {

// The binding marks both calls deprecated, yet they are the ones the office
// answers for a sheet's drawing page and a shape's kind.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

inline std::string ShapeTypeOf(const OfficeRef& shape) {
  return S(As<css::drawing::XShapeDescriptor>(shape)->getShapeType());
}

inline OfficeRef DrawPageOf(const OfficeRef& sheet) {
  return Keep(As<css::drawing::XDrawPageSupplier>(sheet)->getDrawPage());
}

#pragma GCC diagnostic pop

}  // namespace uoo::detail
