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

std::string_view temperatureField(std::string_view line) {
  return text::cutView(line, kTemperatureFrom, kTemperatureLength);
}

// The date-time before the line's first "-". The bytes before a hyphen are
// exactly the characters before it, so a view serves.
SampleTime lineTime(std::string_view line) {
  const size_t hyphen = line.find('-');
  return readSampleTime(hyphen == std::string_view::npos ? std::string_view{}
                                                         : line.substr(0, hyphen));
}

// The 6 characters after the line's first "-" (from the first character when
// there is none). The hyphen is one byte, so the characters after it start
// right after its byte.
std::string_view tableValueField(std::string_view line) {
  const size_t hyphen = line.find('-');
  return text::cutView(hyphen == std::string_view::npos ? line : line.substr(hyphen + 1), 1,
                       kTableValueLength);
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

// Texts that depend only on a field's text, made once per distinct field: a
// logger resolves a few hundred distinct readings at most, and consecutive
// samples mostly repeat the reading before them. The keys view the lines.
template <typename Value>
class FieldMemo {
 public:
  template <typename Make>
  const Value& get(std::string_view field, Make make) {
    if (last_ != nullptr && field == lastField_) return *last_;
    auto known = values_.find(field);
    if (known == values_.end()) known = values_.emplace(field, make(field)).first;
    lastField_ = field;
    last_ = &known->second;
    return *last_;
  }

 private:
  std::unordered_map<std::string_view, Value> values_;
  std::string_view lastField_;
  const Value* last_ = nullptr;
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
  const std::string start = " " + std::string(windowStartDate) + " " + std::string(windowStartHour);
  const std::string end = " " + std::string(windowEndDate) + " " + std::string(windowEndHour);
  std::vector<std::string_view> result;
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

std::vector<std::string_view> selectWindowByTime(const std::vector<std::string>& sampleLines,
                                                 const WindowBounds& w, bool compress) {
  const SampleTime start = readSampleTime(w.startDate + " " + w.startHour + ":" + w.startMinute);
  const SampleTime end = readSampleTime(w.endDate + " " + w.endHour + ":" + w.endMinute);
  std::vector<std::string_view> result;
  result.reserve(sampleLines.size());
  // Nothing before the first line: its field always counts as a change.
  std::optional<std::string_view> previousField;
  for (const std::string& line : sampleLines) {
    const SampleTime time = lineTime(line);
    bool keep = start <= time && time <= end;
    if (compress) {
      const std::string_view field = temperatureField(line);
      keep = keep && field != previousField;
      previousField = field;
    }
    if (keep) result.push_back(line);
  }
  return result;
}

double correctTemperature(long double t, const Correction& c) {
  return static_cast<double>(c.a * t + c.b);
}

std::vector<WindowSample> buildSeries(const std::vector<std::string_view>& lines,
                                      const Correction& correction, bool showMkt,
                                      std::string_view activationEnergy, int plotDecimals) {
  std::optional<MktAccumulator> mkt;
  if (showMkt) mkt = startMkt(activationEnergy);
  struct Reading {
    long double t;
    double T;
    std::string plotText;  // without the mean kinetic temperature
    double mktTerm;        // with it
  };
  FieldMemo<Reading> readings;
  std::vector<WindowSample> series(lines.size());
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    const Reading& reading = readings.get(temperatureField(line), [&](std::string_view field) {
      const long double t = text::readNumberTextExtended(field);
      const double T = correctTemperature(t, correction);
      return mkt ? Reading{t, T, {}, mktTerm(*mkt, T)}
                 : Reading{t, T, plainPlotText(T, plotDecimals), 0};
    });
    WindowSample& sample = series[i];
    sample.line = line;
    sample.t = static_cast<double>(reading.t);
    sample.T = reading.T;
    sample.time = readSampleTime(text::cutView(line, kTimeFrom, kTimeLength));
    sample.plotText =
        mkt ? mktText(addTerm(*mkt, reading.mktTerm), plotDecimals) : reading.plotText;
  }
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

std::string tableTimeText(const WindowSample& sample) {
  return shortDateTimeText(text::cutView(sample.line, kTimeFrom, kTableTimeLength));
}

std::string tableValueText(const WindowSample& sample, const Correction& c, bool showMkt,
                           int decimals) {
  if (showMkt) return sample.plotText;
  return correctedTableText(tableValueField(sample.line), c, decimals);
}

std::string windowText(const ReportOptions& o) {
  return "Интервал с " + o.windowStartDate + " " + o.windowStartHour + ":" + o.windowStartMinute +
         " по " + o.windowEndDate + " " + o.windowEndHour + ":" + o.windowEndMinute;
}

GraphSeries graphSeries(const std::vector<std::string>& sampleLines, const ReportOptions& options,
                        const GraphForm& form) {
  const std::vector<std::string_view> lines =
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
  FieldMemo<std::string> valueTexts;
  graph.table.reserve(series.size() / step + 1);
  for (size_t i = 0; i < series.size(); i += step) {
    const std::string& valueText =
        options.showMkt ? series[i].plotText
                        : valueTexts.get(tableValueField(series[i].line), [&](std::string_view f) {
                            return correctedTableText(f, correction, form.tableDecimals);
                          });
    graph.table.push_back({tableTimeText(series[i]), valueText});
  }
  return graph;
}

}  // namespace korvald::report
