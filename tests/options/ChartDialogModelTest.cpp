/*
 * Drives a ChartDialogModel bound to a MainWindowModel and checks both the dialog's controls and
 * the ChartOptions it writes back. show() fills the controls from the options, and setChecked,
 * setText, pick and selectTimeKind run the dialog's rules on its controls. ok() validates and
 * stores, returning whether it closed and any messages. close() stores some choices and resets
 * bounds and division to automatic. In these tests 999999 is the automatic bound or time unit,
 * while the automatic temperature division is 0.
 */
#include <gtest/gtest.h>

#include "OptionsFixtures.h"
#include "options/ChartDialogModel.h"
#include "text/NumberText.h"

namespace korvald::options {
namespace {

using enum ChartControl;
using testing::kExport;

// Each test gets a fresh window; chart refers to that window's own options, so whatever the dialog
// stores is read there directly.
class ChartDialog : public ::testing::Test {
 protected:
  MainWindowModel window;
  ChartDialogModel dialog{window};
  ChartOptions& chart = window.chartOptions();
};

TEST_F(ChartDialog, StartsAutomaticWithTheListsDisabled) {
  dialog.show();
  EXPECT_TRUE(dialog.isOpen());
  EXPECT_EQ(dialog.control(markerChoice).selected, 9);
  EXPECT_EQ(dialog.control(markerChoice).items.back(), "без маркера");
  EXPECT_FALSE(dialog.control(swatch).color);
  EXPECT_TRUE(dialog.control(boundsAuto).checked);
  EXPECT_FALSE(dialog.control(minBox).enabled);
  EXPECT_FALSE(dialog.control(maxLabel).enabled);
  EXPECT_EQ(dialog.control(divisionBox).text, "1");
  EXPECT_FALSE(dialog.control(divisionBox).enabled);
  EXPECT_EQ(dialog.control(timeChoice).selected, 0);
  // There are twenty-three hour entries and thirty-one day entries; the TimeDivision cases below
  // fit a stored unit of entry + 1 hours or days, counted in days.
  EXPECT_EQ(dialog.control(hoursList).items.size(), 23u);
  EXPECT_EQ(dialog.control(daysList).items.size(), 31u);
  EXPECT_FALSE(dialog.control(hoursList).enabled);
  EXPECT_EQ(dialog.control(daysList).text, "1");
}

TEST_F(ChartDialog, ManualBoundsFillFromTheLoadedDevice) {
  window.PuskFile(kExport);  // DS1921L-F52: (-20°С - +85°С)
  dialog.show();
  dialog.setChecked(boundsManual, true);
  EXPECT_FALSE(dialog.control(boundsAuto).checked);
  EXPECT_TRUE(dialog.control(minBox).enabled);
  EXPECT_TRUE(dialog.control(maxLabel).enabled);
  // Switching to manual fills the empty boxes from the loaded device's range, -20 to 85.
  EXPECT_EQ(dialog.control(minBox).text, "-20");
  EXPECT_EQ(dialog.control(maxBox).text, "85");

  // Ticking "Автоматически" clears the manual box, which empties both boxes.
  dialog.setChecked(boundsAuto, true);
  EXPECT_FALSE(dialog.control(boundsManual).checked);
  EXPECT_EQ(dialog.control(minBox).text, "");
  EXPECT_FALSE(dialog.control(maxBox).enabled);

  // Unticking it ticks the manual box, which fills only an empty box.
  dialog.setText(minBox, "3");
  // minBox was given 3 while disabled, so when manual comes back only maxBox is empty and only it
  // is filled.
  dialog.setChecked(boundsAuto, false);
  EXPECT_TRUE(dialog.control(boundsManual).checked);
  EXPECT_EQ(dialog.control(minBox).text, "3");
  EXPECT_EQ(dialog.control(maxBox).text, "85");
}

TEST_F(ChartDialog, EqualBoundsAreRefusedAndTheCloseBoxMakesThemAutomatic) {
  dialog.show();
  dialog.setChecked(boundsManual, true);
  dialog.setText(minBox, "10");
  dialog.setText(maxBox, "10");
  const auto outcome = dialog.ok();
  EXPECT_FALSE(outcome.closed);
  EXPECT_EQ(outcome.messages, std::vector<std::string>{"Значение оси задано неверно."});
  EXPECT_TRUE(dialog.isOpen());
  // ok has already stored the minimum before refusing equal bounds, and the close box then resets
  // both bounds to 999999.
  EXPECT_EQ(chart.axisMin, 10);
  dialog.close();
  EXPECT_FALSE(dialog.isOpen());
  EXPECT_EQ(chart.axisMin, 999999);
  EXPECT_EQ(chart.axisMax, 999999);
}

TEST_F(ChartDialog, AMissingBoundKeepsTheValuesAndStillClosesWhenTheyAreValid) {
  dialog.show();
  dialog.setChecked(boundsManual, true);
  dialog.setText(minBox, "0.5");
  dialog.setText(maxBox, "30");
  ASSERT_TRUE(dialog.ok().closed);
  EXPECT_EQ(chart.axisMin, 0.5);

  dialog.show();
  dialog.setText(maxBox, "");
  const auto outcome = dialog.ok();
  EXPECT_EQ(outcome.messages, std::vector<std::string>{"Значение оси не задано."});
  // An empty bound brings a message yet still closes, and neither stored bound changes from the
  // 0.5 to 30 stored first.
  EXPECT_TRUE(outcome.closed);
  EXPECT_EQ(chart.axisMin, 0.5);
  EXPECT_EQ(chart.axisMax, 30);
}

TEST_F(ChartDialog, ABoundThatIsNoNumberKeepsTheDialogOpen) {
  dialog.show();
  dialog.setChecked(divisionManual, true);
  dialog.setText(divisionBox, "5");
  dialog.setChecked(boundsManual, true);
  dialog.setText(minBox, "0");
  dialog.setText(maxBox, "abc");
  EXPECT_THROW(dialog.ok(), text::ConversionError);
  EXPECT_TRUE(dialog.isOpen());
  // The division is stored before the bounds are converted, so 5 survives the exception while
  // axisMin keeps its automatic 999999.
  EXPECT_EQ(chart.tempMajorUnit, 5);  // taken before the failing step
  EXPECT_EQ(chart.axisMin, 999999);

  dialog.setText(divisionBox, "2,5");
  // maxBox still holds abc, so this ok throws whatever the division box makes of 2,5.
  EXPECT_THROW(dialog.ok(), text::ConversionError);
}

// kind 0 is automatic, 1 hours and 2 days, as the enabled lists show; entry is the list position
// picked, and majorUnit and index are what ok should store.
struct TimeCase {
  int kind;
  int entry;
  double majorUnit;
  std::string index;
};

class TimeDivision : public ChartDialog, public ::testing::WithParamInterface<TimeCase> {};

TEST_P(TimeDivision, OkStoresTheChosenEntry) {
  const TimeCase& c = GetParam();
  dialog.show();
  dialog.selectTimeKind(c.kind);
  EXPECT_EQ(dialog.control(hoursList).enabled, c.kind == 1);
  EXPECT_EQ(dialog.control(daysList).enabled, c.kind == 2);
  if (c.kind != 0) dialog.pick(c.kind == 1 ? hoursList : daysList, c.entry);
  ASSERT_TRUE(dialog.ok().closed);
  EXPECT_EQ(chart.timeUnitKind, c.kind);
  EXPECT_DOUBLE_EQ(chart.timeMajorUnit, c.majorUnit);
  EXPECT_EQ(chart.timeUnitIndex, c.index);
}

// Hours entry 5 gives 0.25, that is 6 of 24 hours; days entry 6 gives 7; automatic stores 999999
// and leaves the index empty.
INSTANTIATE_TEST_SUITE_P(Kinds, TimeDivision,
                         ::testing::Values(TimeCase{1, 5, 0.25, "5"}, TimeCase{2, 6, 7, "6"},
                                           TimeCase{0, 0, 999999, ""}));

TEST_F(ChartDialog, AutomaticTimeAfterHoursRestoresTheAutomaticValueButKeepsTheIndex) {
  dialog.show();
  dialog.selectTimeKind(1);
  dialog.pick(hoursList, 5);
  ASSERT_TRUE(dialog.ok().closed);
  dialog.show();
  EXPECT_EQ(dialog.control(hoursList).selected, 5);
  dialog.selectTimeKind(0);
  ASSERT_TRUE(dialog.ok().closed);
  EXPECT_EQ(chart.timeMajorUnit, 999999);
  // Automatic time overwrites the unit but not the index, so the hours list can reopen at entry 5
  // later.
  EXPECT_EQ(chart.timeUnitIndex, "5");
}

TEST_F(ChartDialog, UntickingTheManualDivisionGivesAutomaticNextTime) {
  chart.tempMajorUnit = 5;
  dialog.show();
  EXPECT_TRUE(dialog.control(divisionManual).checked);
  EXPECT_FALSE(dialog.control(divisionAuto).checked);
  EXPECT_EQ(dialog.control(divisionBox).text, "5");
  EXPECT_TRUE(dialog.control(divisionBox).enabled);
  dialog.setChecked(divisionManual, false);
  EXPECT_TRUE(dialog.control(divisionAuto).checked);
  EXPECT_FALSE(dialog.control(divisionBox).enabled);
  ASSERT_TRUE(dialog.ok().closed);
  // The automatic temperature division is stored as 0, unlike the 999999 used for bounds and time.
  EXPECT_EQ(chart.tempMajorUnit, 0);
  dialog.show();
  EXPECT_TRUE(dialog.control(divisionAuto).checked);
}

TEST_F(ChartDialog, ColourMarkerTimeKindAndGridTakeEffectWithoutOk) {
  dialog.show();
  dialog.chooseColor(0x0000FF);
  dialog.selectMarker(3);
  dialog.selectTimeKind(2);
  dialog.setChecked(grid, true);
  dialog.setChecked(boundsManual, true);
  dialog.setText(minBox, "0");
  dialog.setText(maxBox, "30");
  dialog.setChecked(divisionManual, true);
  dialog.close();
  // Colour, marker, time kind and grid are stored as soon as they change, but close without ok
  // resets the bounds and division to automatic and leaves the time unit at 999999.
  EXPECT_EQ(chart.lineColor, 0x0000FF);
  EXPECT_EQ(chart.marker, 3);
  EXPECT_EQ(chart.timeUnitKind, 2);
  // Grid lines are stored as the text true, not as a bool.
  EXPECT_EQ(chart.gridLines, "true");
  EXPECT_EQ(chart.axisMin, 999999);
  EXPECT_EQ(chart.tempMajorUnit, 0);
  EXPECT_EQ(chart.timeMajorUnit, 999999);
}

TEST_F(ChartDialog, CancellingTheColourDialogKeepsTheColourAnd909090MeansNone) {
  chart.lineColor = 0x00FF00;
  dialog.show();
  EXPECT_EQ(dialog.control(swatch).color, 0x00FF00);
  dialog.close();  // the colour dialog was cancelled: nothing chosen
  EXPECT_EQ(chart.lineColor, 0x00FF00);

  dialog.show();
  // 34 + 223·256 + 13·65536 = 909090, which the dialog turns into kNoColor instead of keeping it
  // as a colour.
  dialog.chooseColor(34 + (223 << 8) + (13 << 16));
  EXPECT_EQ(chart.lineColor, ChartOptions::kNoColor);
}

TEST_F(ChartDialog, ShowingLeavesAutomaticControlsAsTheyWereLastClosed) {
  dialog.show();
  dialog.setChecked(boundsManual, true);
  dialog.setText(minBox, "0");
  dialog.setText(maxBox, "30");
  ASSERT_TRUE(dialog.ok().closed);

  // Both bounds become automatic, yet show keeps the manual controls from the last close, and ok
  // then stores 0 and 30 again.
  chart.axisMin = chart.axisMax = ChartOptions::kAutomatic;  // as a template loads it
  dialog.show();
  EXPECT_TRUE(dialog.control(boundsManual).checked);
  EXPECT_EQ(dialog.control(minBox).text, "0");
  EXPECT_EQ(dialog.control(maxBox).text, "30");
  ASSERT_TRUE(dialog.ok().closed);
  EXPECT_EQ(chart.axisMin, 0);
  EXPECT_EQ(chart.axisMax, 30);
}

TEST_F(ChartDialog, ShowingWritesFixedValuesInTheGeneralNumberForm) {
  chart.axisMin = -2.5;
  chart.axisMax = 8;
  chart.timeUnitKind = 2;
  chart.timeUnitIndex = "4";
  chart.marker = 0;
  chart.gridLines = "true";
  dialog.show();
  // -2.5 shows with a decimal comma and 8 without any decimals.
  EXPECT_EQ(dialog.control(minBox).text, "-2,5");
  EXPECT_EQ(dialog.control(maxBox).text, "8");
  EXPECT_EQ(dialog.control(markerChoice).selected, 0);
  EXPECT_TRUE(dialog.control(grid).checked);
  EXPECT_EQ(dialog.control(timeChoice).selected, 2);
  EXPECT_TRUE(dialog.control(daysList).enabled);
  EXPECT_EQ(dialog.control(daysList).selected, 4);
}

// Values written straight into the options and what show should turn them into; shownHoursEntry is
// the hours list's selection.
struct StoredCase {
  int marker;
  int timeUnitKind;
  std::string timeUnitIndex;
  int shownMarker;
  int shownKind;
  int shownHoursEntry;
};

class StoredValues : public ChartDialog, public ::testing::WithParamInterface<StoredCase> {};

// Values a hand-edited template may hold show as the nearest meaning of "none".
TEST_P(StoredValues, OutsideTheirListsShowAsNone) {
  const StoredCase& c = GetParam();
  chart.marker = c.marker;
  chart.timeUnitKind = c.timeUnitKind;
  chart.timeUnitIndex = c.timeUnitIndex;
  dialog.show();
  EXPECT_EQ(dialog.control(markerChoice).selected, c.shownMarker);
  EXPECT_EQ(dialog.control(timeChoice).selected, c.shownKind);
  EXPECT_EQ(dialog.control(hoursList).selected, c.shownHoursEntry);
  dialog.close();
  // close writes the shown marker and kind back, replacing the out-of-range values.
  EXPECT_EQ(chart.marker, c.shownMarker);
  EXPECT_EQ(chart.timeUnitKind, c.shownKind);
}

// Markers 42 and -1 become 9 while 2 stays; hour indexes that are empty, x or 99 select entry 0;
// kind 7 becomes 0.
INSTANTIATE_TEST_SUITE_P(Templates, StoredValues,
                         ::testing::Values(StoredCase{42, 1, "", 9, 1, 0},
                                           StoredCase{-1, 1, "x", 9, 1, 0},
                                           StoredCase{2, 1, "99", 2, 1, 0},
                                           StoredCase{5, 7, "3", 5, 0, 0}));

}  // namespace
}  // namespace korvald::options
