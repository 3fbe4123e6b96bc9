// The window's samples: corrected, with their plotted texts, and the graph
// of a protocol run in one pass over the lines.
#include "report/SampleSeries.h"

#include <cmath>
#include <exception>
#include <optional>
#include <span>
#include <utility>

#include "report/FieldMemo.h"
#include "report/MeanKinetic.h"
#include "report/ReportError.h"
#include "report/SampleLine.h"
#include "report/TableThinning.h"
#include "report/WindowSelection.h"
#include "text/Cut.h"
#include "text/FixedText.h"
#include "text/NumberText.h"

namespace korvald::report {

namespace {

std::string plainPlotText(double T, int decimals) { return text::fixedText(T, decimals, 8, '.'); }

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
        const double T = correctTemperature(t, correction_);
        checkCorrectedTemperature(line.text(), field, T);
        return mkt_ ? Reading{t, T, {}, mktTerm(*mkt_, T)}
                    : Reading{t, T, plainPlotText(T, plotDecimals_), 0};
      });
      const SampleTime time = knownTime ? *knownTime : times_.read(line.timeText());
      // Each field written once: the series is fresh memory, and writing it
      // costs more than computing it. (Braces, not emplace_back's parentheses:
      // not every compiler takes those for an aggregate yet.)
      if (!mkt_) {
        series_.push_back(WindowSample{line.text(), time, static_cast<double>(reading.t), reading.T,
                                       reading.plotText});
        return;
      }
      series_.push_back(
          WindowSample{line.text(), time, static_cast<double>(reading.t), reading.T, {}});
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

Correction readCorrection(std::string_view coefA, std::string_view coefB) {
  return {text::readNumberTextExtended(coefA), text::readNumberTextExtended(coefB)};
}

double correctTemperature(long double t, const Correction& c) {
  return static_cast<double>(c.a * t + c.b);
}

void checkCorrectedTemperature(std::string_view line, std::string_view field, long double value) {
  if (std::isfinite(static_cast<double>(value))) return;
  std::string_view time = SampleLine(line).timeText();
  while (!time.empty() && time.front() == ' ') time.remove_prefix(1);
  while (!time.empty() && time.back() == ' ') time.remove_suffix(1);
  throw ReportError("Температура отсчета " + std::string(time) +
                    " не может быть вычислена: a·t + b при t = " + text::removeBlanks(field) +
                    " вне допустимых пределов.");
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
