// graphSeries selects, builds and thins in one pass with shortcuts of its own
// (times read once for window and sample, readings and table texts kept per
// field, running texts written in runs). Here it is pinned against the
// separate steps, select -> build -> thin -> texts, over every export
// fixture and over generated exports: the same samples, texts and errors.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "ReportLines.h"
#include "export/ExportReader.h"
#include "report/SampleSeries.h"
#include "text/Cut.h"

namespace korvald::report {
namespace {

namespace fs = std::filesystem;

// What a graph section is built from, however it was made.
struct Graph {
  std::vector<WindowSample> samples;
  std::vector<std::string> tableTexts;  // time, value, time, value, ...
  std::string error;
};

Graph separateSteps(const std::vector<std::string>& lines, const ReportOptions& o,
                    const GraphForm& form) {
  Graph graph;
  try {
    // The running mean kinetic temperature counts every reading of the
    // window: built over the whole window, then compressed.
    const bool countsCompressed = o.showMkt && o.compress;
    const std::vector<std::string_view> window =
        form.rule == WindowRule::ByHour
            ? selectWindowByHour(lines, o.windowStartDate, o.windowStartHour, o.windowEndDate,
                                 o.windowEndHour)
            : selectWindowByTime(lines, windowBounds(o), o.compress && !countsCompressed);
    const Correction correction = readCorrection(o.coefA, o.coefB);
    graph.samples =
        buildSeries(window, correction, o.showMkt, o.activationEnergy, form.plotDecimals);
    if (countsCompressed && form.rule == WindowRule::ByTime) {
      std::set<const char*> plotted;
      for (std::string_view line : selectWindowByTime(lines, windowBounds(o), true))
        plotted.insert(line.data());
      std::erase_if(graph.samples,
                    [&](const WindowSample& s) { return !plotted.contains(s.line.data()); });
    }
    for (const WindowSample& sample : thinSeries(graph.samples, o.sampleStep)) {
      graph.tableTexts.push_back(tableTimeText(sample));
      graph.tableTexts.push_back(tableValueText(sample, correction, o.showMkt, form.tableDecimals));
    }
  } catch (const std::exception& e) {
    graph = Graph{};
    graph.error = e.what();
  }
  return graph;
}

Graph onePass(const std::vector<std::string>& lines, const ReportOptions& o,
              const GraphForm& form) {
  Graph graph;
  try {
    const GraphSeries series = graphSeries(lines, o, form);
    graph.samples = series.windowSeries;
    for (size_t row = 0; row < series.tableSize(); ++row) {
      const TableRow texts = series.tableRow(row);
      graph.tableTexts.push_back(texts.timeText);
      graph.tableTexts.emplace_back(texts.valueText);
    }
  } catch (const std::exception& e) {
    graph.error = e.what();
  }
  return graph;
}

void expectSameGraph(const Graph& actual, const Graph& expected) {
  EXPECT_EQ(actual.error, expected.error);
  ASSERT_EQ(actual.samples.size(), expected.samples.size());
  for (size_t i = 0; i < actual.samples.size(); ++i) {
    const WindowSample &a = actual.samples[i], &e = expected.samples[i];
    SCOPED_TRACE("sample " + std::to_string(i) + ": " + std::string(e.line));
    // The very line of the export, not a copy of its text.
    EXPECT_EQ(static_cast<const void*>(a.line.data()), static_cast<const void*>(e.line.data()));
    EXPECT_EQ(a.line.size(), e.line.size());
    EXPECT_EQ(a.time, e.time);
    EXPECT_EQ(a.t, e.t);
    EXPECT_EQ(a.T, e.T);
    EXPECT_EQ(a.plotText, e.plotText);
  }
  EXPECT_EQ(actual.tableTexts, expected.tableTexts);
}

// The chooser texts of a window that starts at one sample line and ends at
// another, cut as the reader cuts the first and last sample.
struct WindowEnd {
  std::string date, hour, minute;
};
WindowEnd windowEndAt(std::string_view line) {
  const int colon = text::position(line, ":");
  return {text::removeBlanks(text::cut(line, 1, 11)), text::cut(line, colon - 2, 2),
          text::cut(line, colon + 1, 2)};
}

struct Variant {
  const char* name;
  bool showMkt, compress;
  const char* step;
  const char* coefA;
  const char* coefB;
  const char* activationEnergy;
};
constexpr Variant kVariants[] = {
    {"plain", false, false, "1", "1", "0", "83,14472"},
    {"corrected, thinned", false, false, "3", "1,02", "-0.3", "83,14472"},
    {"compressed", false, true, "2", "0,5", "1,25", "83,14472"},
    {"running mean kinetic", true, false, "4", "1,5", "-2", "83,14472"},
    {"running, compressed, other energy", true, true, "1", "1", "0", "-60,5"},
    {"step refused", false, false, "0", "1", "0", "83,14472"},
    {"coefficient no number", false, false, "1", "1x", "0", "83,14472"},
    {"energy refused", true, false, "1", "1", "0", "0"},
};

// Every variant over the whole recording and over its middle third, with
// both generators' rules and number forms.
void expectOnePassAgreesWithTheSteps(const std::vector<std::string>& lines) {
  if (lines.empty()) return;
  const size_t n = lines.size();
  const std::pair<size_t, size_t> windows[] = {{0, n - 1}, {n / 3, 2 * n / 3}};
  for (const auto& [first, last] : windows) {
    const WindowEnd start = windowEndAt(lines[first]), end = windowEndAt(lines[last]);
    for (const Variant& v : kVariants) {
      ReportOptions o;
      o.windowStartDate = start.date;
      o.windowStartHour = start.hour;
      o.windowStartMinute = start.minute;
      o.windowEndDate = end.date;
      o.windowEndHour = end.hour;
      o.windowEndMinute = end.minute;
      o.showMkt = v.showMkt;
      o.compress = v.compress;
      o.sampleStep = v.step;
      o.coefA = v.coefA;
      o.coefB = v.coefB;
      o.activationEnergy = v.activationEnergy;
      for (const GraphForm& form : {kOpenOfficeGraph, kExcelGraph}) {
        SCOPED_TRACE(std::string(v.name) +
                     (form.rule == WindowRule::ByHour ? ", by hour" : ", by time") + ", lines " +
                     std::to_string(first) + "-" + std::to_string(last));
        expectSameGraph(onePass(lines, o, form), separateSteps(lines, o, form));
      }
    }
  }
}

TEST(GraphPath, OnePassAgreesWithTheSeparateStepsOnEveryExportFixture) {
  std::vector<fs::path> exports{fs::path(KORVALD_SOURCE_ROOT) / "examples" / "sample-export.txt"};
  for (const auto& entry : fs::directory_iterator(KORVALD_TEST_DATA))
    if (entry.path().extension() == ".txt") exports.push_back(entry.path());
  for (const fs::path& path : exports) {
    SCOPED_TRACE(path.filename().string());
    expectOnePassAgreesWithTheSteps(readLoggerExport(path).sampleLines);
  }
}

// A recording of `count` samples, 10 minutes apart from 30.12.2026 22:00, in
// the loggers' steps of 0.5 or 0.125 °C, with runs of equal readings.
std::vector<std::string> generatedSamples(unsigned seed, int count, const char* separator) {
  std::mt19937 random(seed);
  std::vector<std::string> lines;
  int minutes = 22 * 60;
  int day = 30, month = 12, year = 2026;
  double reading = 4.0;
  for (int i = 0; i < count; ++i) {
    char dateTime[64];
    std::snprintf(dateTime, sizeof dateTime, "%02d%s%02d%s%04d %02d:%02d", day, separator, month,
                  separator, year, minutes / 60, minutes % 60);
    if (random() % 3 != 0)
      reading += (static_cast<int>(random() % 9) - 4) * (seed % 2 ? 0.5 : 0.125);
    char field[16];
    std::snprintf(field, sizeof field, seed % 2 ? "%.1f" : "%.3f", reading);
    lines.push_back(testing::sampleLine(dateTime, field));
    if ((minutes += 10) >= 24 * 60) {
      minutes -= 24 * 60;
      if (++day > 31) day = 1, month = month % 12 + 1, year += month == 1;
    }
  }
  return lines;
}

TEST(GraphPath, OnePassAgreesWithTheSeparateStepsOnGeneratedExports) {
  expectOnePassAgreesWithTheSteps(generatedSamples(1, 3000, "."));
  expectOnePassAgreesWithTheSteps(generatedSamples(2, 700, "/"));
  // Lines off the usual layout: a letter before the date, a reading with a
  // comma or wider than the table's cut, a second blank before the hyphen.
  auto awkward = generatedSamples(3, 400, ".");
  awkward[10] = "Ж" + awkward[10].substr(1);
  awkward[20].replace(awkward[20].find('.', 20), 1, ",");
  awkward[30] += "25";
  awkward[40].insert(17, " ");
  expectOnePassAgreesWithTheSteps(awkward);
}

}  // namespace
}  // namespace korvald::report
