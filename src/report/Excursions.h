// Excursions beyond the mission's bounds: joined stretches, the minimum
// duration filter, the totals and the texts the protocol prints.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "report/ReportOptions.h"

namespace korvald::report {

inline constexpr std::string_view kUpperKind = "Верх";
inline constexpr std::string_view kLowerKind = "Нижн";

struct ExcursionInterval {
  std::string kind;       // "Верх" or "Нижн", from the line that opened it
  std::string startText;  // dd.mm.yyyy hh:mm of the opening line
  std::string endText;    // dd.mm.yyyy hh:mm of the last joined line
  long minutes = 0;
};

// The duration text of an excursion line in minutes. Throws
// text::ConversionError naming a part that is not a whole number.
long durationMinutes(std::string_view line);

// Consecutive lines join when the second starts at the time of day the first
// ends at; dates and kinds are not compared.
std::vector<ExcursionInterval> joinExcursions(const std::vector<std::string>& excursionLines);

// Keeps intervals of at least `minExcursionMinutes` (a whole number).
std::vector<ExcursionInterval> filterExcursions(std::vector<ExcursionInterval> intervals,
                                                std::string_view minExcursionMinutes);

// Join, then filter.
std::vector<ExcursionInterval> excursionIntervals(const std::vector<std::string>& excursionLines,
                                                  std::string_view minExcursionMinutes);

struct ExcursionTotals {
  long upperTotal = 0;
  long lowerTotal = 0;
  std::array<std::string, 3> upperTotalTexts;  // minutes, hours, days
  std::array<std::string, 3> lowerTotalTexts;
};
ExcursionTotals excursionTotals(const std::vector<ExcursionInterval>& intervals);

// Minutes, hours and days of a total, "," as decimal separator.
std::array<std::string, 3> totalTexts(long minutes);

// Start, end (dd.mm.yy hh:mm) and duration ("07 сут. 03ч. 12 мин").
std::array<std::string, 3> intervalRowTexts(const ExcursionInterval& interval);

// The four lines printed when there is no table to show. `recordedNotShown`:
// the export records excursions that the protocol does not show (the section
// is off or every interval is shorter than the minimum), which the last line
// then says instead of "not recorded".
std::array<std::string, 4> noExcursionTexts(const ReportOptions& options,
                                            std::string_view upperBoundText,
                                            std::string_view lowerBoundText,
                                            bool recordedNotShown = false);

}  // namespace korvald::report
