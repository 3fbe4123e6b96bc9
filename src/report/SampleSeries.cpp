#include "report/SampleSeries.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>
#include <span>
#include <unordered_map>
#include <utility>

#include "report/FieldMemo.h"
#include "report/MeanKinetic.h"
#include "report/ReportError.h"
#include "report/SampleLine.h"
#include "text/Cut.h"
#include "text/FixedText.h"
#include "text/NumberText.h"

namespace korvald::report {

namespace {

// A corrected temperature a double cannot hold stops the run: printed, it
// would be "INF" in the graph and a number in the table.
[[noreturn]] void noCorrectedTemperature(const SampleLine& line, std::string_view field) {
  std::string_view time = line.timeText();
  while (!time.empty() && time.front() == ' ') time.remove_prefix(1);
  while (!time.empty() && time.back() == ' ') time.remove_suffix(1);
  throw ReportError("Температура отсчета " + std::string(time) +
                    " не может быть вычислена: a·t + b при t = " + text::removeBlanks(field) +
                    " вне допустимых пределов.");
}

double checkedTemperature(const SampleLine& line, std::string_view field, double T) {
  if (!std::isfinite(T)) noCorrectedTemperature(line, field);
  return T;
}

std::string correctedTableText(const SampleLine& line, std::string_view field, const Correction& c,
                               int decimals) {
  const long double value = c.a * text::readNumberTextExtended(field) + c.b;
  if (!std::isfinite(static_cast<double>(value))) noCorrectedTemperature(line, field);
  return text::fixedText(value, decimals, 8, '.');
}

// The step of the printed table. A step below 1 would never advance.
size_t tableStep(std::string_view sampleStep) {
  const long step = text::readWholeNumber(sampleStep);
  if (step < 1) throw ReportError("Поле \"Шаг в отсчетах\" - заполнено не верно!");
  return static_cast<size_t>(step);
}

std::string plainPlotText(double T, int decimals) { return text::fixedText(T, decimals, 8, '.'); }

// The OpenOffice window, line by line: from the first line of the start hour
// to the last of the end hour, and the end hour's lines wherever they stand.
class HourWindow {
 public:
  HourWindow(std::string_view startDate, std::string_view startHour, std::string_view endDate,
             std::string_view endHour)
      : start_(" " + std::string(startDate) + " " + std::string(startHour)),
        end_(" " + std::string(endDate) + " " + std::string(endHour)) {}

  bool keeps(const SampleLine& sample) {
    const std::string_view line = sample.text();
    if (text::beginsWith(line, start_)) inside_ = true;
    if (text::beginsWith(line, end_)) {
      inside_ = false;
      return true;
    }
    return inside_;
  }

 private:
  std::string start_, end_;
  bool inside_ = false;
};

// The Excel window, line by line: date-times to the minute, both ends
// included; with `compress`, only lines whose reading differs from the line
// before them in the file.
class TimeWindow {
 public:
  TimeWindow(const WindowBounds& w, bool compress)
      : start_(readSampleTime(w.startDate + " " + w.startHour + ":" + w.startMinute)),
        end_(readSampleTime(w.endDate + " " + w.endHour + ":" + w.endMinute)),
        compress_(compress) {}

  // The time of the line last looked at, when it is also its sample time.
  const SampleTime* sampleTimeOf(const SampleLine& line) const {
    return lastTimesAgree_ && line.text().data() == lastLine_ ? &lastTime_ : nullptr;
  }

  bool keeps(const SampleLine& line) {
    const SampleTime time = times_.read(line.beforeHyphen());
    lastLine_ = line.text().data();
    lastTimesAgree_ = line.timesAgree();
    lastTime_ = time;
    bool keep = start_ <= time && time <= end_;
    if (compress_) {
      const std::string_view field = line.temperature();
      keep = keep && field != previousField_;
      previousField_ = field;
    }
    return keep;
  }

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

// The OpenOffice window reads no times.
const SampleTime* knownSampleTime(const HourWindow&, const SampleLine&) { return nullptr; }
const SampleTime* knownSampleTime(const TimeWindow& window, const SampleLine& line) {
  return window.sampleTimeOf(line);
}

// Builds the window's samples one line at a time, in window order. The
// running mean kinetic texts wait for a few dozen samples and are then
// written together, so that their arithmetic overlaps.
class SeriesBuilder {
 public:
  SeriesBuilder(std::vector<WindowSample>& series, const Correction& correction, bool showMkt,
                std::string_view activationEnergy, int plotDecimals)
      : series_(series), correction_(correction), plotDecimals_(plotDecimals) {
    if (showMkt) mkt_ = startMkt(activationEnergy);
  }

