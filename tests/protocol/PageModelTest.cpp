#include <gtest/gtest.h>

#include <optional>

#include "protocol/PageModel.h"

namespace korvald::protocol {
namespace {

TEST(PageModel, CellAddressesNumberRowsFromOne) {
  EXPECT_EQ(cellAddress(A, 1), "A1");
  EXPECT_EQ(cellAddress(F, 119), "F119");
  EXPECT_EQ(rangeAddress(A, 61, D, 62), "A61:D62");
}

TEST(PageModel, PagesStartAPageLengthBelowTheLastHeaderAndNeverOverWrittenRows) {
  PageModel excel;  // rows from 1
  EXPECT_EQ(excel.addPage(1), 1);
  EXPECT_EQ(excel.pageEnd(), 60);
  EXPECT_EQ(excel.nextPageRow(), 61);
  excel.noteWritten(61);
  EXPECT_EQ(excel.nextPageRow(), 121) << "page 2's first row is taken";
  EXPECT_EQ(excel.addPage(121), 2);
  excel.noteWritten(122);
  EXPECT_EQ(excel.nextPageRow(), 181);

  PageModel calc;  // rows from 0
  calc.addPage(0);
  EXPECT_EQ(calc.nextPageRow(), 60);
  calc.noteWritten(130);
  EXPECT_EQ(calc.nextPageRow(), 180);
  calc.addPage(180);
  EXPECT_EQ(calc.pageEnd(), 239);
  EXPECT_EQ(calc.headerRows(), (std::vector<int>{0, 180}));
}

// A section goes on below what the page holds, one blank row apart, when
// the whole of it fits above the page's end; else it begins on the next page.
TEST(PageModel, ASectionFollowsOnThePageWhenItFitsTheRemainder) {
  struct Case {
    int header;
    int lastWritten;
    int rows;
    int blankRows;
    std::optional<int> row;
  } cases[] = {
      {1, 10, 20, 1, 12},                 // page 1 holds only its title and conclusion
      {1, 37, 22, 1, 39},                 // ends on the page's last row, 60
      {1, 37, 23, 1, std::nullopt},       // one row past it
      {61, 100, 19, 1, 102},              // a later page
      {61, 100, 20, 1, std::nullopt},     //
      {0, 52, 7, 2, std::nullopt},        // the sign-off: two blank rows above
      {0, 50, 7, 2, 53},                  //
      {1, 30, 1 << 20, 1, std::nullopt},  // longer than any page
  };
  for (const Case& c : cases) {
    PageModel pages;
    pages.addPage(c.header);
    pages.noteWritten(c.lastWritten);
    EXPECT_EQ(pages.rowOnCurrentPage(c.rows, c.blankRows), c.row)
        << "header " << c.header << ", last " << c.lastWritten << ", " << c.rows << " rows";
  }
}

// A table goes on under a new header when its next row would run past the
// page's end, wherever the page began; a block kept together breaks before
// its first row when any of it would.
TEST(PageModel, TablesBreakAtTheEndOfTheirOwnPage) {
  struct Case {
    int header;
    int lastRow;
    int rowsAhead;
    bool due;
  } cases[] = {
      {61, 119, 1, false},    // the page's last row is still free
      {61, 120, 1, true},     // on it
      {60, 118, 1, false},    // rows from 0: page 60 to 119
      {60, 119, 1, true},     //
      {121, 176, 4, false},   // a blank row, a title, headings and a row end on 180
      {121, 177, 4, true},    //
      {1441, 1500, 1, true},  // no last break: every page has its header
  };
  for (const Case& c : cases) {
    PageModel pages;
    pages.addPage(c.header);
    EXPECT_EQ(pages.breakDue(c.lastRow, c.rowsAhead), c.due)
        << "header " << c.header << ", row " << c.lastRow << " + " << c.rowsAhead;
  }
}

TEST(PageModel, PagesAreNumberedAsTheyPrintDownToEachStretchsLastWrittenRow) {
  PageModel pages;
  pages.addPage(0);
  pages.noteWritten(0);
  pages.noteWritten(125);  // page 1 runs on past a sheet of paper
  pages.addPage(180);
  pages.noteWritten(181);
  pages.addPage(240);
  pages.noteWritten(242);
  std::vector<std::pair<int, int>> asked;
  const auto numbering = pages.numbering(300, [&](int first, int end) {
    asked.emplace_back(first, end);
    return (end - first + 59) / 60;
  });
  EXPECT_EQ(asked, (std::vector<std::pair<int, int>>{{0, 126}, {180, 182}, {240, 243}}))
      << "the empty rows below a stretch's last written row print nothing";
  EXPECT_EQ(numbering.headerPages, (std::vector<int>{1, 4, 5}));
  EXPECT_EQ(numbering.pageCount, 5);
}

}  // namespace
}  // namespace korvald::protocol
