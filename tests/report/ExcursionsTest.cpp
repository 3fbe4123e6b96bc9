/*
 * Pins the path from excursion lines of an export to protocol texts: duration texts are read as
 * minutes, and a stretch that ends at the time the next one starts is joined with it into one
 * interval. Intervals are then kept by a minimum, summed per kind and turned into row texts, with
 * a summary for when none is listed. Lines come from testing::excursionLine and durationText, so
 * each case sets only the parts it checks. Minimums arrive as box texts, and unreadable ones are
 * expected to throw text::ConversionError.
 */
#include <gtest/gtest.h>

#include "ReportLines.h"
#include "report/Excursions.h"
#include "text/NumberText.h"

namespace korvald::report {
namespace {

using testing::durationText;
using testing::excursionLine;

// Splits minutes into days, hours and minutes for the duration text: 1563 gives 1563/1440 = 1 day,
// then 123/60 = 2 hours and 3 minutes.
std::string upper(const std::string& start, const std::string& end, long minutes) {
  return excursionLine("Верх", start, end,
                       durationText(minutes / 1440, minutes % 1440 / 60, minutes % 60));
}

// Days come with two or five digits, and blanks between number and unit are optional: 00007 сут.
// 03 ч. 12 мин. is 7*1440 + 3*60 + 12 = 10272 minutes.
TEST(Duration, ReadsTwoOrFiveDigitDaysAsTheTextCarriesThem) {
  const std::string start = "01.12.2026 10:00", end = "01.12.2026 10:30";
  struct Case {
    std::string duration;
    long minutes;
  } cases[] = {
      {"00 сут. 00 ч. 30 мин.", 30},
      {"01 сут. 02 ч. 03 мин.", 1563},
      {"00007 сут. 03 ч. 12 мин.", 10272},
      {"00100 Сут. 00 Ч. 00 МИН.", 144000},  // units in any case
      {"07сут.03ч.12мин.", 10272},
  };
  for (const auto& c : cases)
    EXPECT_EQ(durationMinutes(excursionLine("Верх", start, end, c.duration)), c.minutes)
        << c.duration;
}

// The error must quote the unreadable part, and a line too short to hold a duration throws as
// well.
TEST(Duration, APartThatIsNoWholeNumberIsAConversionErrorNamingIt) {
  try {
    durationMinutes(excursionLine("Верх", "01.12.2026 10:00", "01.12.2026 10:30", "0a сут."));
    FAIL();
  } catch (const text::ConversionError& e) {
    EXPECT_NE(std::string(e.what()).find("'0a'"), std::string::npos) << e.what();
  }
  EXPECT_THROW(durationMinutes("too short for a duration"), text::ConversionError);
}

// The first stretch ends at 10:30 and the next starts at 10:30, so they merge into 10:00 to 11:00
// with 30 + 30 = 60 minutes.
TEST(Joining, StretchesThatMeetByTimeOfDayBecomeOneInterval) {
  const std::vector<std::string> lines{upper("01.12.2026 10:00", "01.12.2026 10:30", 30),
                                       upper("01.12.2026 10:30", "01.12.2026 11:00", 30)};
  const auto joined = joinExcursions(lines);
  ASSERT_EQ(joined.size(), 1u);
  EXPECT_EQ(joined[0].kind, "Верх");
  EXPECT_EQ(joined[0].startText, "01.12.2026 10:00");
  EXPECT_EQ(joined[0].endText, "01.12.2026 11:00");
  EXPECT_EQ(joined[0].minutes, 60);
  // Together they pass a minimum that each alone would fail.
  EXPECT_EQ(filterExcursions(joined, "45").size(), 1u);
}

// The joined interval keeps the first line's kind and start, takes the last end and sums minutes,
// 30 + 10 = 40. The third line starts at 11:00, not 10:40, so it opens a second interval.
TEST(Joining, ComparesOnlyTheTimeOfDay) {
  // Another kind and another day, but 10:30 meets 10:30: joined all the same.
  const std::vector<std::string> lines{
      upper("01.12.2026 10:00", "01.12.2026 10:30", 30),
      excursionLine("Нижн", "05.12.2026 10:30", "05.12.2026 10:40", durationText(0, 0, 10)),
      upper("05.12.2026 11:00", "05.12.2026 11:20", 20)};
  const auto joined = joinExcursions(lines);
  ASSERT_EQ(joined.size(), 2u);
  EXPECT_EQ(joined[0].kind, "Верх");
  EXPECT_EQ(joined[0].endText, "05.12.2026 10:40");
  EXPECT_EQ(joined[0].minutes, 40);
  EXPECT_EQ(joined[1].startText, "05.12.2026 11:00");
}

TEST(Joining, ASingleLineIsOneIntervalAndNoLineNone) {
  const auto one = joinExcursions({upper("01.12.2026 10:00", "01.12.2026 10:30", 30)});
  ASSERT_EQ(one.size(), 1u);
  EXPECT_EQ(one[0].minutes, 30);
  EXPECT_TRUE(joinExcursions({}).empty());
}

// The minimum is inclusive: 45 keeps 45 and 46, 47 keeps none, and a negative one keeps all. It
// must be a whole number, so 4,5 throws.
TEST(Filtering, KeepsAnIntervalOfExactlyTheMinimum) {
  const std::vector<ExcursionInterval> intervals{
      {"Верх", "", "", 44}, {"Нижн", "", "", 45}, {"Верх", "", "", 46}};
  EXPECT_EQ(filterExcursions(intervals, "45").size(), 2u);
  EXPECT_EQ(filterExcursions(intervals, "47").size(), 0u);
  EXPECT_EQ(filterExcursions(intervals, "-5").size(), 3u);
  EXPECT_THROW(filterExcursions(intervals, "4,5"), text::ConversionError);
  EXPECT_THROW(filterExcursions(intervals, "abc"), text::ConversionError);
}

// Texts give minutes, hours and days with one decimal after a comma. 90 gives 90/60 = 1,5 hours
// and 90/1440 = 0,0625 days, shown as 0,1. 10272 gives 171,2 hours and 7,1 days.
TEST(Totals, SumPerKindInMinutesHoursAndDays) {
  const std::vector<ExcursionInterval> intervals{
      {"Верх", "", "", 60}, {"Нижн", "", "", 10272}, {"Верх", "", "", 30}};
  const ExcursionTotals totals = excursionTotals(intervals);
  EXPECT_EQ(totals.upperTotal, 90);
  EXPECT_EQ(totals.lowerTotal, 10272);
  EXPECT_EQ(totals.upperTotalTexts, (std::array<std::string, 3>{"90,0", "1,5", "0,1"}));
  EXPECT_EQ(totals.lowerTotalTexts, (std::array<std::string, 3>{"10272,0", "171,2", "7,1"}));
  EXPECT_EQ(excursionTotals({}).upperTotalTexts, (std::array<std::string, 3>{"0,0", "0,0", "0,0"}));
  // Beyond six integer digits the total switches to the scientific form.
  EXPECT_EQ(totalTexts(1234567)[0], "1,23457E6");
}

// Dates shorten to two-digit years whatever the separator, so 01/12/2026 becomes 01.12.26. Days
// take at least two digits, so 144000/1440 = 100 gives 100 сут.
TEST(RowTexts, ShortDatesAndDaysHoursMinutes) {
  struct Case {
    long minutes;
    const char* duration;
  } cases[] = {{10272, "07 сут. 03ч. 12 мин"},
               {45, "00 сут. 00ч. 45 мин"},
               {1440, "01 сут. 00ч. 00 мин"},
               {144000, "100 сут. 00ч. 00 мин"}};
  for (const auto& c : cases) {
    const auto texts =
        intervalRowTexts({"Верх", "01/12/2026 10:00", "08.12.2026 13:12", c.minutes});
    EXPECT_EQ(texts[0], "01.12.26 10:00");
    EXPECT_EQ(texts[1], "08.12.26 13:12");
    EXPECT_EQ(texts[2], c.duration);
  }
}

// The bound texts go in as given, hence two blanks between the hyphen and -2,5.
TEST(Summary, FourLinesWithTheMinimumAndTheBounds) {
  ReportOptions options;
  options.minExcursionMinutes = "15";
  EXPECT_EQ(noExcursionTexts(options, "8", "-2,5"),
            (std::array<std::string, 4>{"Выходы за границы, менее чем на 15 мин. не показаны",
                                        "Верхняя граница - 8 °C", "Нижняя граница -  -2,5 °C",
                                        "Выход за температурные границы не зафиксирован."}));
}

// Only the fourth argument chooses the last line; when it is left out, as in the test above, it
// acts as false.
TEST(Summary, RecordedExcursionsNotShownAreNotDenied) {
  ReportOptions options;
  EXPECT_EQ(noExcursionTexts(options, "8", "2", true)[3],
            "Выходы за температурные границы зафиксированы, в протокол не выведены.");
  EXPECT_EQ(noExcursionTexts(options, "8", "2", false)[3],
            "Выход за температурные границы не зафиксирован.");
}

}  // namespace
}  // namespace korvald::report
