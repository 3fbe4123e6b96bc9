/*
 * Reads the excursion lines of a logger export by fixed character positions counted from 1, joins
 * back-to-back lines into intervals, drops the short ones and sums the minutes of each kind. The
 * printed texts come from the same minutes: totals in minutes, hours and days, each interval's
 * start, end and duration, and the four lines shown when there is no table. excursionIntervals
 * joins before it filters, so the minimum is checked against joined durations, not single lines.
 */
#include "report/Excursions.h"

#include <cstdio>

#include "report/OptionError.h"
#include "report/SampleTime.h"
#include "text/Cut.h"
#include "text/FixedText.h"
#include "text/NumberText.h"

namespace korvald::report {

using text::cut;

namespace {

// Positions of an excursion line (from 1).
constexpr long kKindFrom = 4, kKindLength = 4;
// Each date-time field is 16 characters long and its time of day starts 11 characters in, so the
// clock fields at 26 and 50 are the hh:mm of the start at 15 and of the end at 39.
constexpr long kStartFrom = 15, kEndFrom = 39, kDateTimeLength = 16;
constexpr long kStartClockFrom = 26, kEndClockFrom = 50, kClockLength = 5;
constexpr long kDurationFrom = 78, kDurationLength = 99;

constexpr long kMinutesPerHour = 60;
constexpr long kMinutesPerDay = 1440;

ExcursionInterval intervalOf(const std::string& line) {
  return {cut(line, kKindFrom, kKindLength), cut(line, kStartFrom, kDateTimeLength),
          cut(line, kEndFrom, kDateTimeLength), durationMinutes(line)};
}

// At least two digits: 7 → "07", 100 → "100".
std::string twoDigits(long value) {
  // 24 characters hold any long with its sign.
  char buf[24];
  std::snprintf(buf, sizeof buf, "%02ld", value);
  return buf;
}

}  // namespace

long durationMinutes(std::string_view line) {
  // Blanks and unit words are removed and only digits are left: "07 сут. 03 ч. 12 мин." becomes
  // "070312", read as days "07", hours "03" and minutes "12", which is 12 + 180 + 10080 = 10272.
  std::string rest = text::removeBlanks(cut(line, kDurationFrom, kDurationLength));
  for (std::string_view unit : {"сут.", "ч.", "мин."}) rest = text::removeIgnoringCase(rest, unit);
  // Five digits of days when the logger needed them, else two.
  const bool longDays = text::length(rest) >= 7;
  const long dayLength = longDays ? 5 : 2;
  const long days = text::readWholeNumber(cut(rest, 1, dayLength));
  const long hours = text::readWholeNumber(cut(rest, dayLength + 1, 2));
  const long minutes = text::readWholeNumber(cut(rest, dayLength + 3, 2));
  return minutes + kMinutesPerHour * hours + kMinutesPerDay * days;
}

std::vector<ExcursionInterval> joinExcursions(const std::vector<std::string>& excursionLines) {
  std::vector<ExcursionInterval> result;
  if (excursionLines.size() == 1) {
    result.push_back(intervalOf(excursionLines.front()));
    return result;
  }
  std::string previousEnd;
  for (const std::string& line : excursionLines) {
    // `previousEnd` is updated after every line, joined or not, so a chain of lines that each
    // start where the last one ended becomes a single interval with the first line's kind and
    // start.
    if (result.empty() || cut(line, kStartClockFrom, kClockLength) != previousEnd) {
      result.push_back(intervalOf(line));
    } else {
      ExcursionInterval& last = result.back();
      last.minutes += durationMinutes(line);
      last.endText = cut(line, kEndFrom, kDateTimeLength);
    }
    previousEnd = cut(line, kEndClockFrom, kClockLength);
  }
  return result;
}

std::vector<ExcursionInterval> filterExcursions(std::vector<ExcursionInterval> intervals,
                                                std::string_view minExcursionMinutes) {
  const long minimum = readOption(ReportOption::MinExcursionMinutes,
                                  [&] { return text::readWholeNumber(minExcursionMinutes); });
  // An interval of exactly the minimum is kept, and a minimum of 0 keeps every interval.
  std::erase_if(intervals, [minimum](const ExcursionInterval& i) { return i.minutes < minimum; });
  return intervals;
}

std::vector<ExcursionInterval> excursionIntervals(const std::vector<std::string>& excursionLines,
                                                  std::string_view minExcursionMinutes) {
  return filterExcursions(joinExcursions(excursionLines), minExcursionMinutes);
}

std::array<std::string, 3> totalTexts(long minutes) {
  // Dividing as long double keeps the fraction: 90 minutes give 1.5 hours, where integer division
  // would give 1.
  const long double x = minutes;
  return {text::fixedText(x, 1, 6), text::fixedText(x / 60, 1, 6),
          text::fixedText(x / 60 / 24, 1, 6)};
}

ExcursionTotals excursionTotals(const std::vector<ExcursionInterval>& intervals) {
  ExcursionTotals totals;
  for (const ExcursionInterval& interval : intervals) {
    // An interval whose kind matches neither constant adds to neither total.
    if (interval.kind == kUpperKind) totals.upperTotal += interval.minutes;
    if (interval.kind == kLowerKind) totals.lowerTotal += interval.minutes;
  }
  totals.upperTotalTexts = totalTexts(totals.upperTotal);
  totals.lowerTotalTexts = totalTexts(totals.lowerTotal);
  return totals;
}

std::array<std::string, 3> intervalRowTexts(const ExcursionInterval& interval) {
  const long m = interval.minutes;
  // 10272 minutes split into 7 days, 3 hours and 12 minutes and print as "07 сут. 03ч. 12 мин".
  const long days = m / kMinutesPerDay;
  const long hours = (m - kMinutesPerDay * days) / kMinutesPerHour;
  const long minutes = m - kMinutesPerDay * days - kMinutesPerHour * hours;
  return {shortDateTimeText(interval.startText), shortDateTimeText(interval.endText),
          twoDigits(days) + " сут. " + twoDigits(hours) + "ч. " + twoDigits(minutes) + " мин"};
}

std::array<std::string, 4> noExcursionTexts(const ReportOptions& options,
                                            std::string_view upperBoundText,
                                            std::string_view lowerBoundText,
                                            bool recordedNotShown) {
  return {"Выходы за границы, менее чем на " + options.minExcursionMinutes + " мин. не показаны",
          "Верхняя граница - " + std::string(upperBoundText) + " °C",
          "Нижняя граница -  " + std::string(lowerBoundText) + " °C",
          recordedNotShown
              ? "Выходы за температурные границы зафиксированы, в протокол не выведены."
              : "Выход за температурные границы не зафиксирован."};
}

}  // namespace korvald::report
