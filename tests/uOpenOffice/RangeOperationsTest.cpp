/*
 * Tests range operations on the CalcTest sheets: copying with and without insertion, moving,
 * inserting and removing cells, series fill, sorting in place and to a copy, named ranges and
 * print titles read back from the saved file, and range borders. Cells are addressed as (column,
 * row) and ranges as (left, top, right, bottom), all counted from zero, so (0, 0, 2, 1) is A1:C2.
 */
#include <gtest/gtest.h>

#include <string>

#include "OdfReadBack.h"
#include "WriterEnvironment.h"

namespace uoo::testing {
namespace {

// Only LayerCheckError is caught; "(nothing raised)" turns a missing check into a message
// mismatch.
std::string MessageOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const LayerCheckError& error) {
    return error.what();
  }
  return "(nothing raised)";
}

// Read a cell of the given sheet by column and row.
double Number(TOOCalcSheet& sheet, int col, int row) { return sheet.GetCell(col, row).AsNumber(); }
std::string Text(TOOCalcSheet& sheet, int col, int row) { return sheet.GetCell(col, row).AsText(); }

TEST_F(CalcTest, CopyWithInsertionShiftsTheCellsBelowAndCopiesFromWhereTheSourceWent) {
  // Source A1:C2, a marker below the destination in A11 and one beside it in D11.
  sheet().GetCellRange(0, 0, 2, 1).AsArray({{1.0, 2.0, 3.0}, {4.0, 5.0, 6.0}});
  sheet().GetCell(0, 10).AsText("below");
  sheet().GetCell(3, 10).AsText("beside");

  // Copies onto sheet 0 at A11 and inserts downward. The source is two rows high, so A11:C12 is
  // shifted two rows: "below" ends up in A13, while D11 lies outside the three copied columns.
  sheet().GetCellRange(0, 0, 2, 1).Copy(0, 0, 10, oimDown);

  EXPECT_EQ(Number(sheet(), 0, 10), 1.0);
  EXPECT_EQ(Number(sheet(), 2, 11), 6.0);
  EXPECT_EQ(Text(sheet(), 0, 12), "below");   // pushed down by two rows
  EXPECT_EQ(Text(sheet(), 3, 10), "beside");  // column D untouched
  EXPECT_EQ(Number(sheet(), 1, 0), 2.0);      // the source stays
}

TEST_F(CalcTest, CopyMoveInsertAndRemoveCells) {
  sheet().GetCellRange(0, 0, 1, 0).AsArray({{7.0, 8.0}});
  // The first argument is the sheet, so (1, 2, 3) is C4 of the second sheet.
  sheet().GetCellRange(0, 0, 1, 0).Copy(1, 2, 3);  // to C4 of the second sheet
  EXPECT_EQ(Number(sheet(1), 2, 3), 7.0);
  EXPECT_EQ(Number(sheet(1), 3, 3), 8.0);

  sheet().GetCell(0, 0).Move(0, 4, 4);  // A1 to E5
  EXPECT_EQ(Number(sheet(), 4, 4), 7.0);
  EXPECT_EQ(sheet().GetCell(0, 0).DataType(), odtEmpty);

  sheet().GetCell(1, 0).Insert(oimDown);  // B1 moves to B2
  EXPECT_EQ(Number(sheet(), 1, 1), 8.0);
  EXPECT_EQ(sheet().GetCell(1, 0).DataType(), odtEmpty);

  sheet().GetCell(1, 0).Remove(odmUp);  // and back
  EXPECT_EQ(Number(sheet(), 1, 0), 8.0);

  // The office silently inserts nothing where filled cells would leave the
  // sheet; the caller hears of it.
  sheet().GetCell(0, 1048575).AsNumber(1);
  sheet().GetCell(0, 0).AsNumber(5);
  EXPECT_THROW(sheet().GetCell(0, 0).Insert(oimDown), OfficeError);
  // A copy that inserts whole rows at A6 is refused in the same way, leaving A1 unchanged and A6
  // still empty.
  EXPECT_THROW(sheet().GetCell(0, 0).Copy(0, 0, 5, oimRows), OfficeError);
  EXPECT_EQ(Number(sheet(), 0, 0), 5.0);
  EXPECT_EQ(Number(sheet(), 0, 5), 0.0);
  sheet().GetCell(1, 0).Insert(oimDown);  // column B has room
}

TEST_F(CalcTest, SeriesFillRunsFromTheFirstCell) {
  sheet().GetCell(0, 0).AsNumber(1);
  // A linear series with step 2 from 1 fills the five cells with 1, 3, 5, 7, 9; the range ends
  // before the limit of 100 is reached.
  sheet().GetCellRange(0, 0, 0, 4).FillSeries(ofdToBottom, ofmLinear, ofdmDay, 2, 100);
  const TOpenCellArray expected = {{1.0}, {3.0}, {5.0}, {7.0}, {9.0}};
  EXPECT_EQ(sheet().GetCellRange(0, 0, 0, 4).AsArray(), expected);

  sheet().GetCell(0, 0).AsNumber(1);
  // A growth series with factor 10 from 1 gives 1, 10, 100, 1000 across four cells.
  sheet().GetCellRange(0, 0, 3, 0).FillSeries(ofdToRight, ofmGrowth, ofdmDay, 10, 1000);
  const TOpenCellArray growth = {{1.0, 10.0, 100.0, 1000.0}};
  EXPECT_EQ(sheet().GetCellRange(0, 0, 3, 0).AsArray(), growth);
}

