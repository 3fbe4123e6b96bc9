/*
 * Cuts a sample line's fields by characters with text::cutView; these are the results SampleLine's
 * byte path must match.
 */
#include "report/SampleLine.h"

#include "report/SampleTime.h"
#include "text/Cut.h"

namespace korvald::report {

namespace {

// Without a "-" the whole line is returned, so tableValue then takes positions 1-6 of the line.
std::string_view afterFirstHyphen(std::string_view line) {
  const size_t hyphen = line.find('-');
  return hyphen == std::string_view::npos ? line : line.substr(hyphen + 1);
}

}  // namespace

PlainSampleFields plainSampleFields(std::string_view line) {
  const size_t hyphen = line.find('-');
  return PlainSampleFields{
      hyphen == std::string_view::npos ? std::string_view{} : line.substr(0, hyphen),
      text::cutView(line, 2, 17),
      text::cutView(line, 20, 8),
      text::cutView(afterFirstHyphen(line), 1, 6),
  };
}

// Cuts 16 characters from position 2, one fewer than timeText's 17.
std::string shortTableTimeText(std::string_view line) {
  return shortDateTimeText(text::cutView(line, 2, 16));
}

}  // namespace korvald::report
