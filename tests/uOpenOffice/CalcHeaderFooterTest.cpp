/*
 * Checks that the header and footer parts of a Calc page style, reached through per-part model
 * cursors, keep the text written to them, that each style keeps its own parts, and that saving
 * carries the texts into the styles.xml part of the .ods file. The CalcTest fixture supplies the
 * document, and OdfPart reads the saved XML back by XPath.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "OdfReadBack.h"
#include "WriterEnvironment.h"

namespace uoo::testing {
namespace {

TEST_F(CalcTest, HeaderAndFooterTextOfASheetStyleIsWrittenBack) {
  TOOCalcPageStyle& style = calc().PageStyles().GetPageStyleByName("Default");
  style.HeaderIsOn(true);
  style.FooterIsOn(true);
  TOOModelCursor& cursor = style.GetModelCursor(ochLeftPageHeaderCenter);
  cursor.Text("Левая шапка");
  style.GetModelCursor(ochRightPageHeaderCenter).Text("Протокол");
  style.GetModelCursor(ochRightPageHeaderCenter).Font().Weight(150);
  style.GetModelCursor(ochRightPageFooterLeft).Text("Подвал");

  // Asked again, each part reads what was written through its cursor.
  EXPECT_EQ(calc()
                .PageStyles()
                .GetPageStyleByName("Default")
                .GetModelCursor(ochLeftPageHeaderCenter)
                .Text(),
            "Левая шапка");
  // A part that was never written reads as empty.
  EXPECT_EQ(style.GetModelCursor(ochRightPageHeaderLeft).Text(), "");

  try {
    // ochNone is refused with a LayerCheckError whose message quotes the name "ohfNone".
    style.GetModelCursor(ochNone);
    ADD_FAILURE() << "no part raised nothing";
  } catch (const LayerCheckError& error) {
    EXPECT_STREQ(error.what(), "Cursor type \"ohfNone\" only for internal use.");
  }

  const auto file = OfficeEnvironment::Folder("calc-header") / "header.ods";
  calc().SaveDocument(file.string(), "");
  const OdfPart styles(file, "styles.xml");
  const std::string page = "//style:master-page[@style:name='Default']";
  // A header with only its centre part is saved as plain text.
  EXPECT_EQ(styles.first(page + "/style:header"), "Протокол");
  // The left-page header is saved under header-left.
  EXPECT_EQ(styles.first(page + "/style:header-left"), "Левая шапка");
  // A footer text in a part other than the centre is saved inside its region element.
  EXPECT_EQ(styles.first(page + "/style:footer/style:region-left"), "Подвал");
}

TEST_F(CalcTest, HeaderCursorFollowsTheStyleItIsAskedOf) {
  calc().PageStyles().Append("Second");
  calc()
      .PageStyles()
      .GetPageStyleByName("Default")
      .GetModelCursor(ochRightPageHeaderLeft)
      .Text("Первый стиль");
  // The same part of another style is that style's own text.
  TOOModelCursor& other =
      calc().PageStyles().GetPageStyleByName("Second").GetModelCursor(ochRightPageHeaderLeft);
  // A newly appended style starts with an empty part.
  EXPECT_EQ(other.Text(), "");
  other.Text("Второй стиль");
  // Writing the second style's part leaves the first style's text as it was.
  EXPECT_EQ(calc()
                .PageStyles()
                .GetPageStyleByName("Default")
                .GetModelCursor(ochRightPageHeaderLeft)
                .Text(),
            "Первый стиль");
}

}  // namespace
}  // namespace uoo::testing