  // Appends the sample of `line`; `knownTime`: its time when the caller has
  // read it already.
  void add(const SampleLine& line, const SampleTime* knownTime = nullptr) {
    try {
      const Reading& reading = readings_.get(line.temperature(), [&](std::string_view field) {
        const long double t = text::readNumberTextExtended(field);
        const double T = checkedTemperature(line, field, correctTemperature(t, correction_));
        return mkt_ ? Reading{t, T, {}, mktTerm(*mkt_, T)}
                    : Reading{t, T, plainPlotText(T, plotDecimals_), 0};
      });
      const SampleTime time = knownTime ? *knownTime : times_.read(line.timeText());
      // Each field written once: the series is fresh memory, and writing it
      // costs more than computing it.
      if (!mkt_) {
        series_.emplace_back(line.text(), time, static_cast<double>(reading.t), reading.T,
                             reading.plotText);
        return;
      }
      series_.emplace_back(line.text(), time, static_cast<double>(reading.t), reading.T,
                           std::string());
      waitingTerms_[waiting_] = reading.mktTerm;
      waitingSamples_[waiting_] = series_.size() - 1;
      if (++waiting_ == kWaiting) writeRunningTexts();
    } catch (...) {
      // The samples before this line come first, with their own errors.
      writeRunningTexts();
      throw;
    }
  }

  // Writes the running texts still waiting; once, after the last line.
  void finish() { writeRunningTexts(); }

 private:
  struct Reading {
    long double t;
    double T;
    std::string plotText;  // without the mean kinetic temperature
    double mktTerm;        // with it
  };

  void writeRunningTexts() {
    const size_t n = std::exchange(waiting_, 0);
    std::string* texts[kWaiting];
    for (size_t k = 0; k < n; ++k) texts[k] = &series_[waitingSamples_[k]].plotText;
    if (n > 0)
      addTermTexts(*mkt_, std::span<const double>(waitingTerms_, n), plotDecimals_,
                   std::span<std::string* const>(texts, n));
  }

