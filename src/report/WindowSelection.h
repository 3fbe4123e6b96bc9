// The two window rules, line by line, for selectWindowBy* and graphSeries.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "report/SampleLine.h"
#include "report/SampleSeries.h"
#include "report/SampleTime.h"
#include "text/Cut.h"

namespace korvald::report {

// What a window makes of a line: outside it, inside but left out of the
// plotted series by compression (its reading still counts in the running
// mean kinetic temperature), or plotted.
enum class WindowPlace { Outside, Compressed, Plotted };

// The OpenOffice window: from the first line of the start hour to the last of
// the end hour, and the end hour's lines wherever they stand.
class HourWindow {
 public:
  HourWindow(std::string_view startDate, std::string_view startHour, std::string_view endDate,
             std::string_view endHour);

  // Defined below: inline, as a series asks once per line.
  bool keeps(const SampleLine& sample);
  WindowPlace place(const SampleLine& sample) {
    return keeps(sample) ? WindowPlace::Plotted : WindowPlace::Outside;
  }

 private:
  std::string start_, end_;
  bool inside_ = false;
};

// The Excel window: date-times to the minute, both ends included; with
// `compress`, only lines whose reading differs from the line before them in
// the file.
class TimeWindow {
 public:
  TimeWindow(const WindowBounds& w, bool compress);

  // The time of the line last looked at, when it is also its sample time.
  const SampleTime* sampleTimeOf(const SampleLine& line) const {
    return lastTimesAgree_ && line.text().data() == lastLine_ ? &lastTime_ : nullptr;
  }

  bool keeps(const SampleLine& line) { return place(line) == WindowPlace::Plotted; }
  WindowPlace place(const SampleLine& line);  // inline, below

 private:
  SampleTime start_, end_;
  bool compress_;
  const char* lastLine_ = nullptr;
  bool lastTimesAgree_ = false;
  SampleTime lastTime_{};
  SampleTimeReader times_;
  // Nothing before the first line: its field always counts as a change.
  std::optional<std::string_view> previousField_;
};

inline bool HourWindow::keeps(const SampleLine& sample) {
  const std::string_view line = sample.text();
  if (text::beginsWith(line, start_)) inside_ = true;
  if (text::beginsWith(line, end_)) {
    inside_ = false;
    return true;
  }
  return inside_;
}

inline WindowPlace TimeWindow::place(const SampleLine& line) {
  const SampleTime time = times_.read(line.beforeHyphen());
  lastLine_ = line.text().data();
  lastTimesAgree_ = line.timesAgree();
  lastTime_ = time;
  const bool inside = start_ <= time && time <= end_;
  bool changed = true;
  if (compress_) {
    const std::string_view field = line.temperature();
    changed = field != previousField_;
    previousField_ = field;
  }
  if (!inside) return WindowPlace::Outside;
  return changed ? WindowPlace::Plotted : WindowPlace::Compressed;
}

// The sample time a window has read already for `line`, or null: the
// OpenOffice window reads no times.
inline const SampleTime* knownSampleTime(const HourWindow&, const SampleLine&) { return nullptr; }
inline const SampleTime* knownSampleTime(const TimeWindow& window, const SampleLine& line) {
  return window.sampleTimeOf(line);
}

}  // namespace korvald::report
