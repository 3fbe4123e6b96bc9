// The quick form of fixed texts. A protocol formats one or two numbers per
// sample, and the plain form's 18-significant-digit text costs more than the
// rest of the sample; the quick form takes the same digits from integer
// arithmetic on the value's binary form, and answers only where it cannot
// differ from the plain form. Why it cannot:
//
// - The plain form rounds the value's 18-digit text half away from zero to
//   the kept digits. Only that text's own rounding can part it from the
//   value, by at most half a unit of the 18th significant digit. At most
//   `precision` <= 15 digits are kept, so in units of the last kept digit this
//   is at most 0.5 * 10^(precision - 18). A value at or above a half rounds up
//   either way; below a half the quick form declines within the band
//   10^(precision - 17) (20 times that).
// - Which digits are kept follows from the value's integer digits, found by
//   exact comparisons with powers of ten. The 18-digit text of a double never
//   crosses a power of ten (checked for every double beside 10^-25 to 10^22),
//   so both forms count the same integer digits.
// - A single value: the scaled value mantissa * 10^scale / 2^shift is exact in
//   128 bits (mantissa < 2^53, 10^scale <= 10^17 < 2^57), and so are its whole
//   part and its distance from the half. Converting that distance to a double
//   moves it by one part in 2^53 at most, far inside the band.
// - A range (a running value known within `uncertainty`): the scaled value y
//   in double arithmetic is off by y * 2^-53 at most (10^scale is exact); the
//   range adds uncertainty * 10^scale. A decision is made only when the
//   distance from the half exceeds both plus the band, with y * 2^-50 (8 times
//   the scaling error) covering the roundings of the comparison itself.
// - A value whose rounding carries past `precision` integer digits takes the
//   scientific form, which is left to the plain form.
//
// FixedTextTest pins both paths against an 18-digit rule written the long way.
#include "text/FixedTextQuick.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>

#include "text/FixedText.h"

namespace korvald::text {

namespace {

// GCC and Clang on 64-bit targets multiply these in a few instructions.
__extension__ using Wide = unsigned __int128;

constexpr int kMaxQuickPrecision = 15;  // kept digits stay below 10^15 < 2^50
constexpr int kMaxQuickDecimals = 17;   // 10^17 < 2^57: the scaled value stays below 2^110
constexpr int kPowers = 23;             // 10^0 .. 10^22: exact as doubles, and the needed range
constexpr int kWholePowers = 20;        // 10^0 .. 10^19 fit in 64 bits

// 10^0 .. 10^(N-1) in type T.
template <typename T, int N>
constexpr std::array<T, N> powersOfTen() {
  std::array<T, N> powers{};
  T p = 1;
  for (T& power : powers) {
    power = p;
    p *= 10;
  }
  return powers;
}

constexpr auto kPowersOfTen = powersOfTen<double, kPowers>();
constexpr auto kWidePowersOfTen = powersOfTen<Wide, kPowers>();
constexpr auto kWholePowersOfTen = powersOfTen<std::uint64_t, kWholePowers>();

// The band below a half, in units of the last kept digit, within which the
// 18-digit text could reach the half: 10^(precision - 17), and for one or two
// kept digits the band of two.
double eighteenDigitBand(int precision) {
  constexpr double kBandOfTwoDigits = 1e-15;
  return precision > 2 ? 1 / kPowersOfTen[static_cast<size_t>(17 - precision)] : kBandOfTwoDigits;
}

// The relative error allowed for the scaled value of a range: 8 times the
// 2^-53 of its one rounding.
constexpr double kScalingError = 0x1p-50;

// The rounded value: whole / 10^scale.
struct RoundedValue {
  bool negative = false;  // and not rounded to zero
  std::uint64_t whole = 0;
  int scale = 0;
};

// a = mantissa * 2^exponent, for a finite a >= 0.
struct BinaryValue {
  std::uint64_t mantissa;
  int exponent;
};
BinaryValue binaryValue(double a) {
  constexpr int kFractionBits = 52;
  constexpr int kExponentMask = 0x7FF;
  constexpr int kBias = 1023 + kFractionBits;  // of the exponent, with the mantissa whole
  constexpr int kSubnormalExponent = 1 - kBias;
  const auto bits = std::bit_cast<std::uint64_t>(a);
  const auto biased = static_cast<int>(bits >> kFractionBits & kExponentMask);
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << kFractionBits) - 1);
  if (biased == 0) return {fraction, kSubnormalExponent};
  return {fraction | std::uint64_t{1} << kFractionBits, biased - kBias};
}

// 2^exponent as a double, for a normal result.
double powerOfTwo(int exponent) {
  constexpr int kDoubleBias = 1023;
  return std::bit_cast<double>(static_cast<std::uint64_t>(kDoubleBias + exponent) << 52);
}

