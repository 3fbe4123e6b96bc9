/*
 * Tests MainWindowModel, which holds the state of the window's controls and the rules that tie
 * them together. setChecked, select, setText and pick change one control and run rules that check,
 * show, enable or refill others, while clear changes a radio button without any rule. PuskFile
 * reads an export and fills the window from it, and reportOptions and chartOptions read the
 * settings out. An optional callable given to the constructor answers whether the office is
 * available, and observe reports changed controls until its Subscription ends.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "OptionsFixtures.h"
#include "options/MainWindowModel.h"
#include "options/WindowNumbers.h"
#include "text/Cp1251.h"

namespace korvald::options {
namespace {

using enum MainControl;
using testing::kBareExport;
using testing::kExport;

// Builds zero-padded numbers from 00 to last, the items the hour and minute choosers hold;
// twoDigits(23) gives 24 items.
std::vector<std::string> twoDigits(int last) {
  std::vector<std::string> out;
  for (int i = 0; i <= last; ++i) out.push_back((i < 10 ? "0" : "") + std::to_string(i));
  return out;
}

TEST(MainWindowModel, StartsWithTheWindowsDefaults) {
  MainWindowModel window;
  const ReportOptions o = window.reportOptions();
  EXPECT_TRUE(o.openWhenDone);
  EXPECT_FALSE(o.pdfCopy);
  EXPECT_TRUE(o.showSetup && o.showLabel && o.showStatus && o.showProtocolSettings);
  EXPECT_TRUE(o.showExcursions && o.excursionsUpper && o.excursionsLower);
  EXPECT_EQ(o.minExcursionMinutes, "1");
  EXPECT_EQ(o.minBinMinutes, "1");
  EXPECT_EQ(o.histogramChart, HistogramChart::Bar);
  EXPECT_EQ(o.histogramValues, HistogramValues::Time);
  EXPECT_EQ(o.histogramRange, HistogramRange::Full);
  EXPECT_TRUE(o.showGraph);
  EXPECT_EQ(o.sampleStep, "1");
  EXPECT_FALSE(o.compress);
  EXPECT_FALSE(o.showMkt);
  // Numbers in the window use a decimal comma, as in 83,14472.
  EXPECT_EQ(o.activationEnergy, "83,14472");
  EXPECT_EQ(o.rangeFrom, "");
  EXPECT_EQ(o.windowStartDate, "");

  EXPECT_EQ(window.control(MainControl::window).caption, "Korvald");
  EXPECT_FALSE(window.control(rangeFrom).enabled);
  EXPECT_FALSE(window.control(rangeUnit).enabled);
  EXPECT_FALSE(window.control(openOffice).enabled);
  EXPECT_FALSE(window.control(microsoftOffice).enabled);
  EXPECT_FALSE(window.control(stageGauge).visible);
  // Each title line is limited to 25 characters.
  EXPECT_EQ(window.control(titleLine1).maxLength, 25);

  const ChartOptions& chart = window.chartOptions();
  // The line colour defaults to 909090, the number the chart dialog treats as meaning none.
  EXPECT_EQ(chart.lineColor, 909090);
  EXPECT_EQ(chart.marker, 9);
  EXPECT_EQ(chart.gridLines, "false");
  EXPECT_EQ(chart.axisMin, 999999);
  EXPECT_EQ(chart.timeMajorUnit, 999999);
}

TEST(MainWindowModel, ClearingTheSetupPartsOneByOneCollapsesTheGroup) {
  MainWindowModel window;
  window.setChecked(showLabel, false);
  window.setChecked(showStatus, false);
  // With one part still checked, the group stays checked and its parts stay visible.
  EXPECT_TRUE(window.control(showSetup).checked);
  EXPECT_TRUE(window.control(showProtocolSettings).visible);

  window.setChecked(showProtocolSettings, false);
  // Clearing the last part unchecks the group and hides all three parts.
  EXPECT_FALSE(window.control(showSetup).checked);
  for (MainControl part : {showLabel, showStatus, showProtocolSettings})
    EXPECT_FALSE(window.control(part).visible) << controlName(part);

  window.setChecked(showSetup, true);
  for (MainControl part : {showLabel, showStatus, showProtocolSettings}) {
    // Checking the group checks and shows all three parts again.
    EXPECT_TRUE(window.control(part).checked) << controlName(part);
    EXPECT_TRUE(window.control(part).visible) << controlName(part);
  }
}

TEST(MainWindowModel, CheckingAllSetupPartsChecksAndShowsTheGroup) {
  MainWindowModel window;
  window.setChecked(showSetup, false);
  window.setChecked(showLabel, true);
  window.setChecked(showStatus, true);
  EXPECT_FALSE(window.control(showSetup).checked);
  // Parts checked while the group is off stay hidden until the last of them checks the group.
  EXPECT_FALSE(window.control(showLabel).visible);
  window.setChecked(showProtocolSettings, true);
  EXPECT_TRUE(window.control(showSetup).checked);
  EXPECT_TRUE(window.control(showLabel).visible);
}

TEST(MainWindowModel, ExcursionsSwitchBothBoundsAndTheMinimumDuration) {
  MainWindowModel window;
  window.setChecked(excursionsLower, false);
  window.setChecked(showExcursions, false);
  // Turning excursions off unchecks and hides both bounds, though the lower one was already
  // unchecked.
  for (MainControl id : {excursionsUpper, excursionsLower}) {
    EXPECT_FALSE(window.control(id).checked) << controlName(id);
    EXPECT_FALSE(window.control(id).visible) << controlName(id);
  }
  for (MainControl id : {minExcursionLabel, minExcursionMinutes, minExcursionUnit})
    EXPECT_FALSE(window.control(id).visible) << controlName(id);

  window.setChecked(showExcursions, true);
  for (MainControl id :
       {excursionsUpper, excursionsLower, minExcursionLabel, minExcursionMinutes, minExcursionUnit})
    EXPECT_TRUE(window.control(id).visible) << controlName(id);
  // Turning excursions back on checks both bounds again, not only the one that was on before.
  EXPECT_TRUE(window.control(excursionsUpper).checked);
  EXPECT_TRUE(window.control(excursionsLower).checked);
}

// A check box, and the controls it hides when cleared and shows when ticked again.
struct VisibilityCase {
  MainControl checkBox;
  std::vector<MainControl> shown;
};

class GroupVisibility : public ::testing::TestWithParam<VisibilityCase> {};

TEST_P(GroupVisibility, HidesAndShowsItsControlsAndKeepsTheirValues) {
  MainWindowModel window;
  // showMkt and the pie chart button are set first so the test can see that hiding their group
  // keeps their values; showMkt is itself in the graph case's list.
  window.setChecked(showMkt, true);
  window.select(chartPie);
  window.setChecked(GetParam().checkBox, false);
  for (MainControl id : GetParam().shown)
    EXPECT_FALSE(window.control(id).visible) << controlName(id);
  EXPECT_TRUE(window.control(showMkt).checked);
  EXPECT_TRUE(window.control(chartPie).checked);
  window.setChecked(GetParam().checkBox, true);
  for (MainControl id : GetParam().shown)
    EXPECT_TRUE(window.control(id).visible) << controlName(id);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, GroupVisibility,
    ::testing::Values(VisibilityCase{showHistogram,
                                     {minBinLabel, minBinMinutes, minBinUnit, chartKindGroup,
                                      valuesGroup, rangeGroup}},
                      VisibilityCase{showGraph,
                                     {sampleStepLabel, sampleStep, windowGroup, compress,
                                      coefficientLabel, coefALabel, coefA, coefBLabel, coefB,
                                      showMkt, activationEnergy, activationEnergyUnit}}));

TEST(MainWindowModel, ClearingARadioButtonRunsNoRuleAndSelectsNothingElse) {
  MainWindowModel window;
  window.PuskFile(kExport);
  window.select(rangePartial);
  window.setText(rangeFrom, "1");
  // Clearing runs no rule, so the range boxes stay enabled with their text and rangeFull is not
  // selected in its place.
  window.clear(rangePartial);
  EXPECT_FALSE(window.control(rangeFull).checked);
  EXPECT_TRUE(window.control(rangeFrom).enabled);
  EXPECT_EQ(window.control(rangeFrom).text, "1");
  // With no range button selected the option is nullopt, and the same holds for the chart kind
  // once both its buttons are cleared.
  EXPECT_EQ(window.reportOptions().histogramRange, std::nullopt);

  window.clear(chartBar);
  window.clear(chartPie);
  EXPECT_EQ(window.reportOptions().histogramChart, std::nullopt);
  // select takes only radio buttons; given a check box it throws invalid_argument.
  EXPECT_THROW(window.select(showMkt), std::invalid_argument);
}

TEST(MainWindowModel, RangeChoiceRefillsTheBoxesFromTheDevice) {
  MainWindowModel window;
  window.PuskFile(kExport);
  window.select(rangePartial);
  EXPECT_TRUE(window.control(rangeTo).enabled);
  EXPECT_TRUE(window.control(rangeFromLabel).enabled);
  window.setText(rangeFrom, "0");
  window.setText(rangeTo, "10");

  window.select(rangeFull);
  EXPECT_FALSE(window.control(rangeTo).enabled);
  EXPECT_FALSE(window.control(rangeToLabel).enabled);
  // Full range still writes the device's minimum into the box it disables.
  EXPECT_EQ(window.control(rangeFrom).text, "-20");

  window.setText(rangeFrom, "3");
  window.select(rangePartial);
  // Partial range overwrites the typed values with the device's range, -20 to 85.
  EXPECT_EQ(window.control(rangeFrom).text, "-20");
  EXPECT_EQ(window.control(rangeTo).text, "85");
  // Selecting the button that is selected already runs its rule again.
  window.setText(rangeTo, "7");
  window.select(rangePartial);
  EXPECT_EQ(window.control(rangeTo).text, "85");
}

TEST(MainWindowModel, RangeChoiceWithoutAnExportLeavesTheBoxesEmpty) {
  MainWindowModel window;
  window.setText(rangeFrom, "5");
  window.select(rangePartial);
  // With no export loaded there is no range, so the value typed earlier is emptied.
  EXPECT_EQ(window.control(rangeFrom).text, "");
  EXPECT_EQ(window.control(rangeTo).text, "");
}

// Exports write "1", "1,0" or "15.0" for alike values; the window shows
// them in one form, and what is no plain number as written.
TEST(MainWindowModel, NumbersTakenFromAnExportShowInOneForm) {
  // What an export writes, and how it should show as a coefficient and as a bound.
  struct Case {
    const char* written;
    const char* coefficient;
    const char* bound;
  };
  // Coefficients gain ,0 when whole, so 1 shows 1,0 and +2 shows +2,0, while bounds keep whole
  // numbers as written; both turn a decimal point into a comma, so 15.0 shows 15,0. Text that is
  // no plain number, such as 1e3, 1,2,3 or empty text, passes through unchanged.
  for (const Case& c :
       {Case{"1", "1,0", "1"}, Case{"0", "0,0", "0"}, Case{"1,0", "1,0", "1,0"},
        Case{"15.0", "15,0", "15,0"}, Case{"-0.25", "-0,25", "-0,25"}, Case{"+2", "+2,0", "+2"},
        Case{"1e3", "1e3", "1e3"}, Case{"", "", ""}, Case{"1,2,3", "1,2,3", "1,2,3"}}) {
    EXPECT_EQ(coefficientText(c.written), c.coefficient) << c.written;
    EXPECT_EQ(boundText(c.written), c.bound) << c.written;
  }

  MainWindowModel window;
  window.PuskFile(std::filesystem::path(KORVALD_TEST_DATA) / "golden-slash-dates.txt");
  EXPECT_EQ(window.control(coefA).text, "1,0");  // written "1"
  EXPECT_EQ(window.control(coefB).text, "0,1");
  // Bound captions keep whole numbers as written, here 25 and -5.
  EXPECT_EQ(window.control(excursionsUpper).caption, "Верхняя 25 °C");
  EXPECT_EQ(window.control(excursionsLower).caption, "Нижняя -5 °C");
}

TEST(MainWindowModel, LoadingFillsTheWindowFromTheExport) {
  int officeAsked = 0;
  // The callable counts how often the office is asked and always answers yes.
  MainWindowModel window([&] {
    ++officeAsked;
    return true;
  });
  // A typed coefficient and a partial range are set before loading, so the test shows that the
  // load replaces both.
  window.setText(coefA, "9");
  window.select(rangePartial);
  window.PuskFile(kExport);

  EXPECT_EQ(window.control(sourceFile).text, kExport.string());
  EXPECT_EQ(window.sourcePath(), kExport.string());
  EXPECT_EQ(window.control(MainControl::window).caption,
            "Korvald - 5C000000A1B2C321 DS1921L-F52 (-20°С - +85°С)");
  EXPECT_EQ(window.control(excursionsUpper).caption, "Верхняя 8 °C");
  EXPECT_EQ(window.control(excursionsLower).caption, "Нижняя 2 °C");
  EXPECT_EQ(window.control(coefA).text, "1,01");
  EXPECT_EQ(window.control(coefB).text, "-0,2");
  EXPECT_EQ(
      window.control(labelList)
          .items,  // The sample heading ends the label section but is still read as a label line.
      (std::vector<std::string>{"Склад 3", "Рейс 17", "Значения температуры"}));

  const std::vector<std::string> dates{"01.12.2026", "02.12.2026", "03.12.2026"};
  // Each distinct sample date appears once; the start chooser selects the first date and the end
  // chooser the last, index 2 here.
  EXPECT_EQ(window.control(windowStartDate).items, dates);
  EXPECT_EQ(window.control(windowEndDate).items, dates);
  EXPECT_EQ(window.control(windowStartDate).selected, 0);
  EXPECT_EQ(window.control(windowEndDate).selected, 2);
  EXPECT_EQ(window.control(windowStartHour).items, twoDigits(23));
  EXPECT_EQ(window.control(windowEndMinute).items, twoDigits(59));

  const ReportOptions o = window.reportOptions();
  // The load sets the window from 01.12.2026 07:50 to 03.12.2026 11:40, the same span
  // showFullRange restores in a later test.
  EXPECT_EQ(o.windowStartDate, "01.12.2026");
  EXPECT_EQ(o.windowStartHour, "07");
  EXPECT_EQ(o.windowStartMinute, "50");
  EXPECT_EQ(o.windowEndDate, "03.12.2026");
  EXPECT_EQ(o.windowEndHour, "11");
  EXPECT_EQ(o.windowEndMinute, "40");
  // Loading also returns the range to full, filled with the device's -20 to 85 and disabled.
  EXPECT_EQ(o.histogramRange, HistogramRange::Full);
  EXPECT_EQ(o.rangeFrom, "-20");
  EXPECT_EQ(o.rangeTo, "85");
  EXPECT_FALSE(window.control(rangeFrom).enabled);
  EXPECT_TRUE(window.control(microsoftOffice).enabled);
  EXPECT_TRUE(window.control(openOffice).enabled);
  // This single load asked the office once.
  EXPECT_EQ(officeAsked, 1);
}

TEST(MainWindowModel, OpenOfficeStaysAsItWasWhenTheOfficeDoesNotAnswer) {
  bool answers = true;
  MainWindowModel window([&]() -> bool {
    if (!answers) throw std::runtime_error("no office");
    return true;
  });
  // A window built without a callable leaves openOffice disabled after a load.
  MainWindowModel silent;
  silent.PuskFile(kExport);
  EXPECT_FALSE(silent.control(openOffice).enabled);

  window.PuskFile(kExport);
  answers = false;
  window.setEnabled(openOffice, false);
  // The callable now throws; the load does not pass the exception on and leaves openOffice as it
  // was set just before, disabled.
  window.PuskFile(kExport);
  EXPECT_FALSE(window.control(openOffice).enabled);
  // The load enables microsoftOffice whatever the office answers.
  EXPECT_TRUE(window.control(microsoftOffice).enabled);
}

TEST(MainWindowModel, CheckingTheOfficeEnablesOpenOfficeOnlyWhenItAnswers) {
  bool answers = false;
  int asked = 0;
  MainWindowModel window([&] {
    ++asked;
    return answers;
  });
  // A false answer leaves openOffice disabled; only a true answer enables it.
  window.checkOffice();
  EXPECT_FALSE(window.control(openOffice).enabled);
  answers = true;
  window.checkOffice();
  EXPECT_TRUE(window.control(openOffice).enabled);
  answers = false;
  window.checkOffice();  // a later failure leaves the button as it was
  EXPECT_TRUE(window.control(openOffice).enabled);
  EXPECT_EQ(asked, 3);
}

TEST(MainWindowModel, ASecondLoadReplacesEverythingButMissingBoundCaptions) {
  MainWindowModel window;
  window.PuskFile(kExport);
  // The second date of the first file is picked so the test shows that the second load does not
  // carry it over.
  window.pick(windowStartDate, 1);
  window.PuskFile(kBareExport);

  // The bare export has no bound lines, so the first file's upper caption remains.
  EXPECT_EQ(window.control(excursionsUpper).caption, "Верхняя 8 °C");
  EXPECT_EQ(window.control(coefA).text, "1,01");
  EXPECT_TRUE(window.control(labelList).items.empty());
  // Its single sample date becomes the only item and the chosen text, with the start hour 10 and
  // the range boxes showing 15 and 46.
  EXPECT_EQ(window.control(windowStartDate).items, std::vector<std::string>{"05.12.2026"});
  EXPECT_EQ(window.control(windowStartDate).text, "05.12.2026");
  EXPECT_EQ(window.control(windowStartHour).text, "10");
  EXPECT_EQ(window.control(rangeFrom).text, "15");
  EXPECT_EQ(window.control(rangeTo).text, "46");
  // No status lines remain after the second load.
  EXPECT_TRUE(window.loadedExport().statusLines.empty());
}

TEST(MainWindowModel, AnExportWithoutSamplesOrKnownModelLeavesTheChoosersAtZero) {
  MainWindowModel window;
  window.PuskFile(kExport);
  window.PuskFile(std::filesystem::path(KORVALD_TEST_DATA) / "options-export-nosamples.txt");

  for (MainControl date : {windowStartDate, windowEndDate}) {
    EXPECT_TRUE(window.control(date).items.empty());
    EXPECT_EQ(window.control(date).text, "");
  }
  // With no samples the hours show 0 while the minutes show 00.
  EXPECT_EQ(window.control(windowStartHour).text, "0");
  EXPECT_EQ(window.control(windowStartMinute).text, "00");
  EXPECT_EQ(window.control(windowEndHour).text, "0");
  EXPECT_EQ(window.control(windowEndMinute).text, "00");
  EXPECT_EQ(window.control(rangeFrom).text, "");
  // Without a known model the range boxes stay empty even though full range is checked.
  EXPECT_EQ(window.control(rangeTo).text, "");
  EXPECT_TRUE(window.control(rangeFull).checked);
  // The caption still ends in a space where the range would follow the model.
  EXPECT_EQ(window.control(MainControl::window).caption, "Korvald - 33000000C4D5E6F7 DS1921X-F5 ");
  EXPECT_EQ(window.control(excursionsUpper).caption, "Верхняя 30 °C");
  // The missing lower bound line leaves the caption of the first file.
  EXPECT_EQ(window.control(excursionsLower).caption, "Нижняя 2 °C");
  EXPECT_TRUE(window.control(microsoftOffice).enabled);

  window.pick(windowEndHour, 5);
  window.showFullRange();
  // showFullRange on an export without samples returns the choosers to these same empty values.
  EXPECT_EQ(window.control(windowEndHour).text, "0");
  EXPECT_EQ(window.control(windowEndDate).text, "");
}

TEST(MainWindowModel, AnUnreadableFileLeavesTheWindowEmptiedWithItsPath) {
  MainWindowModel window;
  window.PuskFile(kExport);
  const auto missing = std::filesystem::path(KORVALD_TEST_DATA) / "options-no-such-export.txt";
  // The load throws FileInputError, yet the window is left emptied and showing the missing path.
  EXPECT_THROW(window.PuskFile(missing), text::FileInputError);
  EXPECT_EQ(window.control(sourceFile).text, missing.string());
  EXPECT_TRUE(window.control(labelList).items.empty());
  EXPECT_TRUE(window.control(windowStartDate).items.empty());
  // The end hour is empty here, unlike the 0 left by an export without samples.
  EXPECT_EQ(window.control(windowEndHour).text, "");
  EXPECT_TRUE(window.loadedExport().sampleLines.empty());
}

TEST(MainWindowModel, DateChangesResetTheTimeAndFullRangeRestoresIt) {
  MainWindowModel window;
  window.PuskFile(kExport);

  window.pick(windowStartDate, 1);
  // Picking a start date resets the start time to 00:00.
  EXPECT_EQ(window.control(windowStartHour).text, "00");
  EXPECT_EQ(window.control(windowStartMinute).text, "00");
  window.setText(windowEndDate, "02.12.2026");
  // Typing an end date sets the end time to 23:59 and selects the matching item, index 1.
  EXPECT_EQ(window.control(windowEndHour).text, "23");
  EXPECT_EQ(window.control(windowEndMinute).text, "59");
  EXPECT_EQ(window.control(windowEndDate).selected, 1);

  // Picking the same date again still counts as a change.
  window.setText(windowStartHour, "05");
  window.pick(windowStartDate, 1);
  EXPECT_EQ(window.control(windowStartHour).text, "00");

  window.setText(windowStartHour, "12");
  // showFullRange undoes the picked date and the typed hour, restoring the first and last sample
  // times.
  window.showFullRange();
  const ReportOptions o = window.reportOptions();
  EXPECT_EQ(o.windowStartDate, "01.12.2026");
  EXPECT_EQ(o.windowStartHour, "07");
  EXPECT_EQ(o.windowStartMinute, "50");
  EXPECT_EQ(o.windowEndDate, "03.12.2026");
  EXPECT_EQ(o.windowEndHour, "11");
  EXPECT_EQ(o.windowEndMinute, "40");
}

TEST(MainWindowModel, ClearTitlesEmptiesBothBoxes) {
  MainWindowModel window;
  window.setText(titleLine1, "Склад");
  window.setText(titleLine2, "Рейс");
  window.clearTitles();
  EXPECT_EQ(window.reportOptions().titleLine1, "");
  EXPECT_EQ(window.reportOptions().titleLine2, "");
}

TEST(MainWindowModel, ObserversHearEachChangeUntilTheirSubscriptionEnds) {
  MainWindowModel window;
  std::vector<MainControl> heard;
  {
    // The observer is heard only while subscription lives; leaving the block ends it, so the final
    // call is not heard.
    Subscription subscription = window.observe([&](MainControl id) { heard.push_back(id); });
    window.setChecked(showExcursions, false);
    window.setChecked(showExcursions, false);  // no change, nothing to hear
  }
  window.setChecked(showExcursions, true);
  // Every entry comes from the first call: the check box, then its dependent controls, with both
  // bounds twice, matching their two changes, checked and visible.
  EXPECT_EQ(heard, (std::vector<MainControl>{showExcursions, excursionsUpper, excursionsUpper,
                                             excursionsLower, excursionsLower, minExcursionLabel,
                                             minExcursionMinutes, minExcursionUnit}));
}

}  // namespace
}  // namespace korvald::options
