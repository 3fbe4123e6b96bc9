/*
 * Turns sample date-times such as "5.3.2024 7:05" into minute-precision system time, and turns
 * such times back into text. readSampleTime trims the blanks, reads the date with readDate and
 * passes the rest to readClock. readDate leaves `at` on the blank after the year. SampleTimeReader
 * runs the same steps but keeps the last date text and its day, so a later line that starts with
 * that same text only has its clock read. minuteFields splits a time into calendar fields for
 * isoMinuteText and dottedMinuteText.
 */
#include "report/SampleTime.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "text/Cut.h"
#include "text/NumberText.h"

namespace korvald::report {

namespace {

// Reads between `min` and `max` digits at `at`; -1 when there are fewer.
int readDigits(std::string_view s, size_t& at, size_t min, size_t max) {
  int value = 0;
  size_t n = 0;
  // Stops at the first non-digit or after `max` digits, so "123" with max 2 gives 12 and leaves
  // `at` on '3'. `at` moves forward even when too few digits make the result -1.
  while (at < s.size() && n < max && s[at] >= '0' && s[at] <= '9') {
    value = value * 10 + (s[at++] - '0');
    ++n;
  }
  return n >= min ? value : -1;
}

bool isDateSeparator(char c) { return c == '.' || c == '/'; }

[[noreturn]] void notADateTime(std::string_view text) {
  throw text::ConversionError("'" + std::string(text) + "' is not a valid date and time");
}

}  // namespace

namespace {

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

// The date at the start of `s`, up to the blank that must follow it.
std::chrono::sys_days readDate(std::string_view s, size_t& at, std::string_view text) {
  const int day = readDigits(s, at, 1, 2);
  // The separator is consumed by `at++`. Each separator is checked on its own, so "." and "/" may
  // both appear in one date.
  if (day < 0 || at >= s.size() || !isDateSeparator(s[at++])) notADateTime(text);
  const int month = readDigits(s, at, 1, 2);
  if (month < 0 || at >= s.size() || !isDateSeparator(s[at++])) notADateTime(text);
  // The year must be exactly four digits, and `at` stays on the blank after it: readClock skips
  // it, and the reader's fast path checks for it at `lastDate_.size()`.
  const int year = readDigits(s, at, 4, 4);
  if (year < 0 || at >= s.size() || s[at] != ' ') notADateTime(text);
  const std::chrono::year_month_day date{std::chrono::year{year},
                                         std::chrono::month{static_cast<unsigned>(month)},
                                         std::chrono::day{static_cast<unsigned>(day)}};
  // ok() rejects days that do not exist, e.g. 31.02.2024 or month 13; 29.02 passes only in leap
  // years.
  if (!date.ok()) notADateTime(text);
  return std::chrono::sys_days{date};
}

// Blanks, then hh:mm to the end of `s`.
std::chrono::minutes readClock(std::string_view s, size_t at, std::string_view text) {
  while (at < s.size() && s[at] == ' ') ++at;
  const int hour = readDigits(s, at, 1, 2);
  if (hour < 0 || at >= s.size() || s[at++] != ':') notADateTime(text);
  const int minute = readDigits(s, at, 2, 2);
  // The minute needs two digits and must end the text, so "7:05" gives 7 h 5 min, while "7:5" or
  // "7:05x" throws.
  if (minute < 0 || at != s.size() || hour > 23 || minute > 59) notADateTime(text);
  return std::chrono::hours{hour} + std::chrono::minutes{minute};
}

}  // namespace

SampleTime readSampleTime(std::string_view text) {
  const std::string_view s = trimmed(text);
  size_t at = 0;
  // The untrimmed `text` is passed along only so the error message shows the input as given.
  const std::chrono::sys_days day = readDate(s, at, text);
  return day + readClock(s, at, text);
}

SampleTime SampleTimeReader::read(std::string_view text) {
  const std::string_view s = trimmed(text);
  const size_t dateLength = lastDate_.size();
  // Fast path: lastDate_ must be set, the trimmed line must have a blank right after that many
  // bytes, and those bytes must match lastDate_. E.g. lastDate_ "05.03.2024" (10 bytes) and
  // "05.03.2024 14:07".
  if (dateLength > 0 && s.size() > dateLength && s[dateLength] == ' ' &&
      text::sameShortText(s.substr(0, dateLength), lastDate_)) {
    // The usual " hh:mm" after the date, read without the general steps.
    const char* c = s.data() + dateLength;
    auto digit = [](char d) { return d >= '0' && d <= '9'; };
    // Only the common form with one blank and "hh:mm" is decoded by hand (size 10+6=16 in the
    // example). "7:05" or two blanks go to readClock.
    if (s.size() == dateLength + 6 && digit(c[1]) && digit(c[2]) && c[3] == ':' && digit(c[4]) &&
        digit(c[5])) {
      const int hour = (c[1] - '0') * 10 + (c[2] - '0');
      const int minute = (c[4] - '0') * 10 + (c[5] - '0');
      // An hour or minute out of range falls through to readClock, which throws with the usual
      // message.
      if (hour <= 23 && minute <= 59)
        return lastDay_ + std::chrono::hours{hour} + std::chrono::minutes{minute};
    }
    // readClock starts on the blank at dateLength and skips any blanks itself.
    return lastDay_ + readClock(s, dateLength, text);
  }
  size_t at = 0;
  // If readDate throws, neither lastDay_ nor lastDate_ changes. A clock error after this point
  // still keeps the new date.
  lastDay_ = readDate(s, at, text);
  // The date text is stored exactly as written, so "5.3.2024" and "05.03.2024" do not match and
  // the second goes through readDate again.
  lastDate_.assign(s.substr(0, at));
  return lastDay_ + readClock(s, at, text);
}

std::string shortDateTimeText(std::string_view dateTime) {
  // Sixteen plain characters (the usual line) are cut by byte.
  if (dateTime.size() == 16 && text::isPlainAscii(dateTime)) {
    // Characters 1-6 and 9-16, looked at for "/" as two words.
    char shortened[14];
    std::memcpy(shortened, dateTime.data(), 6);
    std::memcpy(shortened + 6, dateTime.data() + 8, 8);
    std::uint64_t first, second;
    // The two 8-byte words overlap on bytes 6-7, so together they cover all 14 bytes for the '/'
    // test.
    std::memcpy(&first, shortened, 8);
    std::memcpy(&second, shortened + 6, 8);
    if (text::wordHasByte(first, '/') || text::wordHasByte(second, '/'))
      for (char& c : shortened)
        if (c == '/') c = '.';
    return std::string(shortened, sizeof shortened);
  }
  // Other lengths or non-ASCII text take the same two pieces through text::cutView, then the same
  // '/' to '.' replacement.
  std::string shortened(text::cutView(dateTime, 1, 6));
  shortened += text::cutView(dateTime, 9, 8);
  std::replace(shortened.begin(), shortened.end(), '/', '.');
  return shortened;
}

namespace {

// A moment's calendar fields, for the texts below.
struct MinuteFields {
  int year;
  unsigned month, day;
  long hour, minute;
};

MinuteFields minuteFields(SampleTime time) {
  using namespace std::chrono;
  // floor rounds down to midnight even before 1970, so `time - day` is always 0 to 1439 minutes.
  const auto day = floor<days>(time);
  const year_month_day date{day};
  const hh_mm_ss clock{time - day};
  return {static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
          static_cast<unsigned>(date.day()), static_cast<long>(clock.hours().count()),
          static_cast<long>(clock.minutes().count())};
}

}  // namespace

std::string isoMinuteText(SampleTime time) {
  const MinuteFields f = minuteFields(time);
  char buf[80];
  std::snprintf(buf, sizeof buf, "%04d-%02u-%02u %02ld:%02ld", f.year, f.month, f.day, f.hour,
                f.minute);
  // E.g. 5 March 2024 14:07 gives "2024-03-05 14:07".
  return buf;
}

std::string dottedMinuteText(SampleTime time) {
  const MinuteFields f = minuteFields(time);
  char buf[80];
  std::snprintf(buf, sizeof buf, "%02u.%02u.%04d %02ld:%02ld", f.day, f.month, f.year, f.hour,
                f.minute);
  return buf;
}

}  // namespace korvald::report
