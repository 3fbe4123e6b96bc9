#include "protocol/ProtocolContent.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "report/SampleLine.h"
#include "report/SampleTime.h"
#include "text/Cut.h"
#include "text/FixedText.h"
#include "text/NumberText.h"

namespace korvald::protocol {

namespace {

// The headings of the export's blocks, as a block may end with the next one's.
constexpr std::string_view kBlockHeadings[] = {"Выходы за пределы", "Ярлык",
                                               "Гистограмма температуры", "Значения температуры"};

// A line that opens a block rather than belongs to one: any line ending in a
// colon, or a known heading without it.
bool isHeadingLine(std::string_view line) {
  const size_t first = line.find_first_not_of(" \t\r");
  const size_t last = line.find_last_not_of(" \t\r");
  if (first == std::string_view::npos) return false;
  if (line[last] == ':') return true;
  const std::string_view text = line.substr(first, last - first + 1);
  for (std::string_view heading : kBlockHeadings)
    if (text == heading) return true;
  return false;
}

}  // namespace

std::vector<std::string> printedBlockLines(const std::vector<std::string>& lines) {
  auto end = lines.end();
  if (end != lines.begin() && isHeadingLine(*(end - 1))) --end;
  return {lines.begin(), end};
}

std::string labelHeading(const std::vector<std::string>& printedLabel) {
  return printedLabel.empty() ? "Ярлык: нет" : "Ярлык";
}

namespace {

// "Не показаны интервалы короче 45 мин.: 2, всего 55 мин."
LeftOutIntervals leftOut(const std::vector<report::ExcursionInterval>& intervals,
                         const std::string& lead, auto leavesOut) {
  LeftOutIntervals result;
  for (const report::ExcursionInterval& interval : intervals) {
    if (!leavesOut(interval)) continue;
    ++result.intervals;
    result.minutes += interval.minutes;
  }
  if (result.intervals > 0)
    result.text = lead + ": " + std::to_string(result.intervals) + ", всего " +
                  std::to_string(result.minutes) + " мин.";
  return result;
}

// A line that cannot be read stops the run; the message says which section
// and which line of the export, so the reader can find it. `readings` reads
// one line as the section does; the first line whose reading fails with the
// run's message is the one named. An error of an option, which no line gives,
// passes unchanged.
template <typename Compute, typename ReadLine>
auto namingTheLine(const char* section, const std::vector<std::string>& lines,
                   const std::vector<long>& lineNumbers, Compute compute, ReadLine readings) {
  try {
    return compute();
  } catch (const text::ConversionError& e) {
    const std::string message = e.what();
    for (size_t i = 0; i < lines.size(); ++i) {
      try {
        readings(lines[i]);
      } catch (const text::ConversionError& line) {
        if (line.what() != message) continue;
        const std::string where = lineNumbers.size() == lines.size()
                                      ? ", строка " + std::to_string(lineNumbers[i]) + " выгрузки"
                                      : "";
        throw text::ConversionError(section + where + ": " + message);
      }
    }
    throw;
  }
}

constexpr std::string_view kRegistrationStart = "Начало регистрации:";

std::optional<report::SampleTime> timeOf(std::string_view text) {
  try {
    return report::readSampleTime(text);
  } catch (const text::ConversionError&) {
    return std::nullopt;
  }
}

}  // namespace

PeriodsContent periodsContent(const LoggerExport& loaded) {
  PeriodsContent periods;
  // The export lists its readings in time order.
  std::optional<report::SampleTime> firstReading, lastReading;
  if (!loaded.sampleLines.empty()) {
    firstReading = timeOf(report::SampleLine(loaded.sampleLines.front()).timeText());
    lastReading = timeOf(report::SampleLine(loaded.sampleLines.back()).timeText());
  }
  if (!firstReading || !lastReading) firstReading = lastReading = std::nullopt;
  // The mission: from its registration start, or its first excursion, when
  // those lie before the first reading; to the last reading or excursion.
  std::optional<report::SampleTime> missionStart, missionEnd;
  auto widen = [&](std::optional<report::SampleTime> time) {
    if (!time) return;
    if (!missionStart || *time < *missionStart) missionStart = time;
    if (!missionEnd || *time > *missionEnd) missionEnd = time;
  };
  for (const std::string& line : loaded.statusLines)
    if (text::beginsWith(line, kRegistrationStart))
      widen(timeOf(text::cut(line, text::length(kRegistrationStart) + 1, 17)));
  for (const std::string& line : loaded.excursionLines) {
    widen(timeOf(text::cut(line, 15, 16)));
    widen(timeOf(text::cut(line, 39, 16)));
  }
  if (firstReading) {
    periods.readings = {report::dottedMinuteText(*firstReading),
                        report::dottedMinuteText(*lastReading)};
    if (missionStart) {
      widen(firstReading);
      widen(lastReading);
    }
  }
  if (missionStart)
    periods.mission = {report::dottedMinuteText(*missionStart),
                       report::dottedMinuteText(*missionEnd)};
  if (periods.mission && periods.readings && *periods.mission != *periods.readings) {
    periods.missionText =
        "Период: вся миссия, " + (*periods.mission)[0] + " – " + (*periods.mission)[1];
    periods.readingsText =
        "Период: показания в памяти, " + (*periods.readings)[0] + " – " + (*periods.readings)[1];
  }
  return periods;
}

std::vector<std::string> ExcursionContent::totalsNotes() const {
  std::vector<std::string> notes;
  for (const LeftOutIntervals* part : {&hidden, &upperListOff, &lowerListOff})
    if (part->text) notes.push_back(*part->text);
  return notes;
}

ExcursionContent excursionContent(const LoggerExport& loaded, const ReportOptions& options) {
  ExcursionContent content;
  const std::vector<report::ExcursionInterval> recorded = namingTheLine(
      "Выходы за пределы", loaded.excursionLines, loaded.excursionLineNumbers,
      [&] { return report::joinExcursions(loaded.excursionLines); },
      [](const std::string& line) { report::durationMinutes(line); });
  content.intervals = report::filterExcursions(recorded, options.minExcursionMinutes);
  content.rowTexts.reserve(content.intervals.size());
  for (report::ExcursionInterval& interval : content.intervals) {
    content.rowTexts.push_back(report::intervalRowTexts(interval));
    // The chart's dates as the protocol writes dates, whatever the export did.
    std::replace(interval.startText.begin(), interval.startText.end(), '/', '.');
    std::replace(interval.endText.begin(), interval.endText.end(), '/', '.');
  }
  content.totals = report::excursionTotals(recorded);
  const long minimum = text::readWholeNumber(options.minExcursionMinutes);
  auto listShown = [&](const report::ExcursionInterval& interval) {
    return (options.excursionsUpper && interval.kind == report::kUpperKind) ||
           (options.excursionsLower && interval.kind == report::kLowerKind);
  };
  content.hidden =
      leftOut(recorded, "Не показаны интервалы короче " + options.minExcursionMinutes + " мин.",
              [&](const report::ExcursionInterval& interval) {
                return listShown(interval) && interval.minutes < minimum;
              });
  content.upperListOff =
      leftOut(recorded, "Интервалы за верхней границей в протокол не выведены",
              [&](const report::ExcursionInterval& interval) {
                return !options.excursionsUpper && interval.kind == report::kUpperKind;
              });
  content.lowerListOff =
      leftOut(recorded, "Интервалы за нижней границей в протокол не выведены",
              [&](const report::ExcursionInterval& interval) {
                return !options.excursionsLower && interval.kind == report::kLowerKind;
              });
  const bool noneShown = !options.showExcursions || content.intervals.empty();
  content.periodText = periodsContent(loaded).missionText;
  content.summaryLines = report::noExcursionTexts(options, printedNumberText(loaded.upperBoundText),
                                                  printedNumberText(loaded.lowerBoundText),
                                                  noneShown && !loaded.excursionLines.empty());
  return content;
}

HistogramContent histogramContent(const LoggerExport& loaded, const ReportOptions& options) {
  HistogramContent content;
  content.selection = namingTheLine(
      "Гистограмма", loaded.histogramRows, loaded.histogramLineNumbers,
      [&] { return report::histogramBins(loaded.histogramRows, options); },
      [](const std::string& line) {
        report::binMinutesForFilter(line);
        report::histogramTotal({line});
        report::binShare(report::binTexts(line).timeText, 1);
      });
  for (report::HistogramBin& bin : content.selection.bins) {
    bin.lowText = printedNumberText(bin.lowText);
    bin.highText = printedNumberText(bin.highText);
  }
  ReportOptions printedRange = options;
  printedRange.rangeFrom = printedNumberText(options.rangeFrom);
  printedRange.rangeTo = printedNumberText(options.rangeTo);
  content.rangeText = report::rangeText(printedRange);
  content.skipText = report::skipText(options);
  content.skippedText = report::skippedText(content.selection.skipped);
  content.periodText = periodsContent(loaded).missionText;
  return content;
}

int temperatureDecimals(const LoggerExport& loaded) {
  // The ranges of the 0,125 °C models; every other known range reads to 0,5 °C.
  constexpr const char* kFineRanges[] = {"(-5°С - +26°С)", "(+15°С - +46°С)"};
  if (loaded.deviceRange.empty()) return 3;
  for (const char* range : kFineRanges)
    if (loaded.deviceRange == range) return 3;
  return 1;
}

std::string printedNumber(double value, int decimals) {
  return text::fixedText(value, decimals, 8, ',');
}

std::string localDecimalFormat(int decimals) {
  return decimals > 0 ? "0," + std::string(static_cast<size_t>(decimals), '0') : "0";
}

std::string printedWindowText(const ReportOptions& options) {
  std::string text = report::windowText(options);
  std::replace(text.begin(), text.end(), '/', '.');
  return text;
}

std::string printedNumberText(std::string text) {
  std::replace(text.begin(), text.end(), '.', ',');
  return text;
}

std::string binName(const report::HistogramBin& bin) {
  return bin.lowText + "…" + bin.highText + " °C";
}

std::string pieLabel(const report::HistogramBin& bin, bool withShare) {
  if (!withShare) return binName(bin);
  return binName(bin) + " — " + printedNumber(bin.share, 2) + " %";
}

PrintedRow GraphContent::printedRow(size_t row) const {
  const report::WindowSample& sample = series.windowSeries[row * series.tableStep];
  // The mean kinetic temperature is read back from its plotted text, which
  // holds more decimals than the table prints; a reading is printed from its
  // corrected value, all of its digits counted.
  const double value = series.showMkt ? text::readNumberText(sample.plotText) : sample.T;
  return {report::tableTimeText(sample), printedNumber(value, valueDecimals)};
}

GraphContent graphContent(const LoggerExport& loaded, const ReportOptions& options,
                          const report::GraphForm& form) {
  report::GraphForm printed = form;
  // The table's mean kinetic temperature is rounded from the plotted value:
  // plotted to three decimals, it would be rounded twice.
  if (options.showMkt) printed.plotDecimals = std::max(form.plotDecimals, 12);
  return {.windowText = printedWindowText(options),
          .series = report::graphSeries(loaded.sampleLines, options, printed),
          .periodText = periodsContent(loaded).readingsText,
          .valueDecimals = options.showMkt ? kMktDecimals : temperatureDecimals(loaded)};
}

ProtocolContent protocolContent(const LoggerExport& loaded, const ReportOptions& options,
                                const report::GraphForm& form) {
  ProtocolContent content;
  content.excursions = excursionContent(loaded, options);
  if (options.showHistogram) content.histogram = histogramContent(loaded, options);
  if (options.showGraph) content.graph = graphContent(loaded, options, form);
  // Last, though page 1 prints it: a line the sections name where it stands
  // in the export gives their message rather than the conclusion's.
  content.conclusion = conclusionContent(loaded, options, form);
  return content;
}

}  // namespace korvald::protocol
