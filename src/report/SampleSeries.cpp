#include "report/SampleSeries.h"

#include <algorithm>
#include <optional>
#include <unordered_map>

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

// The same text as cut(), without a copy where the line is one byte per
// character up to the end of the cut, as sample lines are. `holder` keeps the
// exact cut of any other line.
std::string_view column(std::string_view line, long from, long count, std::string& holder) {
  const std::string_view head = line.substr(0, std::min(line.size(), size_t(from - 1 + count)));
  const bool oneBytePerCharacter = std::all_of(
      head.begin(), head.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  if (oneBytePerCharacter)
    return head.size() > size_t(from - 1) ? head.substr(size_t(from - 1)) : std::string_view{};
  holder = cut(line, from, count);
  return holder;
}

std::string temperatureField(std::string_view line) {
  return cut(line, kTemperatureFrom, kTemperatureLength);
}

// The date-time before the line's first "-". The bytes before a hyphen are
// exactly the characters before it, so a view serves.
SampleTime lineTime(std::string_view line) {
  const size_t hyphen = line.find('-');
  return readSampleTime(hyphen == std::string_view::npos ? std::string_view{}
                                                         : line.substr(0, hyphen));
}

// The 6 characters after the line's first "-".
std::string tableValueField(const WindowSample& sample) {
  return cut(sample.line, text::position(sample.line, "-") + 1, kTableValueLength);
}

std::string correctedTableText(std::string_view field, const Correction& c, int decimals) {
  const long double value = c.a * text::readNumberTextExtended(field) + c.b;
  return text::fixedText(value, decimals, 8, '.');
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

std::vector<WindowSample> buildSeries(std::vector<std::string> lines, const Correction& correction,
                                      bool showMkt, std::string_view activationEnergy,
                                      int plotDecimals) {
  std::optional<MktAccumulator> mkt;
  if (showMkt) mkt = startMkt(activationEnergy);
  // A logger resolves a few hundred distinct readings at most: each field text
  // is read and formatted once, whatever the number of samples.
  struct Reading {
    long double t;
    double T;
    std::string plotText;
  };
  std::unordered_map<std::string, Reading> readings;
  std::vector<WindowSample> series;
  series.reserve(lines.size());
  std::string holder;
  for (std::string& line : lines) {
    std::string field = temperatureField(line);
    auto known = readings.find(field);
    if (known == readings.end()) {
      const long double t = text::readNumberTextExtended(field);
      const double T = correctTemperature(t, correction);
      known = readings
                  .emplace(std::move(field),
                           Reading{t, T, mkt ? std::string{} : plainPlotText(T, plotDecimals)})
                  .first;
    }
    const Reading& reading = known->second;
    WindowSample sample;
    sample.t = static_cast<double>(reading.t);
    sample.T = reading.T;
    sample.time = readSampleTime(column(line, kTimeFrom, kTimeLength, holder));
    sample.plotText = mkt ? mktText(addSample(*mkt, sample.T), plotDecimals) : reading.plotText;
    sample.line = std::move(line);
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
  std::string holder;
  const std::string_view full = column(sample.line, kTimeFrom, kTableTimeLength, holder);
  std::string shortened = cut(full, 1, 6) + cut(full, 9, 8);
  std::replace(shortened.begin(), shortened.end(), '/', '.');
  return shortened;
}

std::string tableValueText(const WindowSample& sample, const Correction& c, bool showMkt,
                           int decimals) {
  if (showMkt) return sample.plotText;
  return correctedTableText(tableValueField(sample), c, decimals);
}

std::string windowText(const ReportOptions& o) {
  return "Интервал с " + o.windowStartDate + " " + o.windowStartHour + ":" + o.windowStartMinute +
         " по " + o.windowEndDate + " " + o.windowEndHour + ":" + o.windowEndMinute;
}

GraphSeries graphSeries(const std::vector<std::string>& sampleLines, const ReportOptions& options,
                        const GraphForm& form) {
  std::vector<std::string> lines =
      form.rule == WindowRule::ByHour
          ? selectWindowByHour(sampleLines, options.windowStartDate, options.windowStartHour,
                               options.windowEndDate, options.windowEndHour)
          : selectWindowByTime(sampleLines, windowBounds(options), options.compress);
  const Correction correction = readCorrection(options.coefA, options.coefB);
  GraphSeries graph;
  graph.windowSeries = buildSeries(std::move(lines), correction, options.showMkt,
                                   options.activationEnergy, form.plotDecimals);
  // Thinned in place: the table needs texts, not copies of the samples. As in
  // the series, each distinct reading is formatted once.
  const size_t step = tableStep(options.sampleStep);
  const auto& series = graph.windowSeries;
  std::unordered_map<std::string, std::string> valueTexts;
  graph.table.reserve(series.size() / step + 1);
  for (size_t i = 0; i < series.size(); i += step) {
    std::string valueText;
    if (options.showMkt) {
      valueText = series[i].plotText;
    } else {
      std::string field = tableValueField(series[i]);
      auto known = valueTexts.find(field);
      if (known == valueTexts.end()) {
        std::string text = correctedTableText(field, correction, form.tableDecimals);
        known = valueTexts.emplace(std::move(field), std::move(text)).first;
      }
      valueText = known->second;
    }
    graph.table.push_back({tableTimeText(series[i]), std::move(valueText)});
  }
  return graph;
}

}  // namespace korvald::report
