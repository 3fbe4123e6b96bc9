// Export lines in the column layouts the report computations cut, so that a
// test states only the values that matter to it.
#pragma once

#include <cstdio>
#include <string>

namespace korvald::report::testing {

// " dd.mm.yyyy hh:mm -  20.5": the reading right-aligned in 6 characters.
inline std::string sampleLine(const std::string& dateTime, const std::string& reading) {
  std::string field = reading;
  if (field.size() < 6) field.insert(0, 6 - field.size(), ' ');
  return " " + dateTime + " -" + field;
}

// "   Верх   с   dd.mm.yyyy hh:mm   по   dd.mm.yyyy hh:mm" padded to 77
// characters, then the duration text from character 78.
inline std::string excursionLine(const std::string& kind, const std::string& start,
                                 const std::string& end, const std::string& duration) {
  std::string line = "   " + kind + "   с   " + start + "   по   " + end;
  // Two bytes per Cyrillic letter: kind (4) and "с", "по" (3) count once each.
  const size_t characters = line.size() - 7;
  line.append(77 - characters, ' ');
  return line + duration;
}

inline std::string durationText(long days, long hours, long minutes) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%02ld сут. %02ld ч. %02ld мин.", days, hours, minutes);
  return buf;
}

// "  -40.000°C -  -38.000°C        3 00000 сут.00 ч.30 мин." (56 characters),
// or with two-digit days (54 characters) when `longDays` is false.
inline std::string histogramLine(double low, double high, long count, long minutes,
                                 bool longDays = true) {
  const long days = minutes / 1440, hours = minutes % 1440 / 60, rest = minutes % 60;
  char buf[160];
  std::snprintf(buf, sizeof buf,
                longDays ? "%9.3f°C -%9.3f°C  %7ld %05ld сут.%02ld ч.%02ld мин."
                         : "%9.3f°C -%9.3f°C  %7ld %02ld сут. %02ld ч.%02ld мин.",
                low, high, count, days, hours, rest);
  return buf;
}

}  // namespace korvald::report::testing
