/*
 * Checks how the histogram lines of an export are read and chosen for the protocol. Bins are kept
 * by a minimum time and, in a partial range, by their lower edge. The bins left out are tallied,
 * and each kept bin gets its texts and share of the total. Lines come from testing::histogramLine,
 * whose last flag picks a day field two characters wider or narrower, so both export forms pass
 * through each reader. Minimums and range ends arrive as box texts, and unreadable ones must throw
 * text::ConversionError.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ReportLines.h"
#include "report/Histogram.h"
#include "text/Cut.h"
#include "text/NumberText.h"

namespace korvald::report {
namespace {

using testing::histogramLine;

// Options for a full range that keep bins holding at least the given number of minutes.
ReportOptions fullRange(const char* minBinMinutes = "1") {
  ReportOptions o;
  o.minBinMinutes = minBinMinutes;
  o.histogramRange = HistogramRange::Full;
  return o;
}

// Starts from minimum 0, so only empty bins and the range ends decide.
ReportOptions partialRange(const char* from, const char* to) {
  ReportOptions o = fullRange("0");
  o.histogramRange = HistogramRange::Partial;
  o.rangeFrom = from;
  o.rangeTo = to;
  return o;
}

// Lower-edge texts of the chosen lines, so that a selection compares as a short list.
std::vector<std::string> lowTexts(const std::vector<std::string>& lines) {
  std::vector<std::string> out;
  for (const auto& line : lines) out.push_back(binTexts(line).lowText);
  return out;
}

TEST(HistogramLines, FixtureLayoutMatchesTheExport) {
  EXPECT_EQ(text::length(histogramLine(-40, -38, 3, 30)), 56);
  EXPECT_EQ(text::length(histogramLine(-40, -38, 3, 30, false)), 54);
}

// A bin of 200*1440 + 61 = 288061 minutes is read whole from either day form, and histogramTotal
// of that one line equals its minutes.
TEST(BinMinutes, ReadsBothDayFormsPerLine) {
  struct Case {
    std::string line;
    long minutes;
  } cases[] = {
      {histogramLine(2, 4, 5, 10272), 10272},
      {histogramLine(2, 4, 5, 10272, false), 10272},
      {histogramLine(2, 4, 5, 0), 0},
      {histogramLine(2, 4, 5, 200 * 1440 + 61), 200 * 1440 + 61},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(binMinutesForFilter(c.line), c.minutes) << c.line;
    EXPECT_EQ(histogramTotal({c.line}), c.minutes) << c.line;
  }
  EXPECT_THROW(binMinutesForFilter("  -40.000°C -  -38.000°C        3 xx сут."),
               text::ConversionError);
  EXPECT_THROW(histogramTotal({"short rule line --------"}), text::ConversionError);
}

TEST(Selection, ShowsBinsOfAtLeastTheMinimumAndCountsTheSkippedOnes) {
  const std::vector<std::string> rows{histogramLine(0, 2, 1, 1), histogramLine(2, 4, 1, 2),
                                      histogramLine(4, 6, 0, 0), histogramLine(6, 8, 1, 77)};
  // A bin of exactly the minimum is shown: the page says "меньше чем".
  EXPECT_EQ(lowTexts(selectBins(rows, fullRange("1"))), (std::vector<std::string>{"0", "2", "6"}));
  // Of bins holding 1, 2, 0 and 77 minutes, minimum 2 drops the 1-minute bin. Zero still drops the
  // empty bin, and only a negative minimum keeps it.
  EXPECT_EQ(lowTexts(selectBins(rows, fullRange("2"))), (std::vector<std::string>{"2", "6"}));
  EXPECT_EQ(lowTexts(selectBins(rows, fullRange("0"))), (std::vector<std::string>{"0", "2", "6"}));
  EXPECT_EQ(selectBins(rows, fullRange("-1")).size(), 4u);
  EXPECT_THROW(selectBins(rows, fullRange("1.5")), text::ConversionError);

  // Skipped: bins that hold time, but less than the minimum; an empty bin
  // is never counted.
  struct Case {
    const char* minimum;
    long bins, minutes;
    double share;
    std::optional<std::string> text;
  } cases[] = {
      {"1", 0, 0, 0, std::nullopt},
      {"3", 2, 3, 3.75, "Пропущено карманов: 2, всего 0 сут. 00 ч. 03 мин., 3,8 %"},
      {"1500", 3, 80, 100, "Пропущено карманов: 3, всего 0 сут. 01 ч. 20 мин., 100,0 %"},
  };
  // Minimum 3 leaves out the bins of 1 and 2 minutes: 3 of 80 minutes is 3.75 %, printed with one
  // decimal as 3,8. Minimum 1 leaves none out and gives no text.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.minimum);
    const SkippedBins skipped = skippedBins(rows, fullRange(c.minimum));
    EXPECT_EQ(skipped.bins, c.bins);
    EXPECT_EQ(skipped.minutes, c.minutes);
    EXPECT_DOUBLE_EQ(skipped.share, c.share);
    EXPECT_EQ(skippedText(skipped), c.text);
  }
  // Days of a long skipped time.
  EXPECT_EQ(skippedText({.bins = 1, .minutes = 2 * 1440 + 61, .share = 0.04}),
            "Пропущено карманов: 1, всего 2 сут. 01 ч. 01 мин., 0,0 %");
}

// The bins are 2 degrees wide with lower edges from -12 to 22. A bin is kept when its lower edge
// lies strictly between the ends, so -10 to 20 keeps -8 and 18, while -10,5 to 20.5 also keeps -10
// and 20.
TEST(Selection, PartialRangeLeavesOutBothEnds) {
  std::vector<std::string> rows;
  for (double low : {-12.0, -10.0, -8.0, 18.0, 20.0, 22.0})
    rows.push_back(histogramLine(low, low + 2, 1, 10));
  EXPECT_EQ(lowTexts(selectBins(rows, partialRange("-10", "20"))),
            (std::vector<std::string>{"-8", "18"}));
  EXPECT_EQ(lowTexts(selectBins(rows, partialRange("-10,5", "+20.5 "))),
            (std::vector<std::string>{"-10", "-8", "18", "20"}));
  EXPECT_TRUE(selectBins(rows, partialRange("20", "-10")).empty());
  EXPECT_TRUE(selectBins(rows, partialRange("", "")).empty());  // empty boxes count as 0
  EXPECT_THROW(selectBins(rows, partialRange("ten", "20")), text::ConversionError);
  // Range ends play no part in a full range.
  ReportOptions full = partialRange("ten", "20");
  full.histogramRange = HistogramRange::Full;
  EXPECT_EQ(selectBins(rows, full).size(), 6u);
}

// The lower edge is read from the text before the first °C. A line with no readable number there
// gives NaN instead of throwing.
TEST(BinTemperatureTest, LowerEdgeOrNaNForALineWithoutOne) {
  EXPECT_EQ(binTemperature(histogramLine(-0.5, 1.5, 1, 10)), -0.5);
  EXPECT_EQ(binTemperature(histogramLine(12.5, 14.5, 1, 10)), 12.5);
  EXPECT_TRUE(std::isnan(binTemperature("Карман    °C - ...")));
  EXPECT_TRUE(std::isnan(binTemperature("no temperature here")));
  EXPECT_TRUE(std::isnan(binTemperature("     1c.5°C -      3.5°C")));
}

// Blanks and a plus sign are dropped and a decimal comma is read. An empty box gives 0, and the
// error message quotes the text.
TEST(RangeEnds, ReadAsTheBoxesHoldThem) {
  EXPECT_EQ(readRangeEnd("+85"), 85);
  EXPECT_EQ(readRangeEnd(" -40 "), -40);
  EXPECT_EQ(readRangeEnd("12,5"), 12.5);
  EXPECT_EQ(readRangeEnd(""), 0);
  try {
    readRangeEnd("1O");
    FAIL();
  } catch (const text::ConversionError& e) {
    EXPECT_NE(std::string(e.what()).find("1O"), std::string::npos);
  }
}

// Time reads as days:hours:minutes with unpadded days: 10272 = 7*1440 + 3*60 + 12 gives 7:03:12,
// and 12345 days and one minute give 12345:00:01.
TEST(Texts, EdgesWithoutTrailingZerosAndTimeAsDaysHoursMinutes) {
  struct Case {
    double low, high;
    long minutes;
    bool longDays;
    const char* lowText;
    const char* highText;
    const char* timeText;
  } cases[] = {
      {-40, -38, 10272, true, "-40", "-38", "7:03:12"},
      {12.5, 14.5, 300, true, "12.5", "14.5", "0:05:00"},
      {0, 2, 10272, false, "0", "2", "7:03:12"},
      {-0.5, 1.5, 10 * 1440, false, "-0.5", "1.5", "10:00:00"},
      {100, 102, 12345 * 1440 + 1, true, "100", "102", "12345:00:01"},
  };
  for (const auto& c : cases) {
    const BinTexts texts = binTexts(histogramLine(c.low, c.high, 1, c.minutes, c.longDays));
    EXPECT_EQ(texts.lowText, c.lowText);
    EXPECT_EQ(texts.highText, c.highText);
    EXPECT_EQ(texts.timeText, c.timeText);
  }
  // An edge without a decimal point keeps its zeros.
  EXPECT_EQ(binTexts("       20°C -       30°C        1 00000 сут.00 ч.10 мин.").lowText, "20");
}

// Of 120 minutes in all, minimum 31 skips the 30-minute bin, 30/120 = 25 %, and the shown bin
// holds 90/120 = 75 %. binShare reads 7:03:12 as 10272 minutes, a quarter of 41088.
TEST(Shares, PerCentOfAllRowsShownOrNot) {
  const std::vector<std::string> rows{histogramLine(0, 2, 3, 30), histogramLine(2, 4, 9, 90)};
  ReportOptions o = fullRange("31");
  o.histogramValues = HistogramValues::Share;
  const HistogramSelection shown = histogramBins(rows, o);
  ASSERT_EQ(shown.bins.size(), 1u);
  EXPECT_EQ(shown.skipped.bins, 1);
  EXPECT_EQ(shown.skipped.minutes, 30);
  EXPECT_DOUBLE_EQ(shown.skipped.share, 25);
  EXPECT_EQ(shown.total, 120);
  EXPECT_EQ(shown.bins[0].share, 75);
  EXPECT_EQ(shown.bins[0].timeText, "0:01:30");
  EXPECT_DOUBLE_EQ(binShare("7:03:12", 10272 * 4), 25);
}

// With every bin empty, the total is 0 and each share is 0, with no division by zero.
TEST(Shares, NoTotalInTimeModeAndNoDivisionByZero) {
  const std::vector<std::string> rows{histogramLine(0, 2, 3, 0), histogramLine(2, 4, 9, 0)};
  ReportOptions o = fullRange("-1");
  EXPECT_FALSE(histogramBins(rows, o).total.has_value());
  o.histogramValues = HistogramValues::Share;
  const HistogramSelection shown = histogramBins(rows, o);
  EXPECT_EQ(shown.total, 0);
  ASSERT_EQ(shown.bins.size(), 2u);
  EXPECT_EQ(shown.bins[0].share, 0);
  EXPECT_THROW(binShare("no colon", 10), text::ConversionError);
}

// Both texts repeat the box texts as they stand.
TEST(SelectionTexts, RangeAndSkipAsTheBoxesStand) {
  ReportOptions o = partialRange("-40", "85");
  o.minBinMinutes = "5";
  EXPECT_EQ(rangeText(o), "Диапазон от -40°C до 85°C.");
  EXPECT_EQ(skipText(o), "Пропуская карманы, заполненные меньше чем 5 мин.");
}

}  // namespace
}  // namespace korvald::report
