// The window's samples: corrected, with their plotted texts, and the graph
// of a protocol run in one pass over the lines.
#include "report/SampleSeries.h"

#include <cmath>
#include <exception>
#include <optional>

#include "report/OptionError.h"
#include "report/ReportError.h"
#include "report/SampleLine.h"
#include "report/SeriesBuilder.h"
#include "report/TableThinning.h"
#include "report/WindowSelection.h"
#include "text/Cut.h"
#include "text/NumberText.h"

namespace korvald::report {

Correction readCorrection(std::string_view coefA, std::string_view coefB) {
  return {readOption(ReportOption::CoefA, [&] { return text::readNumberTextExtended(coefA); }),
          readOption(ReportOption::CoefB, [&] { return text::readNumberTextExtended(coefB); })};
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
    // The window's last line when compression left it out: it is plotted
    // after all, so that the graph ends at the last reading.
    const std::string* compressedLast = nullptr;
    for (const std::string& text : sampleLines) {
      const SampleLine line(text);
      const WindowPlace place = window.place(line);
      if (place == WindowPlace::Outside || buildError) continue;
      compressedLast = place == WindowPlace::Compressed ? &text : nullptr;
      // A compressed reading counts in the running mean kinetic temperature.
      if (place == WindowPlace::Compressed && !options.showMkt) continue;
      try {
        builder->add(line, knownSampleTime(window, line), place == WindowPlace::Plotted);
      } catch (...) {
        buildError = std::current_exception();
      }
    }
    if (buildError) std::rethrow_exception(buildError);
    if (compressedLast) builder->plotLastAdded(SampleLine(*compressedLast));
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
