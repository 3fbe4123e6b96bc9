// Which sample lines the graph window holds, by either generator's rule.
#include "report/WindowSelection.h"

#include "report/OptionError.h"

namespace korvald::report {

// Each bound is stored as a blank, the date, a blank and the hour.
HourWindow::HourWindow(std::string_view startDate, std::string_view startHour,
                       std::string_view endDate, std::string_view endHour)
    : start_(" " + std::string(startDate) + " " + std::string(startHour)),
      end_(" " + std::string(endDate) + " " + std::string(endHour)) {}

// Each bound is read as "date hh:mm" through readSampleTime, inside readOption tagged WindowStart
// or WindowEnd, so a bad text is reported against its own option.
TimeWindow::TimeWindow(const WindowBounds& w, bool compress)
    : start_(readOption(
          ReportOption::WindowStart,
          [&] { return readSampleTime(w.startDate + " " + w.startHour + ":" + w.startMinute); })),
      end_(readOption(
          ReportOption::WindowEnd,
          [&] { return readSampleTime(w.endDate + " " + w.endHour + ":" + w.endMinute); })),
      compress_(compress) {}

WindowBounds windowBounds(const ReportOptions& o) {
  return {o.windowStartDate, o.windowStartHour, o.windowStartMinute,
          o.windowEndDate,   o.windowEndHour,   o.windowEndMinute};
}

std::vector<std::string_view> selectWindowByHour(const std::vector<std::string>& sampleLines,
                                                 std::string_view windowStartDate,
                                                 std::string_view windowStartHour,
                                                 std::string_view windowEndDate,
                                                 std::string_view windowEndHour) {
  HourWindow window(windowStartDate, windowStartHour, windowEndDate, windowEndHour);
  std::vector<std::string_view> result;
  // The input order is kept; the views point into sampleLines, which must outlive the result.
  for (const std::string& line : sampleLines)
    if (window.keeps(SampleLine(line))) result.push_back(line);
  return result;
}

std::vector<std::string_view> selectWindowByTime(const std::vector<std::string>& sampleLines,
                                                 const WindowBounds& w, bool compress) {
  TimeWindow window(w, compress);
  std::vector<std::string_view> result;
  // Reserves for the case where every line is kept.
  result.reserve(sampleLines.size());
  const std::string* compressedLast = nullptr;
  for (const std::string& line : sampleLines) {
    const WindowPlace place = window.place(SampleLine(line));
    if (place == WindowPlace::Outside) continue;
    // Any in-window line that is not Compressed clears this, and Outside lines leave it as it is.
    // Only a Compressed line with no later Plotted line survives, e.g. places Plotted, Compressed,
    // Compressed, Outside append the second Compressed line at the end.
    compressedLast = place == WindowPlace::Compressed ? &line : nullptr;
    if (place == WindowPlace::Plotted) result.push_back(line);
  }
  if (compressedLast) result.push_back(*compressedLast);
  return result;
}

// The six option texts are joined as given, without being read or checked.
std::string windowText(const ReportOptions& o) {
  return "Интервал с " + o.windowStartDate + " " + o.windowStartHour + ":" + o.windowStartMinute +
         " по " + o.windowEndDate + " " + o.windowEndHour + ":" + o.windowEndMinute;
}

}  // namespace korvald::report
