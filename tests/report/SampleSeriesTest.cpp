/*
 * Tests for reading sample date-times, selecting a window of export lines by hour or to the
 * minute, and building corrected sample series with their table and plot texts. Lines come from
 * `sampleLine`, so the date sits at characters 2 to 11 and the time at 13 to 17. Window selection,
 * `buildSeries`, thinning and the table texts are each checked alone and then together through
 * `graphSeries`, which picks its window rule and decimals from the graph form. The last tests
 * cover copies of a `GraphSeries` and rows read from several threads at once, since rows view
 * value texts held by their series.
 */
#include <gtest/gtest.h>

#include <optional>
#include <thread>
#include <utility>

#include "ReportLines.h"
#include "report/MeanKinetic.h"
#include "report/ReportError.h"
#include "report/SampleSeries.h"
#include "support/WindowOptions.h"
#include "text/NumberText.h"

namespace korvald::report {
namespace {

using testing::sampleLine;

// Twelve samples, 10 minutes apart, from 01.12.2026 08:40 to 10:30.
std::vector<std::string> twoHoursOfSamples() {
  // Sample i reads "i.0", so a plot text such as "2.000" names the third line, 09:00.
  std::vector<std::string> lines;
  const char* times[] = {"08:40", "08:50", "09:00", "09:10", "09:20", "09:30",
                         "09:40", "09:50", "10:00", "10:10", "10:20", "10:30"};
  for (int i = 0; i < 12; ++i)
    lines.push_back(sampleLine(std::string("01.12.2026 ") + times[i], std::to_string(i) + ".0"));
  return lines;
}

template <typename Line>
std::vector<std::string> clocks(const std::vector<Line>& lines) {
  std::vector<std::string> out;
  // Position 12 (0-based) of " dd.mm.yyyy hh:mm -…" starts the clock, so this keeps "hh:mm"; it
  // serves both string and string_view windows.
  for (const auto& line : lines) out.push_back(std::string(line.substr(12, 5)));
  return out;
}

TEST(SampleTime, ReadsDayMonthYearWithEitherSeparator) {
  struct Case {
    const char* text;
    const char* iso;
  } cases[] = {
      {"01.12.2026 08:00", "2026-12-01 08:00"},
      {" 01/12/2026 08:05 ", "2026-12-01 08:05"},  // a line's text before its "-"
      {"1.2.2026 0:00", "2026-02-01 00:00"},       // choosers may hold "0"
      {"29.02.2028 23:59", "2028-02-29 23:59"},
  };
  for (const auto& c : cases) EXPECT_EQ(isoMinuteText(readSampleTime(c.text)), c.iso) << c.text;
}

TEST(SampleTime, RefusesTextsThatAreNoDateTimeNamingThem) {
  for (const char* text :
       {"", "01.12.2026", "32.01.2026 10:00", "29.02.2027 10:00", "01.12.2026 24:00",
        "01.12.2026 10:60", "01.12.26 10:00", "01-12-2026 10:00", "01.12.2026 10:00x"}) {
    try {
      readSampleTime(text);
      ADD_FAILURE() << "accepted '" << text << "'";
    } catch (const text::ConversionError& e) {
      // The message quotes the refused text in single quotes; an empty text is looked for as "''".
      EXPECT_NE(std::string(e.what()).find("'" + std::string(text) + "'"), std::string::npos);
    }
  }
}

// Reading a file's times in order, with the date of the line before kept,
// must give each text the time or the error reading it alone gives.
TEST(SampleTime, ReadingInOrderAgreesWithReadingEachAlone) {
  // One reader serves the whole list, so each text is read after the previous one, valid or not; a
  // date change, a slashed date and an unpadded day all come after earlier dates.
  SampleTimeReader reader;
  for (const char* text :
       {"01.12.2026 08:00", " 01.12.2026 08:05 ", "01.12.2026 8:10", "01.12.2026 24:00",
        "01.12.2026 10:60", "01.12.2026 10:0", "01.12.2026 10:00x", "01.12.2026  10:05",
        "01.12.2026", "01.12.2026 ", "02.12.2026 00:00", "02.12.2026 23:59", "02/12/2026 23:59",
        "31.02.2026 10:00", "02.12.2026 10:00", "2.12.2026 10:00", "1.12.2026 10:00", ""}) {
    std::string alone, inOrder;
    try {
      alone = isoMinuteText(readSampleTime(text));
    } catch (const text::ConversionError& e) {
      alone = e.what();
    }
    try {
      inOrder = isoMinuteText(reader.read(text));
    } catch (const text::ConversionError& e) {
      inOrder = e.what();
    }
    EXPECT_EQ(inOrder, alone) << text;
  }
}

TEST(WindowByHour, TakesWholeHoursFromStartToEnd) {
  const auto lines = twoHoursOfSamples();
  // Hours 09 and 10 both count in full: from 09:00 (index 2) through 10:30, the last line.
  EXPECT_EQ(clocks(selectWindowByHour(lines, "01.12.2026", "09", "01.12.2026", "10")),
            clocks(std::vector<std::string>(lines.begin() + 2, lines.end())));
}

TEST(WindowByHour, SameStartAndEndHourGivesThatHourOnce) {
  const auto lines = twoHoursOfSamples();
  const auto picked = selectWindowByHour(lines, "01.12.2026", "09", "01.12.2026", "09");
  EXPECT_EQ(clocks(picked),
            (std::vector<std::string>{"09:00", "09:10", "09:20", "09:30", "09:40", "09:50"}));
}

// End hour 08 before start hour 10: the 08 lines come first, then every line from 10:00 on, and
// the 09 lines are skipped.
TEST(WindowByHour, EndBeforeStartTakesEndHourFirstThenStartToTheEnd) {
  const auto lines = twoHoursOfSamples();
  const auto picked = selectWindowByHour(lines, "01.12.2026", "10", "01.12.2026", "08");
  EXPECT_EQ(clocks(picked),
            (std::vector<std::string>{"08:40", "08:50", "10:00", "10:10", "10:20", "10:30"}));
}

TEST(WindowByHour, StartThatNoLineBeginsWithGivesOnlyTheEndHour) {
  const auto lines = twoHoursOfSamples();
  // 02.12.2026 begins no line, so only the end hour's lines, 08:40 and 08:50, are picked.
  const auto picked = selectWindowByHour(lines, "02.12.2026", "09", "01.12.2026", "08");
  EXPECT_EQ(clocks(picked), (std::vector<std::string>{"08:40", "08:50"}));
}

// Both ends fall on 01.12.2026; each "hh:mm" is split into its hour (characters 0–1) and minute
// (3–4).
WindowBounds bounds(const std::string& start, const std::string& end) {
  return {"01.12.2026", start.substr(0, 2), start.substr(3, 2),
          "01.12.2026", end.substr(0, 2),   end.substr(3, 2)};
}

TEST(WindowByTime, KeepsBothEndsToTheMinute) {
  const auto lines = twoHoursOfSamples();
  EXPECT_EQ(clocks(selectWindowByTime(lines, bounds("09:10", "09:40"), false)),
            (std::vector<std::string>{"09:10", "09:20", "09:30", "09:40"}));
  // Moving each end one minute inward drops 09:10 and 09:40.
  EXPECT_EQ(clocks(selectWindowByTime(lines, bounds("09:11", "09:39"), false)),
            (std::vector<std::string>{"09:20", "09:30"}));
}

TEST(WindowByTime, ReadsSlashedDates) {
  const std::vector<std::string> lines{sampleLine("01/12/2026 09:00", "1.0"),
                                       sampleLine("01/12/2026 09:10", "1.0")};
  // Only 09:10 falls within 09:05 to 09:30, so one slashed line is picked.
  EXPECT_EQ(selectWindowByTime(lines, bounds("09:05", "09:30"), false).size(), 1u);
}

TEST(WindowByTime, CompressionKeepsTheFirstOfEveryRunOfEqualReadings) {
  const std::vector<std::string> lines{
      sampleLine("01.12.2026 09:00", "20.5"), sampleLine("01.12.2026 09:10", "20.5"),
      sampleLine("01.12.2026 09:20", "20.5"), sampleLine("01.12.2026 09:30", "21.0"),
      sampleLine("01.12.2026 09:40", "20.5")};
  // 09:10 and 09:20 repeat 20.5 and are dropped; 09:30 changes to 21.0, and 09:40 returning to
  // 20.5 is kept again.
  EXPECT_EQ(clocks(selectWindowByTime(lines, bounds("09:00", "09:40"), true)),
            (std::vector<std::string>{"09:00", "09:30", "09:40"}));
  // The run began before the window: nothing until the reading changes.
  EXPECT_EQ(clocks(selectWindowByTime(lines, bounds("09:10", "09:40"), true)),
            (std::vector<std::string>{"09:30", "09:40"}));
  // Without compression, the same bounds keep all four lines from 09:10 to 09:40.
  EXPECT_EQ(selectWindowByTime(lines, bounds("09:10", "09:40"), false).size(), 4u);
}

TEST(WindowByTime, AWindowEndThatIsNoDateTimeIsAConversionError) {
  WindowBounds w = bounds("09:00", "10:00");
  w.endHour = "x";
  const auto lines = twoHoursOfSamples();
  // With endHour "x" the end is no date-time, and the error comes as a conversion error.
  EXPECT_THROW(selectWindowByTime(lines, w, false), text::ConversionError);
}

TEST(Series, CorrectsEachReadingAndPlotsThreeDecimals) {
  const std::vector<std::string> lines{sampleLine("01.12.2026 09:00", "10.25"),
                                       sampleLine("01.12.2026 09:10", "-5.0"),
                                       sampleLine("01.12.2026 09:20", "10.25")};
  // Coefficients a = 1 and b = 0 leave each reading as it is; `t` holds the reading and `T` the
  // corrected value.
  const auto identity = buildSeries(lines, readCorrection("1", "0"), false, "");
  ASSERT_EQ(identity.size(), 3u);
  EXPECT_EQ(identity[2].plotText, "10.250");
  EXPECT_EQ(identity[2].line, lines[2]);
  EXPECT_EQ(identity[0].T, 10.25);
  EXPECT_EQ(identity[1].plotText, "-5.000");
  EXPECT_EQ(isoMinuteText(identity[1].time), "2026-12-01 09:10");

  const auto corrected = buildSeries(lines, readCorrection("2", "-1"), false, "");
  EXPECT_EQ(corrected[0].t, 10.25);
  // 2 · 10.25 − 1 = 19.5, while `t` keeps the reading 10.25.
  EXPECT_EQ(corrected[0].T, 19.5);
  EXPECT_EQ(corrected[0].plotText, "19.500");
  // The trailing 12 asks for twelve decimals in place of the default three.
  EXPECT_EQ(buildSeries(lines, readCorrection("2", "-1"), false, "", 12)[0].plotText,
            "19.500000000000");
}

TEST(Series, ReadsCoefficientsAndReadingsWithCommaOrPoint) {
  const std::vector<std::string> lines{sampleLine("01.12.2026 09:00", "3,5")};
  const auto series = buildSeries(lines, readCorrection("0.5", " 1,25 "), false, "");
  // 0.5 · 3.5 + 1.25 = 3.0: the comma reading, the point coefficient and the blanks around " 1,25
  // " are all accepted.
  EXPECT_EQ(series[0].T, 3.0);
}

TEST(Series, CountsPositionsInCharactersWhateverTheLineHolds) {
  // A two-byte letter in position 1: the time and the reading still sit at
  // their character positions.
  const std::vector<std::string> lines{"Ж01.12.2026 09:00 -  20.5"};
  const auto series = buildSeries(lines, readCorrection("1", "0"), false, "");
  EXPECT_EQ(isoMinuteText(series[0].time), "2026-12-01 09:00");
  EXPECT_EQ(series[0].plotText, "20.500");
  EXPECT_EQ(tableTimeText(series[0]), "01.12.26 09:00");
}

TEST(Series, RoundsToEightSignificantDigitsBeforeTheDecimals) {
  // 1234.56789 has 9 significant digits: the 12-decimal form shows 8 of them.
  const std::vector<std::string> lines{sampleLine("01.12.2026 09:00", "1.0")};
  // 1 · 1.0 + 1233.56789 = 1234.56789; eight significant digits give 1234.5679, then padded to
  // twelve decimals.
  const auto series = buildSeries(lines, readCorrection("1", "1233.56789"), false, "", 12);
  EXPECT_EQ(series[0].plotText, "1234.567900000000");
  EXPECT_EQ(buildSeries(lines, readCorrection("1", "1233.56789"), false, "")[0].plotText,
            "1234.568");
}

TEST(Series, NamesTheTextThatIsNoNumber) {
  const std::vector<std::string> lines{sampleLine("01.12.2026 09:00", "2x.5")};
  try {
    buildSeries(lines, readCorrection("1", "0"), false, "");
    FAIL();
  } catch (const text::ConversionError& e) {
    // The reading was typed with a point, yet the message shows "2x,5", the text in its comma
    // form.
    EXPECT_NE(std::string(e.what()).find("2x,5"), std::string::npos) << e.what();
  }
  EXPECT_THROW(readCorrection("1", "b"), text::ConversionError);
}

// a·t + b beyond the range of a double, from a reading or a coefficient, with
// or without the mean kinetic temperature: the run stops naming the sample.
TEST(Series, RefusesACorrectedTemperatureADoubleCannotHold) {
  struct Case {
    const char* reading;
    const char* a;
    const char* b;
    bool showMkt;
  };
  // Each case overflows: 10 · 1e308, 2 · −1e308 with the running mean, 1e307 · 20, and 1e308 +
  // 1e308; only the second line is bad, so the message must name 09:10.
  for (const Case& c : {Case{"1e308", "10", "0", false}, Case{"-1e308", "2", "0", true},
                        Case{"20.0", "1e307", "0", false}, Case{"1e308", "1", "1e308", false}}) {
    SCOPED_TRACE(c.reading + std::string(" ") + c.a + " " + c.b);
    const std::vector<std::string> lines{sampleLine("01.12.2026 09:00", "1.0"),
                                         sampleLine("01.12.2026 09:10", c.reading)};
    try {
      buildSeries(lines, readCorrection(c.a, c.b), c.showMkt, "83,14472");
      FAIL() << "no error";
    } catch (const ReportError& e) {
      const std::string message = e.what();
      EXPECT_NE(message.find("Температура отсчета 01.12.2026 09:10 не может быть вычислена"),
                std::string::npos)
          << message;
    }
  }
  // The table's value is refused alike, not printed as a number past the range.
  const std::vector<std::string> lines{sampleLine("01.12.2026 09:00", "1e308")};
  const auto series = buildSeries(lines, readCorrection("1", "0"), false, "");
  // The series holds 1e308 under the identity correction, but the table applies a = 10 to the
  // reading, giving 1e309.
  EXPECT_THROW(tableValueText(series[0], readCorrection("10", "0"), false), ReportError);
}

TEST(Series, PlotsTheRunningMeanKineticTemperatureWhenAsked) {
  const std::vector<std::string> lines{sampleLine("01.12.2026 09:00", "20.0"),
                                       sampleLine("01.12.2026 09:10", "30.0")};
  // 20 and 30 °C give the running mean 26.260 at the second sample, as in the mean kinetic tests.
  const auto series = buildSeries(lines, readCorrection("1", "0"), true, "83,14472");
  EXPECT_EQ(series[0].plotText, "20.000");
  EXPECT_EQ(series[1].plotText, "26.260");
  // The plot text shows the running mean, while `T` stays the corrected reading.
  EXPECT_EQ(series[1].T, 30.0);
  // With the mean shown, the table value is the mean text with three decimals, not the
  // four-decimal reading.
  EXPECT_EQ(tableValueText(series[1], readCorrection("1", "0"), true), "26.260");
}

TEST(Series, RepeatedReadingsGiveTheSameValuesAsEachReadAlone) {
  // Readings return to earlier values: each sample still adds its own term,
  // and each reading keeps its own corrected value and text.
  const char* readings[] = {"20.0", "-5.5", "20.0", "30.0", "-5.5", "20.0", "20.0"};
  std::vector<std::string> lines;
  for (const char* r : readings) lines.push_back(sampleLine("01.12.2026 09:00", r));
  // T = 1.5 · t − 2, so 20.0 gives 28, −5.5 gives −10.25 and 30 gives 43.
  const Correction correction = readCorrection("1,5", "-2");
  const auto withMkt = buildSeries(lines, correction, true, "83,14472", 12);
  const auto plain = buildSeries(lines, correction, false, "", 12);
  MktAccumulator mkt = startMkt("83,14472");
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::vector<std::string> one{lines[i]};
    const auto alone = buildSeries(one, correction, false, "", 12);
    EXPECT_EQ(plain[i].T, alone[0].T) << i;
    EXPECT_EQ(plain[i].plotText, alone[0].plotText) << i;
    // Feeding each alone-built T into a fresh accumulator in order must give the running-mean
    // texts of the whole series.
    EXPECT_EQ(withMkt[i].plotText, mktText(addSample(mkt, alone[0].T), 12)) << i;
  }
}

std::vector<WindowSample> samplesNumbered(int n) {
  std::vector<WindowSample> series(static_cast<size_t>(n));
  // Plot texts "1" to "n" mark each sample's 1-based place, so thinned results show which places
  // survive.
  for (int i = 0; i < n; ++i) series[static_cast<size_t>(i)].plotText = std::to_string(i + 1);
  return series;
}

std::vector<std::string> numbers(const std::vector<WindowSample>& series) {
  std::vector<std::string> out;
  for (const auto& s : series) out.push_back(s.plotText);
  return out;
}

TEST(Thinning, ListsEveryStepthSampleFromTheFirst) {
  // Step 3 over ten samples keeps places 1, 4, 7 and 10; a step longer than the series keeps only
  // the first.
  EXPECT_EQ(numbers(thinSeries(samplesNumbered(10), "3")),
            (std::vector<std::string>{"1", "4", "7", "10"}));
  EXPECT_EQ(numbers(thinSeries(samplesNumbered(3), "1")),
            (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_EQ(numbers(thinSeries(samplesNumbered(3), "5")), (std::vector<std::string>{"1"}));
  EXPECT_TRUE(thinSeries({}, "2").empty());
}

TEST(Thinning, RefusesAStepThatWouldNeverAdvance) {
  // Zero and negative steps, down to the least 32-bit integer, are refused as report errors.
  for (const char* step : {"0", "-1", "-2147483648"})
    EXPECT_THROW(thinSeries(samplesNumbered(3), step), ReportError) << step;
  // A fractional or empty step is no integer and fails in conversion instead.
  EXPECT_THROW(thinSeries(samplesNumbered(3), "1,5"), text::ConversionError);
  EXPECT_THROW(thinSeries(samplesNumbered(3), ""), text::ConversionError);
}

TEST(TableTexts, ShortYearTimeAndFourDecimalValue) {
  const std::vector<std::string> lines{sampleLine("01/12/2026 09:00", "-10.25")};
  const Correction correction = readCorrection("2", "0,5");
  const auto series = buildSeries(lines, correction, false, "");
  EXPECT_EQ(tableTimeText(series[0]), "01.12.26 09:00");
  // 2 · −10.25 + 0.5 = −20 shows with four decimals, and the slashed date comes out with dots and
  // a two-digit year.
  EXPECT_EQ(tableValueText(series[0], correction, false), "-20.0000");
  EXPECT_EQ(tableValueText(series[0], correction, false, 12), "-20.000000000000");
}

TEST(TableTexts, ValueIsCutFromTheSixCharactersAfterTheFirstHyphen) {
  // A reading wider than the table's cut: the table shows what the cut holds.
  WindowSample sample;
  sample.line = " 01.12.2026 09:00 -  12.3456";
  // The six characters after the hyphen are "  12.3", so the table reads 12.3, not 12.3456.
  EXPECT_EQ(tableValueText(sample, readCorrection("1", "0"), false), "12.3000");
}

ReportOptions windowOptions() {
  // One day, 01.12.2026, from 09:10 to 10:00.
  return korvald::testing::windowOnOneDay("01.12.2026", "09:10", "10:00");
}

TEST(WindowTextTest, ShowsTheChoosersAsTheyStand) {
  EXPECT_EQ(windowText(windowOptions()), "Интервал с 01.12.2026 09:10 по 01.12.2026 10:00");
}

TEST(Graph, FollowsTheGeneratorsRuleAndNumberForms) {
  ReportOptions o = windowOptions();
  o.sampleStep = "2";
  const auto lines = twoHoursOfSamples();

  // With step 2, every second window sample from the first becomes a table row.
  const GraphSeries openOffice = graphSeries(lines, o, kOpenOfficeGraph);
  // The OpenOffice form selects whole hours 09 and 10, so samples 2 to 11 (09:00 to 10:30) form
  // the window.
  ASSERT_EQ(openOffice.windowSeries.size(), 10u);  // 09:00 to 10:30, minutes ignored
  EXPECT_EQ(openOffice.windowSeries[0].plotText, "2.000");
  ASSERT_EQ(openOffice.tableSize(), 5u);
  EXPECT_EQ(openOffice.tableRow(1).timeText, "01.12.26 09:20");
  // Row 1 is 09:20, reading 4.0, shown with four decimals.
  EXPECT_EQ(openOffice.tableRow(1).valueText, "4.0000");
  EXPECT_EQ(openOffice.tableRow(4).timeText, "01.12.26 10:20");  // the last listed: 1 + 4·2

  // A copy makes its own value texts: its rows never view the original's.
  std::optional<GraphSeries> original(openOffice);
  // Asking for row 1 first makes the original hold that value text before it is copied and
  // destroyed.
  original->tableRow(1);
  const GraphSeries copy = *original;
  original.reset();
  EXPECT_EQ(copy.tableRow(1).valueText, "4.0000");

  const GraphSeries excel = graphSeries(lines, o, kExcelGraph);
  // The Excel form keeps minutes: 09:10 to 10:00 holds samples 3 to 8, plotted with twelve
  // decimals.
  ASSERT_EQ(excel.windowSeries.size(), 6u);  // 09:10 to 10:00
  EXPECT_EQ(excel.windowSeries[0].plotText, "3.000000000000");
  ASSERT_EQ(excel.tableSize(), 3u);
  // Rows 0–2 are 09:10, 09:30 and 09:50; the last reads 7.0.
  EXPECT_EQ(excel.tableRow(2).valueText, "7.000000000000");
}

// A row views texts of its series: rows come from a named series only, never
// from a temporary that ends with the statement.
template <typename Series>
concept GivesRows = requires(Series&& series) {
  // The requirement holds when `tableRow` can be called on the series in the value category
  // `Series` names.
  std::forward<Series>(series).tableRow(size_t{0});
};
static_assert(GivesRows<GraphSeries&> && GivesRows<const GraphSeries&>);
// These assertions fail the build if `tableRow` ever becomes callable on a temporary
// `GraphSeries`.
static_assert(!GivesRows<GraphSeries> && !GivesRows<const GraphSeries>);

TEST(Graph, RowsOfOneSeriesReadFromSeveralThreadsAtOnce) {
  // 800 distinct readings: the value texts are made while the threads read.
  std::vector<std::string> lines;
  for (int i = 0; i < 4000; ++i) {
    char reading[16];
    // 7 and 800 have no common factor, so i · 7 mod 800 takes all 800 values once in each run of
    // 800 lines, here five times; times in 0.125 °C steps.
    std::snprintf(reading, sizeof reading, "%.3f", (i * 7 % 800) * 0.125);
    lines.push_back(sampleLine("01.12.2026 09:30", reading));
  }
  ReportOptions o = windowOptions();
  o.coefA = "1,5";
  const GraphSeries shared = graphSeries(lines, o, kOpenOfficeGraph);
  // The copy makes its own texts, so `expected` is built apart from the rows the threads will make
  // in `shared`.
  const GraphSeries alone = shared;  // a memo of its own
  std::vector<std::string> expected;
  for (size_t row = 0; row < alone.tableSize(); ++row)
    expected.emplace_back(alone.tableRow(row).valueText);

  std::vector<std::vector<std::string>> seen(4);
  std::vector<std::thread> readers;
  // Four threads read every row of the same const series at once; each must see exactly the texts
  // the copy gave.
  for (size_t t = 0; t < seen.size(); ++t)
    readers.emplace_back([&, t] {
      for (size_t row = 0; row < shared.tableSize(); ++row)
        seen[t].emplace_back(shared.tableRow(row).valueText);
    });
  for (std::thread& reader : readers) reader.join();
  for (const auto& texts : seen) EXPECT_EQ(texts, expected);
}

// The Excel window reads the date-time of every line before a coefficient, the
// activation energy or any reading is converted: a line that is no date-time
// is the error a run reports, even when an earlier line's reading, a
// coefficient or the activation energy is no number either.
TEST(Graph, ExcelWindowReportsALineThatIsNoDateTimeBeforeAnyNumber) {
  struct Case {
    const char* what;
    const char* firstReading;
    const char* coefA;
    bool showMkt;
    const char* activationEnergy;
  };
  const Case cases[] = {
      {"an earlier reading", "2x.5", "1", false, "83,14472"},
      {"a coefficient", "2.5", "a", false, "83,14472"},
      {"the activation energy", "2.5", "1", true, "ΔH"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The second line's minute "2x" is no time, and each case also makes an earlier number or the
    // activation energy invalid.
    const std::vector<std::string> lines{sampleLine("01.12.2026 09:10", c.firstReading),
                                         sampleLine("01.12.2026 09:2x", "3.0")};
    ReportOptions o = windowOptions();
    o.coefA = c.coefA;
    o.showMkt = c.showMkt;
    o.activationEnergy = c.activationEnergy;
    try {
      graphSeries(lines, o, kExcelGraph);
      FAIL() << "no error";
    } catch (const std::exception& e) {
      EXPECT_NE(std::string(e.what()).find("01.12.2026 09:2x"), std::string::npos) << e.what();
    }
  }
}

TEST(Graph, AnEmptyWindowGivesAnEmptySeries) {
  ReportOptions o = windowOptions();
  // No line falls on 05.12.2026, so both forms give nothing: no window samples and no table rows.
  o.windowStartDate = o.windowEndDate = "05.12.2026";
  const auto lines = twoHoursOfSamples();
  EXPECT_TRUE(graphSeries(lines, o, kExcelGraph).windowSeries.empty());
  EXPECT_EQ(graphSeries(lines, o, kOpenOfficeGraph).tableSize(), 0u);
}

}  // namespace
}  // namespace korvald::report
