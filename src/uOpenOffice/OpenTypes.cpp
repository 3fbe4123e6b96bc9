/*
 * Builds the range-address and rectangle records, filling the fields in declaration order, so
 * arguments must be passed in that order.
 */
#include "uOpenOffice/OpenTypes.h"

namespace uoo {

TOpenRangeAddress MakeOpenRangeAddress(std::int32_t Sheet, std::int32_t StartColumn,
                                       std::int32_t StartRow, std::int32_t EndColumn,
                                       std::int32_t EndRow) {
  return {Sheet, StartColumn, StartRow, EndColumn, EndRow};
}

TOpenRect MakeOpenRect(std::int32_t X, std::int32_t Y, std::int32_t Width, std::int32_t Height) {
  return {X, Y, Width, Height};
}

}  // namespace uoo
