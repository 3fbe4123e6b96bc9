/*
 * Tests the page styles of a Calc document through the CalcTest fixture: appending and finding
 * styles by name, sizes and margins in 1/100 mm, landscape swapping, and the layer's own checks.
 * Those checks raise LayerCheckError with fixed messages before the office is asked to do
 * anything.
 */
#include <gtest/gtest.h>

#include "OfficeEnvironment.h"

namespace uoo::testing {
namespace {

// Only LayerCheckError is caught; anything else propagates and fails the test. "(nothing raised)"
// turns a missing check into a readable message mismatch.
std::string MessageOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const LayerCheckError& error) {
    return error.what();
  }
  return "(nothing raised)";
}

TEST_F(CalcTest, PageStyleOfTheProtocol) {
  TOOCalcPageStyles& styles = calc().PageStyles();
  const int before = styles.Count();
  styles.Append("CalcTestStyle");
  EXPECT_EQ(styles.Count(), before + 1);

  TOOCalcPageStyle& style = calc().PageStyles().GetPageStyleByName("CalcTestStyle");
  // 21000 × 29700 in 1/100 mm is an A4 portrait page.
  style.Width(21000);
  style.Height(29700);
  style.HeaderIsOn(false);
  style.FooterIsOn(false);
  style.Margin().Left(1500);
  style.Margin().Right(1800);
  style.Margin().Top(1900);
  style.Margin().Bottom(1900);
  // The office keeps lengths in twips: a length may come back 1/100 mm off.
  EXPECT_NEAR(style.Width(), 21000, 2);
  EXPECT_NEAR(style.Height(), 29700, 2);
  EXPECT_FALSE(style.HeaderIsOn());
  EXPECT_NEAR(style.Margin().Right(), 1800, 2);
  EXPECT_TRUE(style.IsUserDefined());

  // Assigning the style to a sheet is what makes IsInUse report true.
  sheet().PageStyle("CalcTestStyle");
  EXPECT_EQ(sheet().PageStyle(), "CalcTestStyle");
  EXPECT_TRUE(calc().PageStyles().GetPageStyleByName("CalcTestStyle").IsInUse());

  // A second style of the same name is refused by the office.
  EXPECT_THROW(calc().PageStyles().Append("CalcTestStyle"), OfficeError);
  EXPECT_THROW(calc().PageStyles().GetPageStyleByName("No such style"), OfficeError);
}

// Landscape(false) on a portrait size changes nothing; Landscape(true) swaps the sides, so 21000 ×
// 29700 becomes 29700 × 21000.
TEST_F(CalcTest, LandscapeExchangesWidthAndHeightOnlyOnChange) {
  calc().PageStyles().Append("Wide");
  TOOCalcPageStyle& style = calc().PageStyles().GetPageStyleByName("Wide");
  style.Size({21000, 29700});
  style.Landscape(false);
  EXPECT_NEAR(style.Width(), 21000, 2);
  EXPECT_NEAR(style.Height(), 29700, 2);
  style.Landscape(true);
  EXPECT_NEAR(style.Width(), 29700, 2);
  EXPECT_NEAR(style.Height(), 21000, 2);
}

TEST_F(CalcTest, PageStyleChecksRaiseTheirMessagesAndChangeNothing) {
  TOOCalcPageStyles& styles = calc().PageStyles();
  // The count taken here shows at the end that none of the refused calls added or removed a style.
  const int count = styles.Count();
  EXPECT_EQ(MessageOf([&] { styles.Append(""); }), "Cannot append new page style with empty name.");
  EXPECT_EQ(MessageOf([&] { styles.DeleteByName("No such style"); }),
            "Page style with specified name not exist.");
  EXPECT_EQ(MessageOf([&] { styles.DeleteByName("Default"); }),
            "Specified page style is the default style.");
  EXPECT_EQ(MessageOf([&] { styles.DeleteByIndex(-1); }), "Page style index out of bounds.");
  // Index count is one past the last style, so it is out of bounds just like -1.
  EXPECT_EQ(MessageOf([&] { styles.DeleteByIndex(count); }), "Page style index out of bounds.");
  // Index 0 is the default style, and deleting it by index is refused with the same message as
  // deleting it by name.
  EXPECT_EQ(MessageOf([&] { styles.DeleteByIndex(0); }),
            "Specified page style is the default style.");
  EXPECT_EQ(MessageOf([&] { styles.GetPageStyleByName("Default").Name("Mine"); }),
            "Specified page style is the default style.");
  EXPECT_EQ(styles.Count(), count);

  // A user style can be renamed and then deleted under its new name, which brings the count back
  // to where it started.
  styles.Append("Temporary");
  styles.GetPageStyleByName("Temporary").Name("Renamed");
  styles.DeleteByName("Renamed");
  EXPECT_EQ(styles.Count(), count);
}

}  // namespace
}  // namespace uoo::testing
