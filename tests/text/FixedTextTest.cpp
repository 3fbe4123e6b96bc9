#include <gtest/gtest.h>

#include <limits>

#include "text/FixedText.h"

namespace korvald::text {
namespace {

struct FixedCase {
  long double value;
  int decimals;
  int precision;
  const char* expected;
};

class FixedTable : public ::testing::TestWithParam<FixedCase> {};

TEST_P(FixedTable, RoundsToSignificantDigitsThenFillsDecimals) {
  const FixedCase& c = GetParam();
  EXPECT_EQ(fixedText(c.value, c.decimals, c.precision, ','), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Protocol, FixedTable,
    ::testing::Values(
        FixedCase{19.5L, 3, 8, "19,500"}, FixedCase{20.0L, 3, 8, "20,000"},
        FixedCase{26.2599999L, 3, 8, "26,260"}, FixedCase{-40.0L, 3, 8, "-40,000"},
        FixedCase{0.0005L, 3, 8, "0,001"},  // a half rounds away from zero
        FixedCase{-0.0005L, 3, 8, "-0,001"}, FixedCase{0.0004L, 3, 8, "0,000"},
        FixedCase{-0.0004L, 3, 8, "0,000"},          // no "-0,000" in a protocol
        FixedCase{0.125L, 2, 8, "0,13"},             // exact half in binary
        FixedCase{2.675, 2, 8, "2,67"},              // the double lies below the half
        FixedCase{123456.789L, 3, 8, "123456,790"},  // 8 significant digits first
        FixedCase{12345678.9L, 3, 8, "12345679,000"},
        FixedCase{99999999.5L, 3, 8, "1E8"},  // rounding carries past 8 integer digits
        FixedCase{123456789.0L, 3, 8, "1,2345679E8"},
        FixedCase{-123456789.0L, 1, 8, "-1,2345679E8"}, FixedCase{9.99999999L, 3, 8, "10,000"},
        FixedCase{0.0L, 0, 8, "0"}, FixedCase{7.5L, 0, 8, "8"},
        FixedCase{1.23456789012345L, 12, 8, "1,234567900000"},
        // totals: 1 decimal, 6 significant digits
        FixedCase{90.0L, 1, 6, "90,0"}, FixedCase{1.5L, 1, 6, "1,5"},
        FixedCase{90.0L / 60 / 24, 1, 6, "0,1"}, FixedCase{0.0L, 1, 6, "0,0"},
        FixedCase{123456.0L, 1, 6, "123456,0"}, FixedCase{1234567.0L, 1, 6, "1,23457E6"},
        FixedCase{10272.0L / 60, 1, 6, "171,2"}));

TEST(FixedText, UsesTheGivenSeparatorAndNamesNonFinite) {
  EXPECT_EQ(fixedText(19.5L, 3, 8, '.'), "19.500");
  EXPECT_EQ(fixedText(std::numeric_limits<double>::quiet_NaN(), 3), "NAN");
  EXPECT_EQ(fixedText(std::numeric_limits<double>::infinity(), 3), "INF");
  EXPECT_EQ(fixedText(-std::numeric_limits<double>::infinity(), 3), "-INF");
}

TEST(GeneralText, WritesShortestFormWithDecimalComma) {
  struct Case {
    long double value;
    const char* expected;
  };
  for (const Case& c :
       {Case{999999.0L, "999999"}, Case{2.5L, "2,5"}, Case{-10.0L, "-10"}, Case{0.0L, "0"},
        Case{1.0L / 24, "0,0416666666666667"}, Case{0.0001L, "0,0001"}, Case{0.00001L, "1E-5"},
        Case{1e20L, "1E20"}, Case{123456789012345.0L, "123456789012345"},
        Case{1234567890123456.0L, "1,23456789012346E15"}})
    EXPECT_EQ(generalText(c.value), c.expected) << static_cast<double>(c.value);
}

}  // namespace
}  // namespace korvald::text