// a < 10^k for a > 0 and -22 <= k <= 22, decided exactly.
bool belowPowerOfTen(double a, int k) {
  if (k >= 0) return a < kPowersOfTen[static_cast<size_t>(k)];
  // a < 10^k  <=>  mantissa * 10^-k < 2^-exponent; the product stays below 2^127.
  constexpr int kWideBits = 127;
  const BinaryValue b = binaryValue(a);
  if (b.exponent >= 0) return false;
  if (-b.exponent >= kWideBits) return true;
  return Wide{b.mantissa} * kWidePowersOfTen[static_cast<size_t>(-k)] < Wide{1} << -b.exponent;
}

// The power of ten that brings the kept digits of a > 0 before the point:
// 10^scale with scale = min(precision - integer digits, decimals).
int scaleFor(double a, int decimals, int precision) {
  // Integer digits of a; below 1 they matter only down to where the decimals
  // rather than the significant digits set the scale.
  int integerDigits = 0;
  if (a >= 1) {
    integerDigits = 1;
    while (!belowPowerOfTen(a, integerDigits)) ++integerDigits;
  } else {
    const int lowest = std::max(precision - decimals, 1 - kPowers);
    while (integerDigits > lowest && belowPowerOfTen(a, integerDigits - 1)) --integerDigits;
  }
  return std::min(precision - integerDigits, decimals);
}

// The rounding of a > 0 (and of every value within `uncertainty` of it) to
// `scale` decimals, when no 18-digit text could round differently.
std::optional<RoundedValue> roundAtScale(double a, bool negative, int scale, int precision,
                                         double uncertainty) {
  RoundedValue rounded;
  rounded.scale = scale;
  const double reach = uncertainty * kPowersOfTen[static_cast<size_t>(rounded.scale)];
  const double band = eighteenDigitBand(precision);
  std::uint64_t whole = 0;
  bool up = false;
  if (uncertainty > 0) {
    const double y = a * kPowersOfTen[static_cast<size_t>(rounded.scale)];
    // y < 10^15: the conversion is exact and truncates as floor does.
    const auto integerPart = static_cast<std::int64_t>(y);
    const double fraction = y - static_cast<double>(integerPart);  // exact
    whole = static_cast<std::uint64_t>(integerPart);
    up = fraction >= 0.5;
    const double distance = up ? fraction - 0.5 : 0.5 - fraction;
    if (distance <= reach + band + y * kScalingError) return std::nullopt;
  } else {
    // a * 10^scale = mantissa * 10^scale / 2^shift exactly, below 2^110 / 2^shift.
    const BinaryValue b = binaryValue(a);
    const int shift = -b.exponent;  // at least 4, as a < 10^15
    // Beyond this the scaled value is below 2^-10 of the last digit: far
    // below its half, and rounded to zero.
    constexpr int kNegligibleShift = 120;
    if (shift > kNegligibleShift) return rounded;
    const Wide product = Wide{b.mantissa} * kWholePowersOfTen[static_cast<size_t>(rounded.scale)];
    const Wide one = Wide{1} << shift;
    const Wide half = one >> 1;
    const Wide rest = product & (one - 1);
    whole = static_cast<std::uint64_t>(product >> shift);
    up = rest >= half;
    if (!up) {
      // The distance cut to its top 64 bits, which can only make it smaller.
      constexpr int kKeptBits = 64;
      const Wide gap = half - rest;
      const int dropped = std::max(shift - kKeptBits, 0);
      const double distance = static_cast<double>(static_cast<std::uint64_t>(gap >> dropped)) *
                              powerOfTwo(dropped - shift);
      if (distance <= band) return std::nullopt;
    }
  }
  if (up) whole += 1;
  rounded.whole = whole;
  // Carried past the integer digits allowed (whole / 10^scale >= 10^precision):
  // the scientific form.
  const int limit = precision + rounded.scale;
  if (limit < kWholePowers && whole >= kWholePowersOfTen[static_cast<size_t>(limit)])
    return std::nullopt;
  rounded.negative = negative && whole != 0;
  return rounded;
}

