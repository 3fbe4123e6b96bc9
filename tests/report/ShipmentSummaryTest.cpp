/*
 * Checks summaryFigures and partialSummaryFigures against a small mission whose figures can be
 * worked out by hand, and verdictKey against both readings and excursion lines. Each test builds a
 * Mission, edits its samples, excursion lines, status lines or bound texts, takes options from
 * wholeWindow and changes single fields before computing. summaryFigures throws on any text that
 * is no number, while partialSummaryFigures keeps whatever figures can still be computed. The last
 * test ties the summary's MKT to the running MKT that graphSeries plots.
 */
#include <gtest/gtest.h>

#include "ReportLines.h"
#include "report/MeanKinetic.h"
#include "report/ReportError.h"
#include "report/ShipmentSummary.h"
#include "support/WindowOptions.h"
#include "text/NumberText.h"

namespace korvald::report {
namespace {

using testing::durationText;
using testing::excursionLine;
using testing::sampleLine;

// A four-sample mission whose figures are worked out by hand below.
struct Mission {
  // Readings 5.0, 9.5, 1.0 and 9.5 ten minutes apart: the mean is 25 / 4 = 6.25, the minimum 1.0
  // comes at 08:20 and the maximum 9.5 occurs twice, at 08:10 and 08:30.
  std::vector<std::string> samples{
      sampleLine("01.12.2026 08:00", "5.0"), sampleLine("01.12.2026 08:10", "9.5"),
      sampleLine("01.12.2026 08:20", "1.0"), sampleLine("01.12.2026 08:30", "9.5")};
  // The two lines labelled Верх last ten minutes each and give 20 minutes above; the single Нижн
  // line gives 10 minutes below. Gaps from 08:20 to 08:25 and from 08:35 to 08:40 keep the three
  // apart.
  std::vector<std::string> excursions{
      excursionLine("Верх", "01.12.2026 08:10", "01.12.2026 08:20", durationText(0, 0, 10)),
      excursionLine("Нижн", "01.12.2026 08:25", "01.12.2026 08:35", durationText(0, 0, 10)),
      excursionLine("Верх", "01.12.2026 08:40", "01.12.2026 08:50", durationText(0, 0, 10))};
  // The status line is where the 10-minute interval of the figures comes from.
  std::vector<std::string> status{"Интервал регистрации: 10 мин."};
  // Bound texts are parsed as numbers with a decimal comma accepted, so "2,5" becomes 2.5.
  std::string upper = "8";
  std::string lower = "2,5";

