// Number forms printed in protocols and written to templates.
#pragma once

#include <string>

namespace korvald::text {

// "Fixed with d decimals": the value is rounded to at most `precision`
// significant digits (halves away from zero), then written with exactly
// `decimals` digits after `separator`. A value whose integer part needs more
// than `precision` digits is written in scientific form instead (mantissa of
// at most `precision` digits, e.g. "1,2345679E10").
std::string fixedText(long double value, int decimals, int precision = 8, char separator = ',');

// fixedText of a value known only to lie within `uncertainty` of `value`,
// written into `out` when every value in that range has the same text. False
// (and `out` untouched) when they differ or lie too close to a half for a
// quick decision.
bool writeFixedTextIfSettled(double value, double uncertainty, int decimals, int precision,
                             char separator, std::string& out);

// The general number form: at most `precision` significant digits, no
// trailing zeros, scientific form for values below 0.00001 or with more than
// `precision` integer digits (999999 stays "999999", 2.5 is "2,5").
std::string generalText(long double value, int precision = 15, char separator = ',');

}  // namespace korvald::text
