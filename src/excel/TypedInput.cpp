/*
 * Reads a text put into a cell the way a Russian-locale Excel reads typed input. readTypedInput
 * handles an apostrophe and blanks first, then tries a number, a percentage, a date with an
 * optional time (through kFormulaLocal only) and a time alone, in that order. The first reading
 * that succeeds gives the value and its implied format, and if none does the text stays as
 * written. Each reader must consume its whole input or it returns nothing, except readDate, which
 * hands back what follows a blank. serialDay turns calendar dates into serial days.
 */
#include "excel/TypedInput.h"

#include <charconv>
#include <chrono>
#include <optional>

namespace korvald::excel {
namespace {

// Only spaces are stripped; a tab or other blank stays and makes the number, date and time readers
// fail.
std::string_view trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

struct ReadNumber {
  double value = 0;
  // Set only when a digit follows the separator, so "5,%" has no fraction and gets "0%".
  bool hasFraction = false;
};

// Sign, digits, an optional fraction after "," or ".", an optional exponent.
std::optional<ReadNumber> readNumber(std::string_view text) {
  // The text is rebuilt in the form from_chars takes: "+" is dropped and a comma becomes a point,
  // so "-1,5e3" becomes "-1.5e3" and reads -1500.
  std::string normal;
  normal.reserve(text.size());
  size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    if (text[i] == '-') normal += '-';
    ++i;
  }
  size_t digits = 0;
  while (i < text.size() && isDigit(text[i])) normal += text[i++], ++digits;
  bool hasFraction = false;
  if (i < text.size() && (text[i] == ',' || text[i] == '.')) {
    normal += '.';
    ++i;
    while (i < text.size() && isDigit(text[i])) normal += text[i++], ++digits, hasFraction = true;
  }
  // Integer and fraction digits count together, so ",5" (read as 0.5) and "5," pass, but a lone
  // sign or separator fails.
  if (digits == 0) return std::nullopt;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    normal += 'e';
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) normal += text[i++];
    size_t exponentDigits = 0;
    while (i < text.size() && isDigit(text[i])) normal += text[i++], ++exponentDigits;
    // An "e" must be followed by exponent digits: "1e" and "1e+" are refused.
    if (exponentDigits == 0) return std::nullopt;
  }
  if (i != text.size()) return std::nullopt;
  ReadNumber number;
  number.hasFraction = hasFraction;
  const auto [end, error] =
      std::from_chars(normal.data(), normal.data() + normal.size(), number.value);
  // from_chars reports out-of-range values such as "1e999" as an error, so they stay text.
  if (error != std::errc() || end != normal.data() + normal.size()) return std::nullopt;
  return number;
}

// A run of 1 to `maxDigits` digits at `i`; advances `i`.
std::optional<int> readDigits(std::string_view text, size_t& i, size_t maxDigits) {
  size_t start = i;
  int value = 0;
  // The digit cap stops the read early; extra digits then fail the separator check that follows,
  // so "123.4.2024" is not a date.
  while (i < text.size() && isDigit(text[i]) && i - start < maxDigits) {
    value = value * 10 + (text[i++] - '0');
  }
  if (i == start) return std::nullopt;
  return value;
}

struct ReadTime {
  double days = 0;
  bool hasSeconds = false;
  bool beyondDay = false;
};

// "h:mm" or "h:mm:ss"; hours may pass 23 as typed durations do.
std::optional<ReadTime> readTime(std::string_view text) {
  size_t i = 0;
  const auto hours = readDigits(text, i, 5);
  if (!hours || i >= text.size() || text[i] != ':') return std::nullopt;
  ++i;
  const size_t minuteStart = i;
  const auto minutes = readDigits(text, i, 2);
  // Minutes must be exactly two digits: "1:5" is refused, "1:05" reads.
  if (!minutes || i - minuteStart != 2 || *minutes > 59) return std::nullopt;
  int seconds = 0;
  bool hasSeconds = false;
  if (i < text.size() && text[i] == ':') {
    ++i;
    const size_t secondStart = i;
    const auto read = readDigits(text, i, 2);
    if (!read || i - secondStart != 2 || *read > 59) return std::nullopt;
    seconds = *read;
    hasSeconds = true;
  }
  if (i != text.size()) return std::nullopt;
  // For example, "25:30" gives (90000 + 1800) / 86400 = 1.0625 days, with beyondDay set.
  return ReadTime{(*hours * 3600.0 + *minutes * 60.0 + seconds) / 86400.0, hasSeconds,
                  *hours >= 24};
}

