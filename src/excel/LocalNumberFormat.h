// Number formats as a Russian-locale Excel takes them ("[ч]:мм:сс",
// "0,000000", "ДД.ММ.ГГГГ") and as the file stores them ("[h]:mm:ss",
// "0.000000", "dd\.mm\.yyyy").
#pragma once

#include <string>
#include <string_view>

namespace korvald::excel {

// The locale's name of the general format.
inline constexpr std::string_view kGeneralFormat = "Общий";

// The file's form of a format given in the locale's codes; "" for the
// general format. Quoted and escaped literals pass unchanged.
std::string fileNumberFormat(std::string_view localFormat);

}  // namespace korvald::excel
