#include "report/SampleSeries.h"

#include <algorithm>
#include <optional>

#include "report/MeanKinetic.h"
#include "report/ReportError.h"
#include "text/Cut.h"
#include "text/FixedText.h"
#include "text/NumberText.h"

namespace korvald::report {

using text::cut;

namespace {

// Positions of a sample line (from 1).
constexpr long kTemperatureFrom = 20;
constexpr long kTemperatureLength = 8;
constexpr long kTimeFrom = 2;
constexpr long kTimeLength = 17;
constexpr long kTableTimeLength = 16;
constexpr long kTableValueLength = 6;

std::string temperatureField(std::string_view line) {
  return cut(line, kTemperatureFrom, kTemperatureLength);
}

// The date-time before the line's first "-" (the whole line's text up to a
// byte, so no copy is needed).
SampleTime lineTime(std::string_view line) {
  const size_t hyphen = line.find('-');
  return readSampleTime(hyphen == std::string_view::npos ? std::string_view{}
                                                         : line.substr(0, hyphen));
}

// The step of the printed table. A step below 1 would never advance.
size_t tableStep(std::string_view sampleStep) {
  const long step = text::readWholeNumber(sampleStep);
  if (step < 1) throw ReportError("Поле \"Шаг в отсчетах\" - заполнено не верно!");
  return static_cast<size_t>(step);
}

std::string plainPlotText(double T, int decimals) { return text::fixedText(T, decimals, 8, '.'); }

}  // namespace

WindowBounds windowBounds(const ReportOptions& o) {
  return {o.windowStartDate, o.windowStartHour, o.windowStartMinute,
          o.windowEndDate,   o.windowEndHour,   o.windowEndMinute};
}

Correction readCorrection(std::string_view coefA, std::string_view coefB) {
  return {text::readNumberTextExtended(coefA), text::readNumberTextExtended(coefB)};
}

std::vector<std::string> selectWindowByHour(const std::vector<std::string>& sampleLines,
                                            std::string_view windowStartDate,
                                            std::string_view windowStartHour,
                                            std::string_view windowEndDate,
                                            std::string_view windowEndHour) {
  const std::string start = " " + std::string(windowStartDate) + " " + std::string(windowStartHour);
  const std::string end = " " + std::string(windowEndDate) + " " + std::string(windowEndHour);
  std::vector<std::string> result;
  bool inside = false;
  for (const std::string& line : sampleLines) {
    if (text::beginsWith(line, start)) inside = true;
    if (text::beginsWith(line, end)) {
      inside = false;
      result.push_back(line);
    } else if (inside) {
      result.push_back(line);
    }
  }
  return result;
}

std::vector<std::string> selectWindowByTime(const std::vector<std::string>& sampleLines,
                                            const WindowBounds& w, bool compress) {
  const SampleTime start = readSampleTime(w.startDate + " " + w.startHour + ":" + w.startMinute);
  const SampleTime end = readSampleTime(w.endDate + " " + w.endHour + ":" + w.endMinute);
  std::vector<std::string> result;
  // Nothing before the first line: its field always counts as a change.
  std::optional<std::string> previousField;
  for (const std::string& line : sampleLines) {
    const SampleTime time = lineTime(line);
    bool keep = start <= time && time <= end;
    if (compress) {
      std::string field = temperatureField(line);
      keep = keep && field != previousField;
      previousField = std::move(field);
    }
    if (keep) result.push_back(line);
  }
  return result;
}

double correctTemperature(long double t, const Correction& c) {
  return static_cast<double>(c.a * t + c.b);
}

std::vector<WindowSample> buildSeries(const std::vector<std::string>& lines,
                                      const Correction& correction, bool showMkt,
                                      std::string_view activationEnergy, int plotDecimals) {
  std::optional<MktAccumulator> mkt;
  if (showMkt) mkt = startMkt(activationEnergy);
  std::vector<WindowSample> series;
  series.reserve(lines.size());
  for (const std::string& line : lines) {
    WindowSample sample;
    const long double t = text::readNumberTextExtended(temperatureField(line));
    sample.t = static_cast<double>(t);
    sample.T = correctTemperature(t, correction);
    sample.time = readSampleTime(cut(line, kTimeFrom, kTimeLength));
    sample.plotText = mkt ? mktText(addSample(*mkt, sample.T), plotDecimals)
                          : plainPlotText(sample.T, plotDecimals);
    sample.line = line;
    series.push_back(std::move(sample));
  }
  return series;
}

std::vector<WindowSample> thinSeries(const std::vector<WindowSample>& windowSeries,
                                     std::string_view sampleStep) {
  const size_t step = tableStep(sampleStep);
  std::vector<WindowSample> table;
  table.reserve(windowSeries.size() / step + 1);
  for (size_t i = 0; i < windowSeries.size(); i += step) table.push_back(windowSeries[i]);
  return table;
}

std::string tableTimeText(const WindowSample& sample) {
  const std::string full = cut(sample.line, kTimeFrom, kTableTimeLength);
  std::string shortened = cut(full, 1, 6) + cut(full, 9, 8);
  std::replace(shortened.begin(), shortened.end(), '/', '.');
  return shortened;
}

std::string tableValueText(const WindowSample& sample, const Correction& c, bool showMkt,
                           int decimals) {
  if (showMkt) return sample.plotText;
  const std::string field =
      cut(sample.line, text::position(sample.line, "-") + 1, kTableValueLength);
  const long double value = c.a * text::readNumberTextExtended(field) + c.b;
  return text::fixedText(value, decimals, 8, '.');
}

std::string windowText(const ReportOptions& o) {
  return "Интервал с " + o.windowStartDate + " " + o.windowStartHour + ":" + o.windowStartMinute +
         " по " + o.windowEndDate + " " + o.windowEndHour + ":" + o.windowEndMinute;
}

GraphSeries graphSeries(const std::vector<std::string>& sampleLines, const ReportOptions& options,
                        const GraphForm& form) {
  const std::vector<std::string> lines =
      form.rule == WindowRule::ByHour
          ? selectWindowByHour(sampleLines, options.windowStartDate, options.windowStartHour,
                               options.windowEndDate, options.windowEndHour)
          : selectWindowByTime(sampleLines, windowBounds(options), options.compress);
  const Correction correction = readCorrection(options.coefA, options.coefB);
  GraphSeries graph;
  graph.windowSeries =
      buildSeries(lines, correction, options.showMkt, options.activationEnergy, form.plotDecimals);
  // Thinned in place: the table needs texts, not copies of the samples.
  const size_t step = tableStep(options.sampleStep);
  const auto& series = graph.windowSeries;
  graph.table.reserve(series.size() / step + 1);
  for (size_t i = 0; i < series.size(); i += step)
    graph.table.push_back(
        {tableTimeText(series[i]),
         tableValueText(series[i], correction, options.showMkt, form.tableDecimals)});
  return graph;
}

}  // namespace korvald::report