struct ReadDate {
  double serial = 0;
  std::string_view rest;
};

// "d.m.yyyy" or "d.m.yy"; what follows a blank is handed back.
std::optional<ReadDate> readDate(std::string_view text) {
  size_t i = 0;
  const auto day = readDigits(text, i, 2);
  if (!day || i >= text.size() || text[i] != '.') return std::nullopt;
  ++i;
  const auto month = readDigits(text, i, 2);
  if (!month || i >= text.size() || text[i] != '.') return std::nullopt;
  ++i;
  const size_t yearStart = i;
  auto year = readDigits(text, i, 4);
  const size_t yearDigits = i - yearStart;
  if (!year || (yearDigits != 2 && yearDigits != 4)) return std::nullopt;
  // The century is chosen by a pivot: "5.3.29" is 2029, "5.3.30" is 1930.
  if (yearDigits == 2) *year += *year < 30 ? 2000 : 1900;
  std::string_view rest;
  if (i < text.size()) {
    if (text[i] != ' ') return std::nullopt;
    // A blank after the year must lead to more text; the caller passes already trimmed text.
    rest = trimmed(text.substr(i));
    if (rest.empty()) return std::nullopt;
  }
  const auto serial = serialDay(*year, *month, *day);
  // Dates that do not exist, such as 31.2.2024, or years outside serialDay's range, are refused.
  if (!std::holds_alternative<double>(serial)) return std::nullopt;
  return ReadDate{std::get<double>(serial), rest};
}

}  // namespace

std::variant<std::monostate, double> serialDay(int year, int month, int day) {
  using namespace std::chrono;
  const year_month_day date{std::chrono::year(year), std::chrono::month(month),
                            std::chrono::day(day)};
  if (!date.ok() || year < 1900 || year > 9999) return std::monostate{};
  // Day 1 is 1 January 1900; Excel counts a 29 February 1900 that never was,
  // so from March 1900 on the count runs from 30 December 1899.
  const sys_days epoch = sys_days{std::chrono::year(1899) / December / 30};
  double serial = static_cast<double>((sys_days{date} - epoch).count());
  // 1 January 1900 is 2 days after the epoch and becomes serial 1; 28 February 1900 gives 60 − 1 =
  // 59. From 1 March 1900 (61) the count is kept, so serial 60 is never produced.
  if (serial < 61) serial -= 1;
  return serial;
}

TypedInput readTypedInput(std::string_view text, InputProperty property) {
  if (text.empty()) return {};
  // The apostrophe is checked before trimming, so " 'x" is not forced to text.
  if (text.front() == '\'') return {std::string(text.substr(1)), {}};
  const std::string_view core = trimmed(text);
  // A text of blanks only is kept whole as text.
  if (core.empty()) return {std::string(text), {}};

  if (const auto number = readNumber(core)) return {number->value, {}};

  if (core.back() == '%') {
    // "12,5 %" gives 0.125 with "0,00%"; "50%" gives 0.5 with "0%".
    if (const auto number = readNumber(trimmed(core.substr(0, core.size() - 1)))) {
      return {number->value / 100.0, number->hasFraction ? "0,00%" : "0%"};
    }
  }
  if (const auto date = property == InputProperty::kFormulaLocal ? readDate(core) : std::nullopt) {
    if (date->rest.empty()) return {date->serial, "ДД.ММ.ГГГГ"};
    // A date followed by a time of 24 hours or more fails here, and then also fails readTime, so
    // it stays text.
    if (const auto time = readTime(date->rest); time && !time->beyondDay) {
      return {date->serial + time->days,
              time->hasSeconds ? "ДД.ММ.ГГГГ ч:мм:сс" : "ДД.ММ.ГГГГ ч:мм"};
    }
  }
  if (const auto time = readTime(core)) {
    if (time->beyondDay) return {time->days, "[ч]:мм:сс"};
    return {time->days, time->hasSeconds ? "ч:мм:сс" : "ч:мм"};
  }
  // The original, untrimmed text is kept.
  return {std::string(text), {}};
}

}  // namespace korvald::excel
