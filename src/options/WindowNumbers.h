// The one form the window shows the numbers it takes from an export in:
// exports write "1", "1,0" or "15.0" for alike values, and the window shows
// them alike, with a decimal comma. Only the form changes, never the value:
// a text that is not a plain decimal number is shown as the export wrote it.
#pragma once

#include <string>
#include <string_view>

namespace korvald::options {

// A coefficient box's text: a decimal comma and at least one decimal
// ("1" → "1,0", "0.98" → "0,98", "-0,2" → "-0,2").
std::string coefficientText(std::string_view written);

// A bound in a caption: a decimal comma, the decimals as written ("15.0" →
// "15,0", "8" → "8"), as the protocol quotes the bound.
std::string boundText(std::string_view written);

}  // namespace korvald::options
