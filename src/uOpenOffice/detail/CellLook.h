#pragma once

#include <utility>

#include "uOpenOffice/TOpenCellLook.h"
#include "uOpenOffice/detail/Uno.h"

namespace uoo::detail {

// The property names and values of a look, names in ascending order as the
// office's multi-property call asks; empty when the look sets nothing.
std::pair<Sequence<rtl::OUString>, Sequence<Any>> LookProperties(const TOpenCellLook& look);

}  // namespace uoo::detail
