#include <gtest/gtest.h>

#include "protocol/PageModel.h"

namespace korvald::protocol {
namespace {

TEST(PageModel, CellAddressesNumberRowsFromOne) {
  EXPECT_EQ(cellAddress(A, 1), "A1");
  EXPECT_EQ(cellAddress(F, 119), "F119");
  EXPECT_EQ(rangeAddress(A, 61, D, 62), "A61:D62");
}

TEST(PageModel, PagesStartSixtyRowsApartAndNeverOverWrittenRows) {
  PageModel excel;  // rows from 1
  EXPECT_EQ(excel.addPage(1), 1);
  EXPECT_EQ(excel.nextPageRow(1), 61);
  excel.noteWritten(61);
  EXPECT_EQ(excel.nextPageRow(1), 121) << "page 2's first row is taken";
  EXPECT_EQ(excel.addPage(121), 2);
  excel.noteWritten(122);
  EXPECT_EQ(excel.nextPageRow(1), 181);

  PageModel calc;  // rows from 0
  calc.addPage(0);
  EXPECT_EQ(calc.nextPageRow(0), 60);
  calc.noteWritten(130);
  EXPECT_EQ(calc.nextPageRow(0), 180);
  // The excursion page's own start: (page − 1)·59 + 1, then a page further.
  EXPECT_EQ(calc.nextBreakPageRow(), 180);
  PageModel fresh;
  fresh.addPage(0);
  fresh.noteWritten(40);
  EXPECT_EQ(fresh.nextBreakPageRow(), 60);
  fresh.addPage(60);
  EXPECT_EQ(fresh.nextBreakPageRow(), 119) << "differs from a page start from page 3 on";
  EXPECT_EQ(fresh.nextPageRow(0), 120);
  fresh.addPage(120);
  EXPECT_EQ(fresh.pageCount(), 3);
  EXPECT_EQ(fresh.headerRows(), (std::vector<int>{0, 60, 120}));
}

TEST(PageModel, TablesBreakOnceAtEachBreakRowFromTheSecondPage) {
  struct Case {
    int checkFrom;
    int row;
    bool passed;
  } cases[] = {
      {60, 117, false},     // above the first break
      {60, 118, true},      // on it
      {118, 119, false},    // already behind the last check
      {100, 200, true},     // two breaks passed at once count once
      {1290, 1298, true},   // the last break
      {1298, 1400, false},  // no break below the 22nd
      {0, 59, false},       // 59 itself is no break
  };
  for (const Case& c : cases) {
    PageModel pages;
    pages.checkFrom(c.checkFrom);
    EXPECT_EQ(pages.passedBreak(c.row), c.passed) << c.checkFrom << " → " << c.row;
  }
  PageModel pages;
  pages.checkFrom(60);
  EXPECT_TRUE(pages.passedBreak(120));
  EXPECT_FALSE(pages.passedBreak(121)) << "the check moved on to the row it reached";
  EXPECT_FALSE(pages.passedBreak(100)) << "a row above the last check passes nothing";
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
