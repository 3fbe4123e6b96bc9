// Date-times of sample lines and of the graph window, to the minute.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace korvald::report {

using SampleTime = std::chrono::sys_time<std::chrono::minutes>;

// Reads "dd.mm.yyyy hh:mm" (the date separator may also be "/"; blanks around
// the text are ignored; day, month and hour may have one digit). Throws
// text::ConversionError naming the text when it is no valid date and time.
SampleTime readSampleTime(std::string_view text);

// readSampleTime for the lines of one file in order: consecutive samples
// mostly share their date, which is then read once.
class SampleTimeReader {
 public:
  SampleTime read(std::string_view text);

 private:
  std::string lastDate_;  // exactly as last read; empty until a date was read
  std::chrono::sys_days lastDay_{};
};

// "dd.mm.yyyy hh:mm" as the protocol's tables print it: its characters 1-6
// and 9-16, "/" as ".", that is "dd.mm.yy hh:mm".
std::string shortDateTimeText(std::string_view dateTime);

// "yyyy-mm-dd hh:mm".
std::string isoMinuteText(SampleTime time);

// "dd.mm.yyyy hh:mm", as the protocol's texts write a moment.
std::string dottedMinuteText(SampleTime time);

}  // namespace korvald::report