  static constexpr size_t kWaiting = 64;
  std::vector<WindowSample>& series_;
  Correction correction_;
  int plotDecimals_;
  std::optional<MktAccumulator> mkt_;
  FieldMemo<Reading> readings_;
  SampleTimeReader times_;
  double waitingTerms_[kWaiting];
  size_t waitingSamples_[kWaiting];
  size_t waiting_ = 0;
};

}  // namespace

WindowBounds windowBounds(const ReportOptions& o) {
  return {o.windowStartDate, o.windowStartHour, o.windowStartMinute,
          o.windowEndDate,   o.windowEndHour,   o.windowEndMinute};
}

Correction readCorrection(std::string_view coefA, std::string_view coefB) {
  return {text::readNumberTextExtended(coefA), text::readNumberTextExtended(coefB)};
}

std::vector<std::string_view> selectWindowByHour(const std::vector<std::string>& sampleLines,
                                                 std::string_view windowStartDate,
                                                 std::string_view windowStartHour,
                                                 std::string_view windowEndDate,
                                                 std::string_view windowEndHour) {
  HourWindow window(windowStartDate, windowStartHour, windowEndDate, windowEndHour);
  std::vector<std::string_view> result;
  for (const std::string& line : sampleLines)
    if (window.keeps(SampleLine(line))) result.push_back(line);
  return result;
}

std::vector<std::string_view> selectWindowByTime(const std::vector<std::string>& sampleLines,
                                                 const WindowBounds& w, bool compress) {
  TimeWindow window(w, compress);
  std::vector<std::string_view> result;
  result.reserve(sampleLines.size());
  for (const std::string& line : sampleLines)
    if (window.keeps(SampleLine(line))) result.push_back(line);
  return result;
}

double correctTemperature(long double t, const Correction& c) {
  return static_cast<double>(c.a * t + c.b);
}

std::vector<WindowSample> buildSeries(const std::vector<std::string_view>& lines,
                                      const Correction& correction, bool showMkt,
                                      std::string_view activationEnergy, int plotDecimals) {
  std::vector<WindowSample> series;
  series.reserve(lines.size());
  SeriesBuilder builder(series, correction, showMkt, activationEnergy, plotDecimals);
  for (std::string_view line : lines) builder.add(SampleLine(line));
  builder.finish();
  return series;
}

std::vector<WindowSample> buildSeries(const std::vector<std::string>& lines,
                                      const Correction& correction, bool showMkt,
                                      std::string_view activationEnergy, int plotDecimals) {
  return buildSeries(std::vector<std::string_view>(lines.begin(), lines.end()), correction, showMkt,
                     activationEnergy, plotDecimals);
}

std::vector<WindowSample> thinSeries(const std::vector<WindowSample>& windowSeries,
                                     std::string_view sampleStep) {
  const size_t step = tableStep(sampleStep);
  std::vector<WindowSample> table;
  table.reserve(windowSeries.size() / step + 1);
  for (size_t i = 0; i < windowSeries.size(); i += step) table.push_back(windowSeries[i]);
  return table;
}

std::string tableTimeText(const WindowSample& sample) { return shortTableTimeText(sample.line); }

std::string tableValueText(const WindowSample& sample, const Correction& c, bool showMkt,
                           int decimals) {
  if (showMkt) return sample.plotText;
  const SampleLine line(sample.line);
  return correctedTableText(line, line.tableValue(), c, decimals);
}

std::string windowText(const ReportOptions& o) {
  return "Интервал с " + o.windowStartDate + " " + o.windowStartHour + ":" + o.windowStartMinute +
         " по " + o.windowEndDate + " " + o.windowEndHour + ":" + o.windowEndMinute;
}

size_t GraphSeries::tableSize() const {
  return windowSeries.empty() ? 0 : (windowSeries.size() - 1) / tableStep + 1;
}

TableRow GraphSeries::tableRow(size_t row) const {
  const WindowSample& sample = windowSeries[row * tableStep];
  if (showMkt) return {shortTableTimeText(sample.line), sample.plotText};
  const SampleLine line(sample.line);
  const std::string& valueText = valueTexts_.get(line.tableValue(), [&](std::string_view field) {
    return correctedTableText(line, field, correction, tableDecimals);
  });
  return {shortTableTimeText(sample.line), valueText};
}

GraphSeries graphSeries(const std::vector<std::string>& sampleLines, const ReportOptions& options,
                        const GraphForm& form) {
  // Selected and built in one pass: the window's lines need no list of their
  // own. Errors still come in the order of the separate steps: every line's
  // date-time (the window), then the correction, the activation energy and
  // the readings in order (the build), then the table step. So an error of
  // the build is held until the window has read its last line.
  auto selectAndBuild = [&](auto window) {
    GraphSeries graph;
    graph.showMkt = options.showMkt;
    graph.tableDecimals = form.tableDecimals;
    // Room for every line: pages the window does not fill are never touched.
    graph.windowSeries.reserve(sampleLines.size());
    std::exception_ptr buildError;
    std::optional<SeriesBuilder> builder;
    try {
      graph.correction = readCorrection(options.coefA, options.coefB);
      builder.emplace(graph.windowSeries, graph.correction, options.showMkt,
                      options.activationEnergy, form.plotDecimals);
    } catch (...) {
      buildError = std::current_exception();
    }
    for (const std::string& text : sampleLines) {
      const SampleLine line(text);
      if (!window.keeps(line) || buildError) continue;
      try {
        builder->add(line, knownSampleTime(window, line));
      } catch (...) {
        buildError = std::current_exception();
      }
    }
    if (buildError) std::rethrow_exception(buildError);
    builder->finish();
    graph.tableStep = tableStep(options.sampleStep);
    return graph;
  };
  if (form.rule == WindowRule::ByHour)
    return selectAndBuild(HourWindow(options.windowStartDate, options.windowStartHour,
                                     options.windowEndDate, options.windowEndHour));
  return selectAndBuild(TimeWindow(windowBounds(options), options.compress));
}

}  // namespace korvald::report