TEST_F(CalcTest, SortInPlaceAndSortToACopy) {
  const TOpenCellArray data = {{std::string("Name"), std::string("T")},
                               {std::string("b"), 3.0},
                               {std::string("a"), 1.0},
                               {std::string("c"), 2.0}};
  sheet().GetCellRange(0, 0, 1, 3).AsArray(data);

  TOOCalcCellRange& range = sheet().GetCellRange(0, 0, 1, 3);
  // Sorts into a copy at D6 of the second sheet, descending and numeric on field 1. The source
  // stays as it was and the header row stays on top.
  range.SortTo(1, 3, 5, true, false, true, {{1, false, false, osrNumeric}});
  EXPECT_EQ(sheet().GetCellRange(0, 0, 1, 3).AsArray(), data);  // unchanged
  const TOpenCellArray byTDescending = {{std::string("Name"), std::string("T")},
                                        {std::string("b"), 3.0},
                                        {std::string("c"), 2.0},
                                        {std::string("a"), 1.0}};
  EXPECT_EQ(sheet(1).GetCellRange(3, 5, 4, 8).AsArray(), byTDescending);

  // Sorts in place, ascending and alphanumeric on field 0.
  sheet().GetCellRange(0, 0, 1, 3).Sort(true, true, {{0, true, false, osrAlphaNumeric}});
  const TOpenCellArray byName = {{std::string("Name"), std::string("T")},
                                 {std::string("a"), 1.0},
                                 {std::string("b"), 3.0},
                                 {std::string("c"), 2.0}};
  EXPECT_EQ(sheet().GetCellRange(0, 0, 1, 3).AsArray(), byName);
}

TEST_F(CalcTest, SortChecksTheFieldCountBeforeAnything) {
  sheet().GetCellRange(0, 0, 0, 2).AsArray({{3.0}, {1.0}, {2.0}});
  TOOCalcCellRange& range = sheet().GetCellRange(0, 0, 0, 2);
  // MaxSortFieldsCount gives the largest number of fields the range accepts; one more than that
  // must be refused.
  const int most = range.MaxSortFieldsCount();
  ASSERT_GE(most, 3);
  EXPECT_EQ(MessageOf([&] { range.Sort(true, false, {}); }), "No values in FieldsArray.");
  const TOpenSortFields tooMany(static_cast<std::size_t>(most) + 1, TOpenSortField{});
  EXPECT_EQ(MessageOf([&] { range.Sort(true, false, tooMany); }),
            "Too many values in FieldsArray.");
  EXPECT_EQ(MessageOf([&] { range.SortTo(0, 4, 0, true, false, false, {}); }),
            "No values in FieldsArray.");
  const TOpenCellArray untouched = {{3.0}, {1.0}, {2.0}};
  EXPECT_EQ(sheet().GetCellRange(0, 0, 0, 2).AsArray(), untouched);
  // E1 is the SortTo target, and it staying empty shows that the refused call wrote nothing.
  EXPECT_EQ(sheet().GetCell(4, 0).DataType(), odtEmpty);
}

TEST_F(CalcTest, NamedRangesAndPrintTitlesReachTheSavedFile) {
  sheet().Name("Data sheet");
  // Column 51 is AZ, and the range (0, 0, 52, 9) is A1:BA10.
  sheet().GetCell(51, 0).AsNumber(42);
  sheet().GetCell(51, 0).CellName("OneCell");
  sheet().GetCellRange(0, 0, 52, 9).CellName("Block");
  // A name defined twice is the office's refusal.
  EXPECT_THROW(sheet().GetCell(0, 0).CellName("Block"), OfficeError);
  // Rows 1 and 2 become title rows. The formula =OneCell*2 on the second sheet reads AZ1 of the
  // first, giving 84.
  sheet().GetCellRange(0, 0, 10, 1).SetAsTitleRows();
  sheet().RepeatTitleRows(true);
  // The name stands for AZ1 of its sheet wherever it is used.
  sheet(1).GetCell(3, 7).AsFormula("=OneCell*2");
  EXPECT_EQ(sheet(1).GetCell(3, 7).AsNumber(), 84.0);

  const auto file = OfficeEnvironment::Folder("named") / "named.ods";
  calc().SaveDocument(file.string(), "");
  // Reads content.xml from the saved .ods and answers XPath queries against it.
  const OdfPart content(file, "content.xml");
  EXPECT_EQ(content.first("//table:named-range[@table:name='OneCell']/@table:cell-range-address"),
            "$'Data sheet'.$AZ$1");
  EXPECT_EQ(content.first("//table:named-range[@table:name='Block']/@table:cell-range-address"),
            "$'Data sheet'.$A$1:$'Data sheet'.$BA$10");
  EXPECT_EQ(content.first("//table:named-range[@table:name='Block']/@table:base-cell-address"),
            "$'Data sheet'.$A$1");
  // The two title rows repeat on every printed page.
  EXPECT_EQ(content.count("//table:table[1]/table:table-header-rows/table:table-row"), 2);
}

TEST_F(CalcTest, RangeBorderDrawsTheLinesItIsAskedFor) {
  // Setting the outer lines and the horizontal inner line leaves the vertical inner line at zero
  // width.
  const TOpenBorderLine thin{0x0000FF, 0, 35, 0};
  TOOTableBorder& border = sheet().GetCellRange(0, 0, 2, 2).TableBorder();
  border.SetAll(thin, otbOuterHori);
  EXPECT_EQ(border.Top(), thin);
  EXPECT_EQ(border.Horizontal(), thin);
  EXPECT_EQ(border.Vertical().OuterLineWidth, 0);

  // Setting the vertical line alone keeps the outer lines as they were.
  border.Vertical(thin);  // one side changes, the others stay
  EXPECT_EQ(border.Vertical(), thin);
  EXPECT_EQ(border.Left(), thin);
}

}  // namespace
}  // namespace uoo::testing
