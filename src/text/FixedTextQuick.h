// The quick form of fixed texts, used by fixedText and by the running texts
// of a series; see FixedTextQuick.cpp for why its answers are exact.
#pragma once

#include <string>

namespace korvald::text {

// fixedText(value, decimals, precision, separator) written into `out` when
// the quick form can decide it; false (and `out` untouched) otherwise.
bool writeFixedTextQuickly(double value, int decimals, int precision, char separator,
                           std::string& out);

}  // namespace korvald::text
