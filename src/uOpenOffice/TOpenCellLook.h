#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "uOpenOffice/OpenTypes.h"

namespace uoo {

// Several formatting properties of a cell or a range, written in one office
// call by TOOCalcBaseCell::Look; a property left empty is not written.
struct TOpenCellLook {
  std::optional<std::int32_t> FontHeight;  // points
  std::optional<std::int32_t> FontWeight;  // 100 normal, 150 bold
  std::optional<std::string> FontName;
  std::optional<TOpenPHA> HoriAlignment;  // the paragraph adjustment, as Para().HoriAlignment
  std::optional<TOpenBorderLine> Border;  // all four sides of every cell
  std::optional<std::int32_t> NumberFormat;
  std::optional<bool> ShrinkToFit;  // a text wider than its cell drawn smaller, inside it
};

}  // namespace uoo
