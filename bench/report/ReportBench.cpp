// How much the report computations add to reading an export: a synthetic
// export of 100,000 samples is read and decoded (the floor), then read, parsed
// and put through every computation a protocol run makes (excursions,
// histogram with shares, the graph window with the running mean kinetic
// temperature and a table of every sample). Prints the best CPU time of
// several runs and the ratio; the target is a ratio of at most 2.
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "export/ExportReader.h"
#include "report/Excursions.h"
#include "report/Histogram.h"
#include "report/SampleSeries.h"
#include "support/BestTime.h"
#include "text/Cp1251.h"

namespace {

using namespace korvald;

// One hundred thousand samples ten minutes apart cover 1,000,000 minutes, about 694 days, which
// the 28-day months of clockText place in 2027 to 2029.
constexpr int kSamples = 100000;
// Each of the four interleaved runs in main is taken this many times, and each breakdown
// measurement runs this many times back to back.
constexpr int kRepetitions = 16;

// The clock text of a sample, e.g. 1,000,000 minutes gives day 694 and minute 640, so month 694 /
// 28 % 12 + 1 = 1, year 2027 + 694 / 336 = 2029, day 694 % 28 + 1 = 23, time 10:40.
std::string clockText(long minutesSinceStart) {
  // 10-minute samples from 01.01.2027 00:00; months of 28 days keep it simple.
  const long day = minutesSinceStart / 1440, minute = minutesSinceStart % 1440;
  const long month = day / 28 % 12 + 1, year = 2027 + day / (28 * 12);
  char buf[40];
  std::snprintf(buf, sizeof buf, "%02ld.%02ld.%04ld %02ld:%02ld", day % 28 + 1, month, year,
                minute / 60, minute % 60);
  return buf;
}

// Builds the export as text lines in the order its reader takes them: header, excursion list,
// histogram, then one line per sample.
std::vector<std::string> syntheticExport() {
  // The limits these header lines give, 8 and 2, are the ones the excursion scan below tests each
  // reading against.
  std::vector<std::string> lines{"Устройство - 5C000000A1B2C321  DS1921G-F5: синтетическая миссия",
                                 "Верхняя температурная граница: 8°C",
                                 "Нижняя температурная граница: 2°C",
                                 "Коэффициенты: Мультипликативный: 1,0; Аддитивный: 0,0.",
                                 "Данные считаны: 01.01.2030 00:00:00",
                                 "Выходы за пределы:"};
  std::vector<double> readings;
  for (int i = 0; i < kSamples; ++i) {
    // A sine between 1 and 9 with a period of about 609 samples, so its peaks and troughs cross
    // both limits again and again.
    double t = 5.0 + 4.0 * std::sin(i / 97.0);
    // Rounded to halves, e.g. 8.3 becomes round(16.6) / 2 = 8.5.
    readings.push_back(std::round(t * 2) / 2);
  }
  // The index moves on by one for a reading within the limits, or jumps past a whole run outside
  // them.
  for (int i = 0; i < kSamples;) {
    const bool high = readings[i] > 8, low = readings[i] < 2;
    if (!high && !low) {
      ++i;
      continue;
    }
    int j = i;
    while (j < kSamples && (high ? readings[j] > 8 : readings[j] < 2)) ++j;
    // E.g. a run of 7 samples lasts 70 minutes and prints as 00, 01 and 10.
    const long minutes = (j - i) * 10L;
    char duration[64];
    std::snprintf(duration, sizeof duration, "%02ld сут. %02ld ч. %02ld мин.", minutes / 1440,
                  minutes % 1440 / 60, minutes % 60);
    // The run is given from its first sample to the first sample back within the limits.
    std::string line = std::string("   ") + (high ? "Верх" : "Нижн") + "   с   " +
                       clockText(i * 10L) + "   по   " + clockText(j * 10L);
    // line.size() counts bytes, and the Cyrillic letters of the three words take 7 bytes more in
    // UTF-8 than they have letters (4, 1 and 2), so the line is padded to 77 letters before the
    // duration; the line holds 54 letters, leaving 23 spaces.
    line.append(77 - (line.size() - 7), ' ');
    lines.push_back(line + duration);
    i = j;
  }
  lines.push_back("Гистограмма температуры:");
  // 63 bins 2 degrees wide from -40, the last one covering 84 to 86; each bin scans every reading,
  // which costs only while the input is built, not while it is timed.
  for (int b = 0; b < 63; ++b) {
    const double lowEdge = -40 + 2 * b;
    long count = 0;
    for (double r : readings) count += r >= lowEdge && r < lowEdge + 2;
    const long minutes = count * 10;
    char row[160];
    std::snprintf(row, sizeof row, "%9.3f°C -%9.3f°C  %7ld %05ld сут.%02ld ч.%02ld мин.", lowEdge,
                  lowEdge + 2, count, minutes / 1440, minutes % 1440 / 60, minutes % 60);
    lines.push_back(row);
  }
  lines.push_back("Значения температуры:");
  for (int i = 0; i < kSamples; ++i) {
    char value[16];
    // Six places, e.g. 4.5 gives "   4.5".
    std::snprintf(value, sizeof value, "%6.1f", readings[i]);
    lines.push_back(" " + clockText(i * 10L) + " -" + value);
  }
  return lines;
}

// CPU time of this thread.
double millisecondsOf(const std::function<void()>& run) {
  // A single run timed on this thread's CPU clock; main keeps the minimum itself so that the four
  // runs can take turns.
  return 1e3 * korvald::bench::bestSeconds(1, run, korvald::bench::Timed::ThreadCpu);
}

double bestMilliseconds(const std::function<void()>& run) {
  // Back-to-back runs for the breakdown, where turns between measurements are not needed.
  return 1e3 * korvald::bench::bestSeconds(kRepetitions, run, korvald::bench::Timed::ThreadCpu);
}

// The options as loading the export leaves them, with shares and the chosen
// graph value: the window spans every sample.
ReportOptions optionsFor(const LoggerExport& loaded, bool showMkt) {
  // Fields not set here keep their defaults, among them minExcursionMinutes, which readAndCompute
  // passes on.
  ReportOptions options;
  options.coefA = loaded.coefficientA;
  options.coefB = loaded.coefficientB;
  options.histogramValues = HistogramValues::Share;
  options.showMkt = showMkt;
  options.windowStartDate = loaded.firstSampleDate;
  options.windowStartHour = loaded.firstSampleHour;
  options.windowStartMinute = loaded.firstSampleMinute;
  options.windowEndDate = loaded.lastSampleDate;
  options.windowEndHour = loaded.lastSampleHour;
  options.windowEndMinute = loaded.lastSampleMinute;
  return options;
}

// Returns a sum of result sizes, so that main's sink depends on every computation made.
size_t readAndCompute(const std::filesystem::path& path, bool showMkt) {
  const LoggerExport loaded = readLoggerExport(path);
  const ReportOptions options = optionsFor(loaded, showMkt);

  const auto intervals =
      report::excursionIntervals(loaded.excursionLines, options.minExcursionMinutes);
  const auto totals = report::excursionTotals(intervals);
  size_t texts = 0, tableTexts = 0;
  // The third text of each interval row is counted.
  for (const auto& interval : intervals) texts += report::intervalRowTexts(interval)[2].size();
  const auto histogram = report::histogramBins(loaded.histogramRows, options);
  const auto graph = report::graphSeries(loaded.sampleLines, options, report::kExcelGraph);
  // The table's texts are made as the generator writes them.
  for (size_t row = 0, rows = graph.tableSize(); row < rows; ++row) {
    // This texts shadows the outer count for the loop body; each table row's time and value texts
    // are made as the generator makes them.
    const report::TableRow texts = graph.tableRow(row);
    tableTexts += texts.timeText.size() + texts.valueText.size();
  }
  return texts + totals.upperTotalTexts[0].size() + histogram.bins.size() +
         graph.windowSeries.size() + tableTexts;
}

}  // namespace

