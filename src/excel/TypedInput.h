// What a Russian-locale Excel makes of a text put into a cell: the text is read
// as if the user had typed it, so numbers, percentages, dates and times become
// values and receive the format Excel gives such input.
#pragma once

#include <string>
#include <string_view>
#include <variant>

namespace korvald::excel {

// Nothing, a number (dates and times as Excel serial days), or a text.
using CellValue = std::variant<std::monostate, double, std::string>;

struct TypedInput {
  CellValue value;
  // The number format, in the locale's codes, that the input brings with it
  // (empty: the cell keeps its own format).
  std::string impliedFormat;
};

// The property a text is put through. Only the locale's own property
// (FormulaR1C1Local) reads the locale's date forms; through Value and Value2 a
// date text stays as written, so that a block of time texts can carry a number
// format meant for the numbers beside it.
enum class InputProperty { kValue, kFormulaLocal };

// Numbers take a decimal comma or point and an optional exponent; a trailing
// "%" (blanks allowed before it) divides by 100; "dd.mm.yyyy" or "dd.mm.yy"
// with an optional "hh:mm[:ss]" (through kFormulaLocal only), or a time alone,
// become serial days. A
// leading apostrophe keeps the rest as text; an empty text empties the cell.
TypedInput readTypedInput(std::string_view text,
                          InputProperty property = InputProperty::kFormulaLocal);

// Serial day of a calendar date in Excel's 1900 date system, or nothing when
// the date does not exist.
std::variant<std::monostate, double> serialDay(int year, int month, int day);

}  // namespace korvald::excel
