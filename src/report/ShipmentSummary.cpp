#include "report/ShipmentSummary.h"

#include <algorithm>
#include <cctype>
#include <exception>

#include "report/Excursions.h"
#include "report/MeanKinetic.h"
#include "report/SampleLine.h"
#include "text/NumberText.h"

namespace korvald::report {
namespace {

// The status block names the logging interval ("Интервал регистрации: 10
// мин."); an export without that line gives the step between its first two
// samples instead.
std::optional<long> intervalMinutes(const SummarySource& source) {
  static const std::string kIntervalLine = "Интервал регистрации:";
  for (const std::string& line : source.statusLines) {
    const size_t at = line.find(kIntervalLine);
    if (at == std::string::npos) continue;
    size_t i = at + kIntervalLine.size();
    while (i < line.size() && line[i] == ' ') ++i;
    long value = 0;
    size_t digits = 0;
    while (i < line.size() && std::isdigit(static_cast<unsigned char>(line[i])) && digits < 9) {
      value = value * 10 + (line[i] - '0');
      ++i;
      ++digits;
    }
    if (digits > 0) return value;
  }
  if (source.sampleLines.size() < 2) return std::nullopt;
  try {
    const SampleTime first = readSampleTime(SampleLine(source.sampleLines[0]).timeText());
    const SampleTime second = readSampleTime(SampleLine(source.sampleLines[1]).timeText());
    const long step = static_cast<long>((second - first).count());
    if (step > 0) return step;
  } catch (const text::ConversionError&) {
  }
  return std::nullopt;
}

// The interval, the bounds and the recorded excursions: what an export says
// of itself, whatever its samples hold.
void addBoundsAndExcursions(const SummarySource& source, SummaryFigures& figures) {
  figures.intervalMinutes = intervalMinutes(source);
  figures.upperBound = boundValue(source.upperBoundText);
  figures.lowerBound = boundValue(source.lowerBoundText);
  const std::vector<ExcursionInterval> intervals = joinExcursions(source.excursionLines);
  for (const ExcursionInterval& interval : intervals) {
    if (interval.kind == kUpperKind) figures.minutesAbove += interval.minutes;
    if (interval.kind == kLowerKind) figures.minutesBelow += interval.minutes;
  }
  figures.excursions = static_cast<long>(intervals.size());
}

// The figures over every sample of the window, as the graph would plot it
// with nothing left out: no compression, no thinning, the recorded
// temperatures corrected. The mean kinetic temperature needs `mkt`.
void addSampleFigures(const SummarySource& source, const ReportOptions& options,
                      const GraphForm& form, std::optional<MktAccumulator> mkt,
                      SummaryFigures& figures) {
  ReportOptions plain = options;
  plain.compress = false;
  plain.sampleStep = "1";
  plain.showMkt = false;
  const GraphSeries graph = graphSeries(source.sampleLines, plain, form);
  const std::vector<WindowSample>& series = graph.windowSeries;
  figures.samples = static_cast<long>(series.size());
  if (series.empty()) return;
  figures.firstSample = isoMinuteText(series.front().time);
  figures.lastSample = isoMinuteText(series.back().time);
  const WindowSample* lowest = &series.front();
  const WindowSample* highest = &series.front();
  long double sum = 0;
  double running = 0;
  for (const WindowSample& sample : series) {
    if (sample.T < lowest->T) lowest = &sample;
    if (sample.T > highest->T) highest = &sample;
    sum += sample.T;
    if (mkt) running = addSample(*mkt, sample.T);
  }
  figures.tMin = lowest->T;
  figures.tMinAt = isoMinuteText(lowest->time);
  figures.tMax = highest->T;
  figures.tMaxAt = isoMinuteText(highest->time);
  figures.tMean = static_cast<double>(sum / static_cast<long double>(series.size()));
  if (mkt) figures.mkt = running;
}

// Within bounds when the export records no excursion and no corrected
// reading of the window lies beyond a bound: a doctored excursion list
// cannot hide a reading the summary itself shows.
void settleVerdict(SummaryFigures& figures) {
  const bool above = figures.upperBound && figures.tMax && *figures.tMax > *figures.upperBound;
  const bool below = figures.lowerBound && figures.tMin && *figures.tMin < *figures.lowerBound;
  figures.withinBounds = figures.excursions == 0 && !above && !below;
}

}  // namespace

std::optional<double> boundValue(const std::string& text) {
  if (text.empty()) return std::nullopt;
  try {
    return text::readNumberText(text);
  } catch (const text::ConversionError&) {
    return std::nullopt;
  }
}

SummaryFigures summaryFigures(const SummarySource& source, const ReportOptions& options,
                              const GraphForm& form) {
  SummaryFigures figures;
  const MktAccumulator mkt = startMkt(options.activationEnergy);
  figures.activationEnergy = static_cast<double>(mkt.deltaH);
  addSampleFigures(source, options, form, mkt, figures);
  addBoundsAndExcursions(source, figures);
  settleVerdict(figures);
  return figures;
}

SummaryFigures partialSummaryFigures(const SummarySource& source, const ReportOptions& options,
                                     const GraphForm& form) {
  SummaryFigures figures;
  std::optional<MktAccumulator> mkt;
  try {
    mkt = startMkt(options.activationEnergy);
    figures.activationEnergy = static_cast<double>(mkt->deltaH);
  } catch (const std::exception&) {
  }
  try {
    addSampleFigures(source, options, form, mkt, figures);
  } catch (const std::exception&) {
    // A reading or a coefficient that is no number: the samples' figures stay
    // empty, the export's own figures are still filled.
    const double activationEnergy = figures.activationEnergy;
    figures = {};
    figures.activationEnergy = activationEnergy;
  }
  try {
    addBoundsAndExcursions(source, figures);
  } catch (const std::exception&) {
  }
  settleVerdict(figures);
  return figures;
}

const char* verdictKey(const SummaryFigures& figures) {
  return figures.withinBounds ? "within" : "excursion";
}

}  // namespace korvald::report
