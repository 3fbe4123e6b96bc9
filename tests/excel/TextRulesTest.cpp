// How texts become cell values, how the locale's format codes reach the
// file, and how addresses are read.
#include <gtest/gtest.h>

#include <cmath>

#include "excel/CellAddress.h"
#include "excel/ExcelError.h"
#include "excel/LocalNumberFormat.h"
#include "excel/TypedInput.h"

namespace korvald::excel {
namespace {

struct NumberCase {
  const char* text;
  double value;
  const char* format;
};

// A comma or a point is the decimal mark and blanks around are trimmed; 10:30 is 10.5 / 24 =
// 0.4375 of a day, so the day count ends in .4375.
TEST(TypedInputTest, NumbersPercentagesDatesAndTimesBecomeValues) {
  // Day 1 and day 61 show the count holding one day more than 31 + 28 + 1 = 60 before the third
  // month; "30:00:00" is 30 / 24 = 1.25 and needs the [ч] code.
  const NumberCase cases[] = {
      {"12,5", 12.5, ""},
      {"12.5", 12.5, ""},
      {" -4.500000000000 ", -4.5, ""},
      {"1575", 1575, ""},
      {"1,5E3", 1500, ""},
      {"12.50000000 %", 0.125, "0,00%"},
      {"50%", 0.5, "0%"},
      {"05.03.2015 10:30:00", 42068.4375, "ДД.ММ.ГГГГ ч:мм:сс"},
      {"05.03.15 10:30", 42068.4375, "ДД.ММ.ГГГГ ч:мм"},
      {"01.01.1900", 1, "ДД.ММ.ГГГГ"},
      {"01.03.1900", 61, "ДД.ММ.ГГГГ"},
      {"7:03:12", (7 * 3600 + 3 * 60 + 12) / 86400.0, "ч:мм:сс"},
      {"30:00:00", 1.25, "[ч]:мм:сс"},
  };
  for (const auto& c : cases) {
    const TypedInput input = readTypedInput(c.text);
    ASSERT_TRUE(std::holds_alternative<double>(input.value)) << c.text;
    EXPECT_NEAR(std::get<double>(input.value), c.value, 1e-9) << c.text;
    EXPECT_EQ(input.impliedFormat, c.format) << c.text;
  }
}

TEST(TypedInputTest, OtherTextsStayTexts) {
  // An impossible day, a trailing point, two separators, slashes, one-digit minutes or a blank
  // after the sign each keep the text as it is.
  for (const char* text : {"№1A2B3C", "Страница 1", "31.02.2015", "12.5.", "1,2,3",
                           "05/03/15 10:00", "7:3", "- 5", "Верхн. 8"}) {
    const TypedInput input = readTypedInput(text);
    ASSERT_TRUE(std::holds_alternative<std::string>(input.value)) << text;
    EXPECT_EQ(std::get<std::string>(input.value), text);
  }
  // A leading apostrophe forces text and is dropped from it.
  EXPECT_EQ(std::get<std::string>(readTypedInput("'0042").value), "0042");
  EXPECT_TRUE(std::holds_alternative<std::monostate>(readTypedInput("").value));
}

TEST(LocalNumberFormatTest, LocaleCodesBecomeFileCodes) {
  const std::pair<const char*, const char*> cases[] = {
      {"[ч]:мм:сс", "[h]:mm:ss"},
      {"0,000000", "0.000000"},
      {"0,000", "0.000"},
      {"ДД.ММ.ГГГГ ч:мм", "dd\\.mm\\.yyyy h:mm"},
      {"# ##0,00", "#,##0.00"},
      {"0,00%", "0.00%"},
      {"0\" сут.\"", "0\" сут.\""},
      {"Общий", ""},
      {"General", ""},
  };
  // A blank thousands separator becomes a comma, comma decimals become points, date points are
  // escaped and quoted literals pass unchanged.
  for (const auto& [local, file] : cases) EXPECT_EQ(fileNumberFormat(local), file) << local;
}

TEST(CellAddressTest, CellsAndBlocksAreRead) {
  // CellArea holds first row, first column, last row, last column.
  EXPECT_EQ(parseArea("A5"), (CellArea{5, 1, 5, 1}));
  EXPECT_EQ(parseArea("$B$7"), (CellArea{7, 2, 7, 2}));
  EXPECT_EQ(parseArea("A5:F5"), (CellArea{5, 1, 5, 6}));
  // Corners are put in order and lowercase is accepted: rows 1 to 20, columns 1 (A) to 6 (F).
  EXPECT_EQ(parseArea("F20:a1"), (CellArea{1, 1, 20, 6}));
  EXPECT_EQ(parseArea("AA1048576"), (CellArea{1048576, 27, 1048576, 27}));
  for (const char* bad : {"", "5A", "A0", "A", "A1:", "A1048577", "A-1", "ABCD1", "A1 "}) {
    EXPECT_THROW(parseArea(bad), AutomationError) << bad;
  }
  EXPECT_EQ(columnLetters(1), "A");
  EXPECT_EQ(columnLetters(27), "AA");
  EXPECT_EQ(absoluteAddress({3, 1, 20, 2}), "$A$3:$B$20");
}

}  // namespace
}  // namespace korvald::excel