// The rounding of every value within `uncertainty` of `value` (0: of the
// value alone), when they all round alike and no 18-digit text could round
// differently.
std::optional<RoundedValue> roundQuickly(double value, int decimals, int precision,
                                         double uncertainty = 0) {
  if (!std::isfinite(value) || !(uncertainty >= 0) || precision < 1 ||
      precision > kMaxQuickPrecision || decimals < 0 || decimals > kMaxQuickDecimals)
    return std::nullopt;
  const double a = std::fabs(value);
  RoundedValue rounded;
  if (uncertainty == 0 && a == 0) return rounded;
  const double low = a - uncertainty, high = a + uncertainty;
  if (!(low > 0) || !std::isfinite(high)) return std::nullopt;
  if (uncertainty > 0 && low >= 1) {
    // The usual range (a running temperature): its integer digits, the same
    // at both ends, set the scale directly.
    int integerDigits = 1;
    while (integerDigits < precision && a >= kPowersOfTen[static_cast<size_t>(integerDigits)])
      ++integerDigits;
    if (high < kPowersOfTen[static_cast<size_t>(integerDigits)] &&
        low >= kPowersOfTen[static_cast<size_t>(integerDigits - 1)])
      return roundAtScale(a, std::signbit(value), std::min(precision - integerDigits, decimals),
                          precision, uncertainty);
  }
  if (!belowPowerOfTen(high, precision)) return std::nullopt;  // scientific form
  rounded.scale = scaleFor(a, decimals, precision);
  // Every value of the range has the same scale when its ends have as many
  // integer digits as a (where the significant digits set the scale) or no
  // more than the decimals allow (where the decimals set it); otherwise the
  // ends' scales are worked out.
  if (uncertainty > 0) {
    const int integerDigits = precision - rounded.scale;
    const int widest = precision - decimals;  // most integer digits that keep all decimals
    const bool sameScale = rounded.scale < decimals
                               ? integerDigits >= 1 &&
                                     high < kPowersOfTen[static_cast<size_t>(integerDigits)] &&
                                     low >= kPowersOfTen[static_cast<size_t>(integerDigits - 1)]
                               : widest >= 0 && high < kPowersOfTen[static_cast<size_t>(widest)];
    if (!sameScale && (scaleFor(low, decimals, precision) != rounded.scale ||
                       scaleFor(high, decimals, precision) != rounded.scale))
      return std::nullopt;
  }
  return roundAtScale(a, std::signbit(value), rounded.scale, precision, uncertainty);
}

constexpr std::array<char, 200> kDigitPairs = [] {
  std::array<char, 200> pairs{};
  for (int i = 0; i < 100; ++i) {
    pairs[static_cast<size_t>(2 * i)] = static_cast<char>('0' + i / 10);
    pairs[static_cast<size_t>(2 * i + 1)] = static_cast<char>('0' + i % 10);
  }
  return pairs;
}();

// Number of decimal digits of w (1 for 0).
int decimalDigits(std::uint64_t w) {
  // log10(2) is about 1233 / 4096: from the bit length that gives the count
  // or one less, and one comparison settles which.
  constexpr int kLog10Of2In4096ths = 1233;
  const int guess = (static_cast<int>(std::bit_width(w)) * kLog10Of2In4096ths) >> 12;
  return std::max(guess + (w >= kWholePowersOfTen[static_cast<size_t>(guess)] ? 1 : 0), 1);
}

// Writes the rounded value into `out`, from the right: the `scale` lowest
// digits of `whole` are the fraction, the rest the integer part. No division
// by a variable, as this runs once or twice per sample.
void writeRounded(const RoundedValue& r, int decimals, char separator, std::string& out) {
  const int integerDigits = std::max(decimalDigits(r.whole) - r.scale, 1);
  // Room before `end` for the longest text; the trailing zeros are written
  // as three unconditional words, which cover every quick form's decimals.
  constexpr int kZeroWords = 3;
  static_assert(kMaxQuickDecimals <= 8 * kZeroWords);
  constexpr size_t kRoom = 64, kTextEnd = 40;
  char buf[kRoom];
  char* const end = buf + kTextEnd;
  char* p = end;
  std::uint64_t w = r.whole;
  auto putPair = [&] {
    p -= 2;
    const size_t pair = 2 * static_cast<size_t>(w % 100);
    p[0] = kDigitPairs[pair];
    p[1] = kDigitPairs[pair + 1];
    w /= 100;
  };
  auto putDigit = [&] {
    *--p = static_cast<char>('0' + w % 10);
    w /= 10;
  };
  if (decimals > 0) {
    constexpr std::uint64_t kEightZeros = 0x3030303030303030ULL;  // "00000000"
    for (int word = 1; word <= kZeroWords; ++word) std::memcpy(end - 8 * word, &kEightZeros, 8);
    p -= decimals - r.scale;
    int i = 0;
    for (; i + 2 <= r.scale; i += 2) putPair();
    if (i < r.scale) putDigit();
    *--p = separator;
  }
  int written = 0;
  for (; written + 2 <= integerDigits; written += 2) putPair();
  if (written < integerDigits) putDigit();
  if (r.negative) *--p = '-';
  out = std::string(p, static_cast<size_t>(end - p));
}

}  // namespace

bool writeFixedTextQuickly(double value, int decimals, int precision, char separator,
                           std::string& out) {
  const auto rounded = roundQuickly(value, decimals, precision);
  if (rounded) writeRounded(*rounded, decimals, separator, out);
  return rounded.has_value();
}

bool writeFixedTextIfSettled(double value, double uncertainty, int decimals, int precision,
                             char separator, std::string& out) {
  const auto rounded = roundQuickly(value, decimals, precision, uncertainty);
  if (rounded) writeRounded(*rounded, decimals, separator, out);
  return rounded.has_value();
}

}  // namespace korvald::text
