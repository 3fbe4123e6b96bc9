// Reading numbers out of export lines, window boxes and template lines.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace korvald::text {

// A text that should have held a number; the message names the text.
class ConversionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The decimal-comma reading used for temperatures, coefficients and the
// activation energy: every "." becomes ",", blanks are removed, and the rest
// must be an optional sign, digits with an optional ",fraction" (and an
// optional exponent), within the range of a double. Throws ConversionError
// naming the text otherwise.
long double readNumberTextExtended(std::string_view text);
double readNumberText(std::string_view text);

// A whole number (optional sign, digits, leading blanks allowed) within the
// 32-bit range. Throws ConversionError naming the text otherwise.
long readWholeNumber(std::string_view text);

// The histogram's reading: "." is the decimal separator. Never throws;
// a text that is not a number gives nothing.
std::optional<double> readPointNumber(std::string_view text);

}  // namespace korvald::text
