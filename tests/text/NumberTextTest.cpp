/*
 * Tests the readers that turn text into numbers. readNumberText and its extended-precision form
 * accept a point or a comma, blanks and an exponent, and throw a ConversionError naming the text.
 * readWholeNumber takes signed integers only, and readPointNumber takes point form and reports
 * failure with an empty optional. Error messages are compared exactly, and they show the decimal
 * point as a comma.
 */
#include <gtest/gtest.h>

#include <limits>

#include "text/NumberText.h"

namespace korvald::text {
namespace {

TEST(NumberText, ReadsPointOrCommaAndIgnoresBlanks) {
  struct Case {
    const char* text;
    double value;
  };
  // Blanks anywhere are ignored, including between digit groups. Either side of the separator may
  // be empty, but not both, as "," alone is refused below.
  for (const Case& c : {Case{"20.5", 20.5}, Case{"20,5", 20.5}, Case{"  -3.25 ", -3.25},
                        Case{"+7", 7.0}, Case{"83,14472", 83.14472}, Case{"1 000,5", 1000.5},
                        Case{",5", 0.5}, Case{"5,", 5.0}, Case{"-,5", -0.5}, Case{"1E3", 1000.0}})
    EXPECT_DOUBLE_EQ(readNumberText(c.text), c.value) << c.text;
}

TEST(NumberText, NamesTheOffendingTextInTheError) {
  for (const char* bad : {"", "   ", "abc", "1,2,3", "1.2,3", "--1", "12a", ",", "-", "1e"}) {
    try {
      readNumberText(bad);
      ADD_FAILURE() << "accepted '" << bad << "'";
    } catch (const ConversionError& e) {
      EXPECT_NE(std::string(e.what()).find("is not a valid floating point value"),
                std::string::npos);
    }
  }
  try {
    readNumberText("20.5x");
  } catch (const ConversionError& e) {
    // The message shows the text with its point turned into a comma.
    EXPECT_STREQ(e.what(), "'20,5x' is not a valid floating point value");
  }
}

TEST(NumberText, RefusesTextsBeyondTheRangeOfADouble) {
  // Extended precision holds these, a double would make them infinite.
  for (const char* huge : {"1e309", "-1e309", "1e400", "1,8e308", "1e5000"}) {
    // Both readers refuse values beyond a double's range, even though extended precision could
    // hold them.
    EXPECT_THROW(readNumberTextExtended(huge), ConversionError) << huge;
    EXPECT_THROW(readNumberText(huge), ConversionError) << huge;
  }
  try {
    readNumberText("1.0e400");
  } catch (const ConversionError& e) {
    EXPECT_STREQ(e.what(), "'1,0e400' is not a valid floating point value");
  }
  // The largest double itself is accepted.
  EXPECT_EQ(readNumberText("1,7976931348623157e308"), std::numeric_limits<double>::max());
  EXPECT_EQ(readNumberText("-1e308"), -1e308);
  // Below the smallest double a value is 0 or a denormal, still finite.
  EXPECT_EQ(readNumberText("1e-400"), 0.0);
}

TEST(NumberText, KeepsExtendedPrecision) {
  // 0.1 is not exact in binary; extended holds more of it than double.
  EXPECT_NE(readNumberTextExtended("0,1"), static_cast<long double>(0.1));
  // Narrowed to double, the extended reading equals the double literal 0.1.
  EXPECT_EQ(static_cast<double>(readNumberTextExtended("0,1")), 0.1);
}

TEST(WholeNumber, ReadsSignedIntegersOnly) {
  EXPECT_EQ(readWholeNumber("05"), 5);
  EXPECT_EQ(readWholeNumber("-12"), -12);
  EXPECT_EQ(readWholeNumber("+3"), 3);
  EXPECT_EQ(readWholeNumber("  7"), 7);
  // Trailing blanks, separators, a value too large, a lone sign and trailing letters are all
  // refused; only leading blanks and a sign are allowed.
  for (const char* bad : {"", "1,5", "1.0", "7 ", "x", "-", "99999999999", "00007сут"}) {
    EXPECT_THROW(readWholeNumber(bad), ConversionError) << bad;
  }
  try {
    readWholeNumber("0a");
  } catch (const ConversionError& e) {
    EXPECT_STREQ(e.what(), "'0a' is not a valid integer value");
  }
}

TEST(PointNumber, ReadsPointFormAndNeverThrows) {
  EXPECT_EQ(readPointNumber("-40.000"), -40.0);
  EXPECT_EQ(readPointNumber("12.5"), 12.5);
  EXPECT_EQ(readPointNumber("-10"), -10.0);
  // A comma is refused here, unlike in readNumberText.
  EXPECT_FALSE(readPointNumber("-10,5").has_value());
  EXPECT_FALSE(readPointNumber("").has_value());
  EXPECT_FALSE(readPointNumber("abc").has_value());
}

}  // namespace
}  // namespace korvald::text
