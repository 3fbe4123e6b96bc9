#pragma once

#include <string>
#include <variant>

#include "uOpenOffice/OpenTypes.h"
#include "uOpenOffice/detail/Uno.h"

namespace uoo::detail {

// A block of cell values as the office's data arrays hold them (rows first):
// a number stays a number, anything else becomes its text. Sheet ranges and
// text-table ranges share this form.
inline TOpenCellArray FromDataArray(const Sequence<Sequence<Any>>& rows) {
  TOpenCellArray result;
  result.reserve(static_cast<std::size_t>(rows.getLength()));
  for (const auto& row : rows) {
    auto& line = result.emplace_back();
    line.reserve(static_cast<std::size_t>(row.getLength()));
    for (const auto& value : row) {
      double number = 0;
      if (value >>= number) {
        line.emplace_back(number);
      } else {
        line.emplace_back(ToString(value));
      }
    }
  }
  return result;
}

inline Sequence<Sequence<Any>> ToDataArray(const TOpenCellArray& value) {
  Sequence<Sequence<Any>> rows(static_cast<sal_Int32>(value.size()));
  auto* row = rows.getArray();
  for (const auto& line : value) {
    Sequence<Any> cells(static_cast<sal_Int32>(line.size()));
    auto* cell = cells.getArray();
    for (const auto& item : line) {
      if (const double* number = std::get_if<double>(&item)) {
        *cell++ = Any(*number);
      } else {
        *cell++ = Any(U(std::get<std::string>(item)));
      }
    }
    *row++ = cells;
  }
  return rows;
}

}  // namespace uoo::detail
