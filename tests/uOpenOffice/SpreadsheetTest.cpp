/*
 * Tests the spreadsheet wrappers on the CalcTest fixture: sheets, cells and ranges, number
 * formats, merging, replacing, sizes, formatting, errors, and releasing the document. Getters
 * return references to wrappers that are reused and repointed, so a reference taken earlier
 * follows the last lookup; the tests check that failed lookups leave that target alone. Cells are
 * addressed as (column, row) from zero, so GetCell(1, 2) is B3. Layer checks raise LayerCheckError
 * with fixed messages, while the office's own errors arrive as OfficeError.
 */
#include <gtest/gtest.h>

#include "OfficeEnvironment.h"

namespace uoo::testing {
namespace {

// Both calls return one wrapper, which now stands for sheet 1, so text written through first lands
// on the second sheet.
TEST_F(CalcTest, RepointedSheetWrapperStandsForTheLastSheetAskedFor) {
  TOOCalcSheet& first = calc().Sheets().GetSheet(0);
  TOOCalcSheet& second = calc().Sheets().GetSheet(1);
  EXPECT_EQ(&first, &second);
  EXPECT_EQ(first.SheetIndex(), 1);
  first.GetCell(0, 0).AsText("on the second sheet");
  EXPECT_EQ(sheet(1).GetCell(0, 0).AsText(), "on the second sheet");
  EXPECT_EQ(sheet(0).GetCell(0, 0).AsText(), "");
}

TEST_F(CalcTest, CellValuesTypesAndFormulas) {
  sheet().GetCell(0, 0).AsNumber(2.5);
  sheet().GetCell(0, 1).AsFormula("=A1*2");
  sheet().GetCell(0, 2).AsText("Температура");
  // A2 holds =A1*2, so with A1 at 2.5 its value reads back as 5.0, while AsFormula returns the
  // formula text.
  EXPECT_DOUBLE_EQ(sheet().GetCell(0, 1).AsNumber(), 5.0);
  EXPECT_EQ(sheet().GetCell(0, 1).AsFormula(), "=A1*2");
  EXPECT_EQ(sheet().GetCell(0, 2).AsText(), "Температура");
  EXPECT_EQ(sheet().GetCell(0, 0).DataType(), odtNumber);
  EXPECT_EQ(sheet().GetCell(0, 1).DataType(), odtFormula);
  EXPECT_EQ(sheet().GetCell(0, 2).DataType(), odtText);
  EXPECT_EQ(sheet().GetCell(0, 3).DataType(), odtEmpty);
}

TEST_F(CalcTest, AsDateOneAndAHalfIsNoonOfTheLastDayOf1899) {
  // Add registers the format code and returns its key. Find gives the same key for the same code
  // and -1 for a code never added.
  const std::int32_t key = calc().NumberFormats().Add("DD.MM.YYYY HH:MM");
  EXPECT_EQ(calc().NumberFormats().Find("DD.MM.YYYY HH:MM"), key);
  EXPECT_EQ(calc().NumberFormats().Find("DD.MM.YYYY \"never\""), -1);
  TOOCalcCell& cell = sheet().GetCell(0, 0);
  cell.AsDate(1.5);
  cell.Format(key);
  EXPECT_EQ(cell.Format(), key);
  EXPECT_DOUBLE_EQ(cell.AsDate(), 1.5);
  // AsText returns the displayed text, so it follows the format just set: serial 1.5 is day 1 plus
  // half a day.
  EXPECT_EQ(cell.AsText(), "31.12.1899 12:00");
  // The built-in date-time key the graph data uses is accepted as it stands.
  cell.Format(50);
  EXPECT_EQ(cell.Format(), 50);
}

TEST_F(CalcTest, AsArrayFillsRowByRowAndRefusesAnotherSize) {
  TOOCalcCellRange& range = sheet().GetCellRange(0, 0, 1, 1);
  // The outer vector is rows and the inner one is columns, each entry a number or a string. Row
  // one fills A1 and B1, row two fills A2 and B2.
  range.AsArray({{1.0, std::string("b")}, {std::string("c"), 4.0}});
  EXPECT_DOUBLE_EQ(sheet().GetCellByName("A1").AsNumber(), 1.0);
  EXPECT_EQ(sheet().GetCellByName("B1").AsText(), "b");
  EXPECT_EQ(sheet().GetCellByName("A2").AsText(), "c");
  EXPECT_DOUBLE_EQ(sheet().GetCellByName("B2").AsNumber(), 4.0);

  const TOpenCellArray back = sheet().GetCellRangeByName("A1:B2").AsArray();
  ASSERT_EQ(back.size(), 2u);
  ASSERT_EQ(back[0].size(), 2u);
  EXPECT_EQ(std::get<std::string>(back[1][0]), "c");
  EXPECT_DOUBLE_EQ(std::get<double>(back[1][1]), 4.0);

  TOOCalcCellRange& again = sheet().GetCellRange(0, 0, 1, 1);
  // A 1 by 3 and a 1 by 2 array both differ from the 2 by 2 range. The office refuses them with
  // OfficeError, not a layer message.
  EXPECT_THROW(again.AsArray({{1.0, 2.0, 3.0}}), OfficeError);
  EXPECT_THROW(again.AsArray({{1.0, 2.0}}), OfficeError);
}

TEST_F(CalcTest, FormulaArrayRoundTrip) {
  // Columns 0 to 1 of row 0 are A1:B1. A1 gets the constant 2 and B1 gets =A1+1, which gives 3;
  // the read-back returns the same strings, including the constant.
  sheet().GetCellRange(0, 0, 1, 0).AsFormulaArray({{"2", "=A1+1"}});
  EXPECT_DOUBLE_EQ(sheet().GetCell(1, 0).AsNumber(), 3.0);
  EXPECT_EQ(sheet().GetCellRange(0, 0, 1, 0).AsFormulaArray(), (TOpenFormulaArray{{"2", "=A1+1"}}));
}

TEST_F(CalcTest, MergeJoinsAndSplits) {
  TOOCalcCellRange& range = sheet().GetCellRangeByName("A1:B1");
  range.Merge(true);
  EXPECT_TRUE(sheet().GetCellRangeByName("A1:B1").Merge());
  sheet().GetCellRangeByName("A1:B1").Merge(false);
  EXPECT_FALSE(sheet().GetCellRangeByName("A1:B1").Merge());
}

TEST_F(CalcTest, ReplaceAllOverEverySheetMatchingCase) {
  sheet(0).GetCell(0, 0).AsText("qscfthnmkolgfsdfcv0:05:00");
  sheet(1).GetCell(2, 3).AsText("aQSCFTHNMKOLGFSDFCVqscfthnmkolgfsdfcv");
  // Case-sensitive, so in the sheet 1 cell only the lower-case copy of the token goes, and the
  // prefix and the upper-case copy stay.
  calc().ReplaceAll("qscfthnmkolgfsdfcv", "", orpCaseSensitive);
  EXPECT_EQ(sheet(1).GetCell(2, 3).AsText(), "aQSCFTHNMKOLGFSDFCV");
  // The changed cell is read again as if typed in: a time text becomes a time.
  EXPECT_EQ(sheet(0).GetCell(0, 0).DataType(), odtNumber);
  // Removing the token from A1 of sheet 0 leaves 0:05:00, which is five minutes, or 5 / (24 * 60)
  // of a day.
  EXPECT_NEAR(sheet(0).GetCell(0, 0).AsNumber(), 5.0 / (24 * 60), 1e-9);
}

TEST_F(CalcTest, ReplaceAllOfOneSheetAndOfOneRangeStayWithin) {
  sheet(0).GetCell(0, 0).AsText("x1");
  sheet(0).GetCell(0, 1).AsText("x2");
  sheet(1).GetCell(0, 0).AsText("x3");
  // Of the texts, only x2 lies in A2:A3, so A1 keeps x1.
  sheet(0).GetCellRangeByName("A2:A3").ReplaceAll("x", "y", 0);
  EXPECT_EQ(sheet(0).GetCell(0, 0).AsText(), "x1");
  EXPECT_EQ(sheet(0).GetCell(0, 1).AsText(), "y2");
  // With whole words, x is only part of the word x1, so nothing changes. With flags 0 the same
  // call does replace, and only on sheet 0.
  sheet(0).ReplaceAll("x", "z", orpWholeWords);
  EXPECT_EQ(sheet(0).GetCell(0, 0).AsText(), "x1");
  sheet(0).ReplaceAll("x", "z", 0);
  EXPECT_EQ(sheet(0).GetCell(0, 0).AsText(), "z1");
  EXPECT_EQ(sheet(1).GetCell(0, 0).AsText(), "x3");
}

TEST_F(CalcTest, CellByNameRefusesARangeAndKeepsItsTarget) {
  TOOCalcCell& cell = sheet().GetCellByName("C3");
  try {
    // Asking for a range name as a cell raises LayerCheckError. The wrapper obtained before still
    // targets C3, as the write after it shows.
    sheet().GetCellByName("A1:B2");
    FAIL() << "a range name was accepted for a cell";
  } catch (const LayerCheckError& error) {
    EXPECT_STREQ(error.what(), "Try to return CellRange, expect Cell.");
  }
  cell.AsText("still C3");
  EXPECT_EQ(sheet().GetCell(2, 2).AsText(), "still C3");
}

TEST_F(CalcTest, OfficeErrorsPassWithTheOfficeMessageAndKeepTheTarget) {
  TOOCalcSheet& sheetWrapper = calc().Sheets().GetSheet(1);
  // An index past the last sheet raises OfficeError and leaves the shared sheet wrapper on sheet
  // 1.
  EXPECT_THROW(calc().Sheets().GetSheet(99), OfficeError);
  EXPECT_EQ(sheetWrapper.SheetIndex(), 1);
  try {
    sheet().GetCellRangeByName("no such range!");
    FAIL();
  } catch (const OfficeError& error) {
    EXPECT_FALSE(std::string(error.what()).empty());
    EXPECT_NE(error.officeType().find("com.sun.star."), std::string::npos);
  }
  // An unknown property name is the office's error too, never a crash.
  EXPECT_THROW(sheet().GetCell(0, 0).Para().Border().LeftDistance(5), OfficeError);
  EXPECT_THROW(sheet().GetCell(-1, 0), OfficeError);
}

TEST_F(CalcTest, SheetsInsertCopyDeleteAndActive) {
  TOOCalcSheets& sheets = calc().Sheets();
  const int before = sheets.Count();
  // The sheet is inserted at index 1, and with the third argument true it becomes the active
  // sheet.
  sheets.Insert("Данные", 1, true);
  EXPECT_EQ(sheets.Count(), before + 1);
  EXPECT_EQ(sheets.ActiveByName(), "Данные");
  EXPECT_EQ(sheets.ActiveByIndex(), 1);
  EXPECT_TRUE(sheets.IsExist("Данные"));
  sheets.ActiveByIndex(0);
  EXPECT_EQ(sheets.ActiveByIndex(), 0);
  EXPECT_EQ(sheets.Active().SheetIndex(), 0);

  try {
    // Copying onto an existing name is refused by the layer, and the count stays unchanged.
    sheets.GetSheet(0).Copy("Данные", 0);
    FAIL();
  } catch (const LayerCheckError& error) {
    EXPECT_STREQ(error.what(), "Sheet with specified name already exist.");
  }
  EXPECT_EQ(sheets.Count(), before + 1);
  sheets.GetSheet(0).Copy("Copy", 3);
  EXPECT_TRUE(sheets.IsExist("Copy"));
  // The order matters: the copy at index 3 is removed first by name, so index 1 still holds the
  // inserted sheet when it is deleted.
  sheets.DeleteByName("Copy");
  sheets.DeleteByIndex(1);
  EXPECT_FALSE(sheets.IsExist("Данные"));
  EXPECT_EQ(sheets.Count(), before);

  TOOCalcSheet& first = sheets.GetSheet(0);
  first.Name("Протокол");
  EXPECT_EQ(first.Name(), "Протокол");
  first.Visible(false);
  EXPECT_FALSE(sheets.GetSheet(0).Visible());
}

TEST_F(CalcTest, UsedAreaSizesAndPositions) {
  sheet().GetCell(1, 2).AsNumber(1);
  sheet().GetCell(3, 5).AsNumber(2);
  // The fields are sheet, first column, first row, last column and last row. The used area runs
  // from B3 (1, 2) to D6 (3, 5), the same as the address of B3:D6.
  EXPECT_EQ(sheet().UsedArea(), (TOpenRangeAddress{0, 1, 2, 3, 5}));
  EXPECT_EQ(sheet().GetCellRangeByName("B3:D6").Address(), (TOpenRangeAddress{0, 1, 2, 3, 5}));

  sheet().Columns().GetColumn(0).Width(2800);
  sheet().Rows().GetRow(1).Height(430);
  EXPECT_NEAR(sheet().Columns().GetColumn(0).Width(), 2800, 2);
  EXPECT_NEAR(sheet().Rows().Items(1).Height(), 430, 2);
  TOOCalcCell& b2 = sheet().GetCell(1, 1);
  // B2's left edge is the width of column A, 2800, within the rounding of 2.
  EXPECT_NEAR(b2.Left(), 2800, 2);
  EXPECT_NEAR(b2.Width(), sheet().Columns().GetColumn(1).Width(), 2);
  EXPECT_NEAR(sheet().GetCell(0, 1).Height(), 430, 2);
  sheet().Rows().GetRow(3).IsStartOfNewPage(true);
  EXPECT_TRUE(sheet().Rows().GetRow(3).IsStartOfNewPage());

  sheet().Rows().Insert(0, 2);
  // Inserting two rows at the top moves D6 (3, 5) to D8 (3, 7). Deleting column A then moves it to
  // C8 (2, 7).
  EXPECT_DOUBLE_EQ(sheet().GetCell(3, 7).AsNumber(), 2);
  sheet().Columns().Delete(0, 1);
  EXPECT_DOUBLE_EQ(sheet().GetCell(2, 7).AsNumber(), 2);
}

TEST_F(CalcTest, CellFormattingRoundTrips) {
  TOOCalcCell& cell = sheet().GetCell(0, 0);
  cell.Font().FontName("Arial Narrow");
  cell.Font().Height(13);
  cell.Font().Weight(150);
  cell.Para().HoriAlignment(ophCenter);
  EXPECT_EQ(cell.Font().FontName(), "Arial Narrow");
  EXPECT_EQ(cell.Font().Height(), 13);
  EXPECT_EQ(cell.Font().Weight(), 150);
  EXPECT_EQ(cell.Para().HoriAlignment(), ophCenter);

  // The protocol's thin line (a double line without a gap) stays visible.
  const TOpenBorderLine thinLine{0, 1, 1, 0};
  // The first field is the colour and the third the outer width. The bottom set on A1:F1 reaches
  // C1, while C2's top stays the default.
  sheet().GetCellRangeByName("A1:F1").Border().Bottom(thinLine);
  const TOpenBorderLine drawn = sheet().GetCellByName("C1").Border().Bottom();
  EXPECT_GT(drawn.OuterLineWidth, 0);
  EXPECT_EQ(drawn.Color, 0);
  EXPECT_EQ(sheet().GetCellByName("C2").Border().Top(), (TOpenBorderLine{}));
  const TOpenBorderLine wide{0x0000FF, 0, 35, 0};
  sheet().GetCell(0, 5).Border().Left(wide);
  EXPECT_EQ(sheet().GetCell(0, 5).Border().Left(), wide);

  // Red as the application writes it comes back as red.
  cell.BackColor(0x0000FF);
  EXPECT_EQ(cell.BackColor(), 0x0000FF);
  cell.Font().Color(0x7F00FF00);
  // The colour's top byte is dropped: 0x7F00FF00 reads back as 0x00FF00.
  EXPECT_EQ(cell.Font().Color(), 0x00FF00);
}

TEST_F(CalcTest, ConnectFalseReleasesTheDocumentButKeepsTheDesktop) {
  calc().Connect(false);
  // Connect() still reports true after the document is released, but calls that need the document
  // then raise OfficeError.
  EXPECT_TRUE(calc().Connect());
  EXPECT_THROW(calc().Sheets().Count(), OfficeError);
  EXPECT_THROW(calc().CloseDocument(), OfficeError);
}

}  // namespace
}  // namespace uoo::testing
