// The fields of a sample line, at the character positions of the export.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace korvald::report {

// The fields cut by characters, whatever the line holds: what the export's
// layout says, and the reference SampleLine's byte path always agrees with.
struct PlainSampleFields {
  std::string_view beforeHyphen;  // empty when there is no "-"
  std::string_view timeText;      // positions 2-18
  std::string_view temperature;   // positions 20-27
  std::string_view tableValue;    // the 6 characters after the first "-"
};
PlainSampleFields plainSampleFields(std::string_view line);

// Every line a logger writes is plain ASCII up to its reading, with its first
// "-" at position 19: its fields are then taken by byte, once per line
// (SampleLineBytes.cpp). Any other line is cut by characters, with the same
// results.
class SampleLine {
 public:
  explicit SampleLine(std::string_view line);

  std::string_view text() const { return line_; }
  // The date-time before the first "-"; empty when there is none.
  std::string_view beforeHyphen() const;
  std::string_view timeText() const;     // positions 2-18
  std::string_view temperature() const;  // positions 20-27
  // The 6 characters after the first "-" (from position 1 when there is none).
  std::string_view tableValue() const;
  // True when beforeHyphen() is timeText() with a blank before it, so that
  // both read as the same date-time.
  bool timesAgree() const;

 private:
  std::string_view line_;
  size_t hyphen_;
  bool plain_;  // plain ASCII up to position 27, so positions are bytes there
};

// The table's "dd.mm.yy hh:mm" of a sample line, without the other fields.
std::string shortTableTimeText(std::string_view line);

}  // namespace korvald::report