  // Bundles the five inputs in the order SummarySource takes them, so a test can change one field
  // and rebuild the source.
  SummarySource source() const { return {samples, excursions, status, upper, lower}; }
};

// One day from 08:00 to 08:30, which takes in all four readings; a test that needs later samples
// widens it.
ReportOptions wholeWindow() {
  return korvald::testing::windowOnOneDay("01.12.2026", "08:00", "08:30", "1,0", "0,0");
}

TEST(ShipmentSummary, FiguresOfAMissionAsWorkedOutByHand) {
  const Mission mission;
  // Each case fixes the correction coefficients and graph options with the expected minimum,
  // maximum, mean and MKT. For 2t - 1 the readings become 9, 18, 1 and 18, so the mean is 46 / 4 =
  // 11.5.
  struct Case {
    const char* name;
    std::string coefA, coefB;
    bool compress;
    std::string step;
    double tMin, tMax, tMean, mkt;
  } cases[] = {
      // MKT by hand: ΔH/R = 10000 K, -10000 / ln(mean(exp(-10000/(T+273.15)))) - 273.15.
      {"plain", "1,0", "0,0", false, "1", 1.0, 9.5, 6.25, 6.948763564966953},
      {"corrected 2t - 1", "2", "-1", false, "1", 1.0, 18.0, 11.5, 13.9138397990572},
      // Neither compressed nor thinned, whatever the graph's options say.
      {"compress and step ignored", "1,0", "0,0", true, "3", 1.0, 9.5, 6.25, 6.948763564966953},
  };
  // Both graph forms must give the same figures, so the summary does not depend on how the graph
  // is drawn.
  for (const GraphForm& form : {kExcelGraph, kOpenOfficeGraph})
    for (const auto& c : cases) {
      ReportOptions options = wholeWindow();
      options.coefA = c.coefA;
      options.coefB = c.coefB;
      options.compress = c.compress;
      options.sampleStep = c.step;
      const SummaryFigures f = summaryFigures(mission.source(), options, form);
      SCOPED_TRACE(c.name);
      EXPECT_EQ(f.samples, 4);
      EXPECT_EQ(f.firstSample, "2026-12-01 08:00");
      EXPECT_EQ(f.lastSample, "2026-12-01 08:30");
      EXPECT_DOUBLE_EQ(*f.tMin, c.tMin);
      EXPECT_EQ(f.tMinAt, "2026-12-01 08:20");
      EXPECT_DOUBLE_EQ(*f.tMax, c.tMax);
      EXPECT_EQ(f.tMaxAt, "2026-12-01 08:10");  // the first of two highest readings
      EXPECT_DOUBLE_EQ(*f.tMean, c.tMean);
      EXPECT_NEAR(*f.mkt, c.mkt, 1e-6);  // well within the 3 decimals printed
      // The activation energy is never set here, so 83.14472 is what wholeWindow's options carry.
      EXPECT_DOUBLE_EQ(f.activationEnergy, 83.14472);
      EXPECT_EQ(f.intervalMinutes, 10);
      // Exact comparison holds because the bound texts parse to the exactly representable values 8
      // and 2.5.
      EXPECT_EQ(f.upperBound, 8.0);
      EXPECT_EQ(f.lowerBound, 2.5);
      // No line starts where the one before ends: three intervals, whatever
      // minimum the protocol's tables apply.
      EXPECT_EQ(f.minutesAbove, 20);
      EXPECT_EQ(f.minutesBelow, 10);
      EXPECT_EQ(f.excursions, 3);
      // The 9.5 readings lie above the upper bound 8, which makes the verdict an excursion.
      EXPECT_STREQ(verdictKey(f), "excursion");
    }
}

// The second line starts at 08:20 just as the first ends, so the two count as one excursion of 20
// minutes; a 1000-minute minimum still drops neither.
TEST(ShipmentSummary, ExcursionsAreJoinedAsTheProtocolJoinsThemWithNoMinimum) {
  Mission mission;
  mission.excursions = {
      excursionLine("Верх", "01.12.2026 08:10", "01.12.2026 08:20", durationText(0, 0, 10)),
      excursionLine("Верх", "01.12.2026 08:20", "01.12.2026 08:30", durationText(0, 0, 10))};
  ReportOptions options = wholeWindow();
  options.minExcursionMinutes = "1000";
  const SummaryFigures f = summaryFigures(mission.source(), options, kExcelGraph);
  EXPECT_EQ(f.excursions, 1);
  EXPECT_EQ(f.minutesAbove, 20);
  EXPECT_EQ(f.minutesBelow, 0);
}

TEST(ShipmentSummary, AMissionWithinItsBoundsAndAWindowWithoutSamples) {
  Mission mission;
  mission.excursions.clear();
  mission.status.clear();  // no interval line: the step of the first two samples
  mission.upper = "9,5";
  mission.lower = "1";
  ReportOptions options = wholeWindow();
  SummaryFigures f = summaryFigures(mission.source(), options, kExcelGraph);
  EXPECT_STREQ(verdictKey(f), "within");  // the bounds themselves are within
  EXPECT_EQ(f.excursions, 0);
  EXPECT_EQ(f.intervalMinutes, 10);

  // A window on the next day holds none of the readings, so every temperature figure and time is
  // left empty rather than zero.
  options.windowStartDate = options.windowEndDate = "02.12.2026";
  f = summaryFigures(mission.source(), options, kExcelGraph);
  EXPECT_EQ(f.samples, 0);
  EXPECT_FALSE(f.tMin || f.tMax || f.tMean || f.mkt || f.firstSample || f.tMinAt);
}

// Excursion lines are cleared, so each verdict comes from the readings alone, corrected with coefA
// 1,0 from wholeWindow and the case's coefB.
TEST(ShipmentSummary, AReadingBeyondABoundIsAnExcursionWhateverTheListSays) {
  struct Case {
    const char* name;
    std::string upper, lower, coefB;
    const char* verdict;
  } cases[] = {
      {"above the upper bound", "9,4", "0", "0", "excursion"},
      {"below the lower bound", "20", "1,1", "0", "excursion"},
      {"beyond only once corrected", "10", "0", "0,6", "excursion"},
      {"within once corrected", "10", "1,1", "0,2", "within"},
      {"no bounds", "", "", "0", "within"},
  };
  // Worked: with upper 10, coefB 0,6 lifts 9.5 to 10.1 and crosses it; coefB 0,2 gives 9.7 and
  // 1.2, inside 10 and 1,1. Empty bound texts leave no bound to cross. Both summary functions must
  // give the same verdict.
  for (const auto& c : cases) {
    Mission mission;
    mission.excursions.clear();
    mission.upper = c.upper;
    mission.lower = c.lower;
    ReportOptions options = wholeWindow();
    options.coefB = c.coefB;
    EXPECT_STREQ(verdictKey(summaryFigures(mission.source(), options, kExcelGraph)), c.verdict)
        << c.name;
    EXPECT_STREQ(verdictKey(partialSummaryFigures(mission.source(), options, kExcelGraph)),
                 c.verdict)
        << c.name;
  }
}

TEST(ShipmentSummary, APartialRowKeepsEveryFigureThatCanBeComputed) {
  // Three ways to lose part of the figures: no samples, one unreadable reading, and an activation
  // energy of 0 that leaves no MKT.
  Mission noSamples;
  noSamples.samples.clear();
  Mission unreadable;
  unreadable.samples[2] = sampleLine("01.12.2026 08:20", "ab");
  ReportOptions noEnergy = wholeWindow();
  noEnergy.activationEnergy = "0";

  // Without samples the excursion lines, the status interval and the bound texts still give their
  // figures, and the verdict follows the excursion lines.
  SummaryFigures f = partialSummaryFigures(noSamples.source(), wholeWindow(), kExcelGraph);
  EXPECT_EQ(f.samples, 0);
  EXPECT_EQ(f.minutesAbove, 20);
  EXPECT_EQ(f.minutesBelow, 10);
  EXPECT_EQ(f.excursions, 3);
  EXPECT_EQ(f.intervalMinutes, 10);
  EXPECT_EQ(f.upperBound, 8.0);
  EXPECT_STREQ(verdictKey(f), "excursion");

  // One unreadable reading discards every temperature figure and the sample count, not just that
  // reading.
  f = partialSummaryFigures(unreadable.source(), wholeWindow(), kExcelGraph);
  EXPECT_FALSE(f.tMin || f.tMax || f.firstSample);
  EXPECT_EQ(f.samples, 0);
  EXPECT_EQ(f.excursions, 3);
  EXPECT_DOUBLE_EQ(f.activationEnergy, 83.14472);

  // An energy of 0 drops only the MKT; the other temperature figures and the count stay.
  f = partialSummaryFigures(Mission().source(), noEnergy, kExcelGraph);
  EXPECT_FALSE(f.mkt);
  EXPECT_DOUBLE_EQ(*f.tMax, 9.5);
  EXPECT_EQ(f.samples, 4);
}

// The same inputs that partialSummaryFigures tolerates make summaryFigures throw: a coefficient
// that is no number and an unreadable reading as ConversionError, an energy of 0 as ReportError.
TEST(ShipmentSummary, TextsThatAreNoNumbersFailAsTheRunWould) {
  const Mission mission;
  ReportOptions options = wholeWindow();
  options.coefB = "x";
  EXPECT_THROW(summaryFigures(mission.source(), options, kExcelGraph), text::ConversionError);
  options = wholeWindow();
  options.activationEnergy = "0";
  EXPECT_THROW(summaryFigures(mission.source(), options, kExcelGraph), ReportError);
  Mission unreadable;
  unreadable.samples[2] = sampleLine("01.12.2026 08:20", "ab");
  EXPECT_THROW(summaryFigures(unreadable.source(), wholeWindow(), kExcelGraph),
               text::ConversionError);
}

// Compression leaves repeated readings out of the graph, not out of the
// running mean kinetic temperature: its last value is the summary's, the MKT
// of every reading of the window.
TEST(ShipmentSummary, TheLastRunningMktOfACompressedGraphIsTheSummarysMkt) {
  // Six readings, with 9.5 three times running and 1.0 twice running at the end.
  Mission mission;
  mission.samples = {sampleLine("01.12.2026 08:00", "5.0"), sampleLine("01.12.2026 08:10", "9.5"),
                     sampleLine("01.12.2026 08:20", "9.5"), sampleLine("01.12.2026 08:30", "9.5"),
                     sampleLine("01.12.2026 08:40", "1.0"), sampleLine("01.12.2026 08:50", "1.0")};
  ReportOptions options = wholeWindow();
  // Moves the window's end to 08:50 so the two extra readings count.
  options.windowEndMinute = "50";
  options.compress = true;
  options.showMkt = true;
  const SummaryFigures f = summaryFigures(mission.source(), options, kExcelGraph);
  const GraphSeries graph = graphSeries(mission.samples, options, kExcelGraph);
  // The repeated 9.5 plotted once; the repeated 1.0 as well, and the last
  // reading as the graph's end.
  ASSERT_EQ(graph.windowSeries.size(), 4u);
  // The final point is the 08:50 reading, and its plotted text is the summary's MKT formatted the
  // same way.
  EXPECT_EQ(isoMinuteText(graph.windowSeries.back().time), "2026-12-01 08:50");
  EXPECT_EQ(graph.windowSeries.back().plotText, mktText(*f.mkt, 12));
  // The plotted running value at 08:10 is that of the readings up to then.
  MktAccumulator upTo0810 = startMkt(options.activationEnergy);
  addSample(upTo0810, 5.0);
  EXPECT_EQ(graph.windowSeries[1].plotText, mktText(addSample(upTo0810, 9.5), 12));
}

}  // namespace
}  // namespace korvald::report