int main() {
  const auto folder = std::filesystem::temp_directory_path() /
                      ("korvald-report-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const auto path = folder / "export.txt";
  // The export is written in CP1251, the encoding readCp1251Lines and readLoggerExport read back.
  text::writeCp1251Lines(path, syntheticExport());

  // Every measured result is added here, and main returns 1 if it stays zero.
  size_t sink = 0;
  // Interleaved in a rotating order, so that each measurement sees the same
  // machine and heap states as the others (whichever runs right after the
  // large frees of another pays for fresh pages).
  double floor = 1e300, parse = 1e300, full = 1e300, plain = 1e300;
  const std::vector<std::function<void()>> runs{
      [&] {
        floor =
            std::min(floor, millisecondsOf([&] { sink += text::readCp1251Lines(path).size(); }));
      },
      [&] {
        parse = std::min(
            parse, millisecondsOf([&] { sink += readLoggerExport(path).sampleLines.size(); }));
      },
      [&] { full = std::min(full, millisecondsOf([&] { sink += readAndCompute(path, true); })); },
      [&] {
        plain = std::min(plain, millisecondsOf([&] { sink += readAndCompute(path, false); }));
      }};
  // Round i starts with run i % 4, e.g. round 1 takes parse, full, plain, then floor.
  for (int i = 0; i < kRepetitions; ++i)
    for (size_t k = 0; k < runs.size(); ++k) runs[(i + k) % runs.size()]();

  // Where the computations' time goes, on an export already in memory.
  const LoggerExport loaded = readLoggerExport(path);
  const ReportOptions options = optionsFor(loaded, true);
  // The correction is made once, outside the timed work, and is shared by the build and the table
  // texts.
  const auto correction = report::readCorrection(options.coefA, options.coefB);
  const double excursions = bestMilliseconds([&] {
    // The minimum is given as "1" here, not the options' minExcursionMinutes that readAndCompute
    // uses.
    const auto intervals = report::excursionIntervals(loaded.excursionLines, "1");
    sink += report::excursionTotals(intervals).upperTotal;
    for (const auto& interval : intervals) sink += report::intervalRowTexts(interval)[2].size();
  });
  const double histogram = bestMilliseconds(
      [&] { sink += report::histogramBins(loaded.histogramRows, options).bins.size(); });
  std::vector<std::string_view> window;
  // The window of the last run is kept and feeds the series build below.
  const double select = bestMilliseconds([&] {
    window = report::selectWindowByTime(loaded.sampleLines, report::windowBounds(options), false);
  });
  std::vector<report::WindowSample> series;
  const double build = bestMilliseconds([&] {
    series = report::buildSeries(window, correction, true, options.activationEnergy, 12);
  });
  // Thins the series of the last build run, making both texts of every sample it keeps.
  const double thin = bestMilliseconds([&] {
    for (const auto& sample : report::thinSeries(series, "1"))
      sink += report::tableTimeText(sample).size() +
              report::tableValueText(sample, correction, true, 12).size();
  });
  std::filesystem::remove_all(folder);

  std::printf("samples                          %d\n", kSamples);
  std::printf("read and decode lines (floor)    %8.2f ms\n", floor);
  std::printf("read and parse the export        %8.2f ms\n", parse);
  std::printf("read, parse and all computations %8.2f ms\n", full);
  std::printf("  the same without mean kinetic T %8.2f ms\n", plain);
  std::printf("  of which: excursions            %8.2f ms\n", excursions);
  std::printf("            histogram             %8.2f ms\n", histogram);
  std::printf("            window by time        %8.2f ms\n", select);
  std::printf("            series with MKT       %8.2f ms\n", build);
  std::printf("            thinned table texts   %8.2f ms\n", thin);
  // The ratio's target is only printed; the exit code depends on the sink alone.
  std::printf("ratio to the floor               %8.2f (target at most 2)\n", full / floor);
  std::printf("  without mean kinetic T          %8.2f\n", plain / floor);
  return sink == 0 ? 1 : 0;
}
