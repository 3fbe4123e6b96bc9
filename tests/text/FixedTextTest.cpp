/*
 * Tests fixedText, which first rounds a number half away from zero to a count of significant
 * digits, then writes a fixed count of decimals, and switches to exponent form when the integer
 * part needs more digits than the precision. It also tests generalText's shortest form and
 * writeFixedTextIfSettled, which writes only when every value within an uncertainty gives the same
 * text. A reference built on 18-digit printf text is compared with fixedText over 200000 random
 * and near-tie values. Random trials check that each settled answer matches the reference at both
 * ends of its range.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iomanip>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "text/FixedText.h"

namespace korvald::text {
namespace {

// One table row: the value, the decimals to write, the significant digits to keep, and the
// expected text with a comma.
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
  // The two-argument form writes non-finite values in upper case, with a sign only for negative
  // infinity.
  EXPECT_EQ(fixedText(std::numeric_limits<double>::quiet_NaN(), 3), "NAN");
  EXPECT_EQ(fixedText(std::numeric_limits<double>::infinity(), 3), "INF");
  EXPECT_EQ(fixedText(-std::numeric_limits<double>::infinity(), 3), "-INF");
}

TEST(GeneralText, WritesShortestFormWithDecimalComma) {
  struct Case {
    long double value;
    const char* expected;
  };
  // 1/24 is written with 15 significant digits. 0.0001 stays plain but 0.00001 switches to
  // exponent form, and a 16-digit integer is written in exponent form while a 15-digit one is not.
  for (const Case& c :
       {Case{999999.0L, "999999"}, Case{2.5L, "2,5"}, Case{-10.0L, "-10"}, Case{0.0L, "0"},
        Case{1.0L / 24, "0,0416666666666667"}, Case{0.0001L, "0,0001"}, Case{0.00001L, "1E-5"},
        Case{1e20L, "1E20"}, Case{123456789012345.0L, "123456789012345"},
        Case{1234567890123456.0L, "1,23456789012346E15"}})
    EXPECT_EQ(generalText(c.value), c.expected) << static_cast<double>(c.value);
}

}  // namespace
}  // namespace korvald::text

namespace korvald::text {
namespace {

// The rule written out the slow, obvious way: the value's 18-significant-digit
// text (glibc prints it exactly), rounded half away from zero to the kept
// digits, then written out. Every quick path must agree with it.
std::string referenceFixedText(double value, int decimals, int precision) {
  char buf[64];
  // %.17e gives 18 significant digits: one before the point and seventeen after it.
  std::snprintf(buf, sizeof buf, "%.17e", std::fabs(value));
  std::string digits;
  for (const char* c = buf; *c != 'e'; ++c)
    if (*c != '.') digits.push_back(*c);
  // The printed exponent plus one is the count of integer digits; 26.26 prints as 2.626...e+01,
  // giving 2.
  int exponent = std::atoi(std::strchr(buf, 'e') + 1) + 1;  // integer digits
  // Zero has no digits at all, so it is written as 0 followed by zero decimals.
  if (value == 0) digits.clear(), exponent = 0;
  auto digitAt = [&](int i) { return i >= 0 && i < int(digits.size()) ? digits[size_t(i)] : '0'; };
  // The kept digits are the smaller of the precision and the integer digits plus the decimals; for
  // 123456.789 with 3/8 that is min(8, 6+3) = 8.
  const int keep = std::min(precision, exponent + decimals);
  // Values whose integer part is longer than the precision are returned unrounded as the
  // "scientific" marker, which the comparison skips.
  if (!digits.empty() && exponent <= precision) {
    // With keep below zero the value lies under a tenth of the last decimal and becomes zero. With
    // keep at zero the first digit alone decides: 0.0005 with 3 decimals rounds up to a new
    // leading 1, giving 0.001.
    if (keep < 0) {
      digits.clear();
    } else if (keep < int(digits.size())) {
      // Only the first dropped digit decides. The sign is added separately, so rounding the
      // magnitude up means rounding away from zero.
      const bool up = digits[size_t(keep)] >= '5';
      digits.resize(size_t(keep));
      int i = keep - 1;
      if (up) {
        while (i >= 0 && digits[size_t(i)] == '9') digits[size_t(i--)] = '0';
        // A carry through all nines inserts a 1 and adds one integer digit, as when 9.99999999
        // becomes 10.000.
        if (i < 0)
          digits.insert(digits.begin(), '1'), ++exponent;
        else
          ++digits[size_t(i)];
      }
    }
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
  }
  if (exponent > precision) return "scientific";
  std::string out = std::signbit(value) && !digits.empty() ? "-" : "";
  // A value below 1 gets a single leading zero, and digitAt fills missing positions in both the
  // integer part and the decimals with '0'.
  if (exponent <= 0) out += '0';
  for (int i = 0; i < exponent; ++i) out += digitAt(i);
  if (decimals > 0) out += '.';
  for (int i = 0; i < decimals; ++i) out += digitAt(exponent + i);
  return out;
}

// Values at and beside the halves of the kept digits are where a quick
// rounding would go wrong; random values cover every magnitude.
std::vector<double> valuesToCompare() {
  // A fixed seed makes every run compare the same values.
  std::mt19937_64 random(20261214);
  std::vector<double> values;
  for (int i = 0; i < 100000; ++i) {
    // The magnitudes are spread evenly over 32 decades, from 1e-16 to 1e16, with random signs.
    const double magnitude = std::pow(10.0, std::uniform_real_distribution<>(-16, 16)(random));
    values.push_back(random() % 2 ? magnitude : -magnitude);
  }
  for (int i = 0; i < 100000; ++i) {
    const int digits = 1 + static_cast<int>(random() % 12);
    const int point = static_cast<int>(random() % 14) - 5;
    // The appended 5 lies one place after the prefix's last digit, so the value is a rounding tie
    // at that digit: prefix 26 with point 1 gives 265e-1, which is 26.5.
    std::string half = std::to_string(random() % 1000000000000ULL).substr(0, size_t(digits)) + "5";
    double tie = std::stod(half + "e" + std::to_string(point - digits));
    // The tie, its neighbours toward zero and away from zero, then two further steps up: the
    // doubles on both sides of the point where the decision flips.
    for (int step = 0; step < 3; ++step) {
      values.push_back(tie);
      values.push_back(std::nextafter(tie, 0.0));
      values.push_back(std::nextafter(tie, 1e300));
      tie = std::nextafter(tie, 1e300);
    }
  }
  for (double v : {0.0, -0.0, 5e-4, 0.5, 9.5, 99999999.49999999, 1e8, 1e-300, 26.26})
    values.push_back(v);
  return values;
}

TEST(FixedText, AgreesWithTheEighteenDigitRuleEverywhere) {
  struct Form {
    int decimals, precision;
  };
  const std::vector<double> values = valuesToCompare();
  // The forms include the protocol's 3/8, the totals' 1/6, and widths where the decimals reach or
  // pass the precision.
  for (const Form form :
       {Form{3, 8}, Form{4, 8}, Form{12, 8}, Form{1, 6}, Form{0, 8}, Form{15, 15}, Form{2, 3}}) {
    size_t mismatches = 0;
    for (double v : values) {
      const std::string expected = referenceFixedText(v, form.decimals, form.precision);
      // Exponent forms are not compared.
      if (expected == "scientific") continue;
      std::string actual = fixedText(v, form.decimals, form.precision, '.');
      // Only the first nine mismatches of a form are reported, but the count covers all of them.
      if (actual != expected && ++mismatches < 10)
        ADD_FAILURE() << std::setprecision(17) << v << " with " << form.decimals << "/"
                      << form.precision << ": " << actual << " instead of " << expected;
    }
    EXPECT_EQ(mismatches, 0u);
  }
}

std::optional<std::string> fixedTextIfSettled(double value, double uncertainty, int decimals,
                                              int precision, char separator) {
  // The sentinel shows that a call that does not settle leaves the output string untouched.
  std::string text = "untouched";
  if (writeFixedTextIfSettled(value, uncertainty, decimals, precision, separator, text))
    return text;
  EXPECT_EQ(text, "untouched");
  return std::nullopt;
}

TEST(FixedText, SettlesOnlyWhenEveryValueInReachRoundsAlike) {
  // 26.26000015 ± 5e-8 stays between about 26.2600001 and 26.2600002, and all of that range rounds
  // to 26.260 at 8 digits.
  EXPECT_EQ(fixedTextIfSettled(26.26000015, 5e-8, 3, 8, '.'), "26.260");
  EXPECT_EQ(fixedTextIfSettled(-26.26000015, 5e-8, 12, 8, '.'), "-26.260000000000");
  EXPECT_EQ(fixedTextIfSettled(1.234567815, 5e-9, 12, 8, '.'), "1.234567800000");
  // With zero uncertainty the value alone decides: 0.5 rounds away from zero to 1.
  EXPECT_EQ(fixedTextIfSettled(0.5, 0, 0, 8, '.'), "1");
  // A half of the last kept digit within reach.
  EXPECT_EQ(fixedTextIfSettled(26.2605, 1e-7, 3, 8, '.'), std::nullopt);
  EXPECT_EQ(fixedTextIfSettled(1.23456785, 1e-11, 12, 8, '.'), std::nullopt);
  // Both signs, or a power of ten that changes the kept digits, within reach.
  EXPECT_EQ(fixedTextIfSettled(0.0, 1e-5, 3, 8, '.'), std::nullopt);
  // Below 10 there is one integer digit, at 10 there are two, so the count of kept decimals
  // differs within the range.
  EXPECT_EQ(fixedTextIfSettled(10.0, 1e-12, 12, 8, '.'), std::nullopt);
  // Where the quick decision is made, it is the one every value in reach gets.
  std::mt19937_64 random(14);
  for (int i = 0; i < 20000; ++i) {
    const double value = std::uniform_real_distribution<>(-50, 90)(random);
    const double uncertainty = std::pow(10.0, std::uniform_real_distribution<>(-12, -6)(random));
    const auto settled = fixedTextIfSettled(value, uncertainty, 12, 8, '.');
    if (!settled) continue;
    // The centre and both ends must each match the reference text.
    for (double end : {value - uncertainty, value, value + uncertainty})
      ASSERT_EQ(*settled, referenceFixedText(end, 12, 8)) << std::setprecision(17) << value;
  }
}

}  // namespace
}  // namespace korvald::text
