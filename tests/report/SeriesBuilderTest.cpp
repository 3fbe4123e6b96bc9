// The quick series builder against the plain way of building the same
// samples: every field of every sample, with and without the running mean
// kinetic temperature, across more than one batch of waiting texts, and the
// error of a line in the middle of a batch.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "ReportLines.h"
#include "report/ReportError.h"
#include "report/SeriesBuilder.h"
#include "text/NumberText.h"

namespace korvald::report {
namespace {

using testing::sampleLine;

// `count` samples a minute apart whose readings wander over a few dozen
// values and come back to earlier ones, as a logger's do.
std::vector<std::string> wanderingSamples(int count) {
  std::vector<std::string> lines;
  for (int i = 0; i < count; ++i) {
    char time[32], reading[16];
    std::snprintf(time, sizeof time, "%02d.12.2026 %02d:%02d", 1 + i / 1440, i / 60 % 24, i % 60);
    std::snprintf(reading, sizeof reading, "%.1f", -20.0 + (i * 37 % 61) * 0.5);
    lines.push_back(sampleLine(time, reading));
  }
  return lines;
}

std::vector<std::string_view> views(const std::vector<std::string>& lines) {
  return {lines.begin(), lines.end()};
}

std::vector<WindowSample> quick(const std::vector<std::string_view>& lines, const Correction& c,
                                bool showMkt, int decimals) {
  std::vector<WindowSample> series;
  SeriesBuilder builder(series, c, showMkt, "83,14472", decimals);
  for (std::string_view line : lines) builder.add(SampleLine(line));
  builder.finish();
  return series;
}

void expectSameSamples(const std::vector<WindowSample>& quick,
                       const std::vector<WindowSample>& plain) {
  ASSERT_EQ(quick.size(), plain.size());
  for (size_t i = 0; i < plain.size(); ++i) {
    EXPECT_EQ(quick[i].line, plain[i].line) << i;
    EXPECT_TRUE(quick[i].time == plain[i].time) << i;
    EXPECT_EQ(quick[i].t, plain[i].t) << i;
    EXPECT_EQ(quick[i].T, plain[i].T) << i;
    EXPECT_EQ(quick[i].plotText, plain[i].plotText) << i;
  }
}

TEST(SeriesBuilder, GivesThePlainSamplesForEveryForm) {
  const std::vector<std::string> lines = wanderingSamples(1000);
  for (const bool showMkt : {false, true})
    for (const int decimals : {3, 12})
      for (const auto& [a, b] : {std::pair{"1", "0"}, std::pair{"1,013", "-0,27"}}) {
        SCOPED_TRACE(std::string(showMkt ? "mkt " : "") + std::to_string(decimals) + " " + a);
        const Correction c = readCorrection(a, b);
        expectSameSamples(quick(views(lines), c, showMkt, decimals),
                          buildSeriesPlain(views(lines), c, showMkt, "83,14472", decimals));
      }
}

// A reading that is no number in the middle of the second batch: the same
// error, and every sample before it complete.
TEST(SeriesBuilder, StopsAtTheSameLineWithTheSameErrorAndCompleteSamplesBeforeIt) {
  std::vector<std::string> lines = wanderingSamples(100);
  lines[90] = sampleLine("01.12.2026 01:30", "2O.5");
  const Correction c = readCorrection("1", "0");
  std::vector<WindowSample> series;
  SeriesBuilder builder(series, c, true, "83,14472", 3);
  std::string quickError, plainError;
  try {
    for (const std::string& line : lines) builder.add(SampleLine(line));
  } catch (const text::ConversionError& error) {
    quickError = error.what();
  }
  try {
    buildSeriesPlain(views(lines), c, true, "83,14472", 3);
  } catch (const text::ConversionError& error) {
    plainError = error.what();
  }
  EXPECT_FALSE(quickError.empty());
  EXPECT_EQ(quickError, plainError);
  const std::vector<std::string> before(lines.begin(), lines.begin() + 90);
  expectSameSamples(series, buildSeriesPlain(views(before), c, true, "83,14472", 3));
}

}  // namespace
}  // namespace korvald::report
