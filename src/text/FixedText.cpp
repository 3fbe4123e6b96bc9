#include "text/FixedText.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

namespace korvald::text {

namespace {

constexpr int kSourceDigits = 18;

// Up to kSourceDigits + 1 digits kept in place: protocols format one number
// per sample, and a heap string per number cost more than the digits.
class Digits {
 public:
  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  char back() const { return chars_[size_ - 1]; }
  char& operator[](size_t i) { return chars_[i]; }
  char operator[](size_t i) const { return chars_[i]; }
  void push_back(char c) { chars_[size_++] = c; }
  void pop_back() { --size_; }
  void clear() { size_ = 0; }
  void resize(size_t n) { size_ = n; }
  void insertFront(char c) {
    std::copy_backward(chars_.begin(), chars_.begin() + static_cast<long>(size_),
                       chars_.begin() + static_cast<long>(size_) + 1);
    chars_[0] = c;
    ++size_;
  }
  std::string_view from(size_t i) const { return {chars_.data() + i, size_ - i}; }

 private:
  std::array<char, kSourceDigits + 2> chars_{};
  size_t size_ = 0;
};

// Decimal digits of |value| to 18 significant digits: value = 0.DIGITS × 10^exponent.
struct Decimal {
  Digits digits;     // no leading zeros; empty for zero
  int exponent = 0;  // number of integer digits
  bool negative = false;
};

Decimal toDecimal(long double value) {
  Decimal d;
  d.negative = std::signbit(value);
  const long double magnitude = std::fabs(value);
  if (magnitude == 0) return d;
  char buf[64];
  // A value that a double holds exactly has the same correctly rounded digits
  // either way; the double conversion is several times faster, and protocols
  // format one number per sample.
  const auto narrow = static_cast<double>(magnitude);
  const auto [end, ec] = static_cast<long double>(narrow) == magnitude
                             ? std::to_chars(buf, buf + sizeof buf, narrow,
                                             std::chars_format::scientific, kSourceDigits - 1)
                             : std::to_chars(buf, buf + sizeof buf, magnitude,
                                             std::chars_format::scientific, kSourceDigits - 1);
  const std::string_view text(buf, static_cast<size_t>(end - buf));
  const size_t e = text.find('e');
  for (char c : text.substr(0, e))
    if (c != '.') d.digits.push_back(c);
  int exp10 = 0;
  std::from_chars(text.data() + e + 1 + (text[e + 1] == '+'), text.data() + text.size(), exp10);
  d.exponent = exp10 + 1;
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  return d;
}

// Keeps `keep` significant digits, halves away from zero.
void roundTo(Decimal& d, int keep) {
  if (static_cast<int>(d.digits.size()) <= keep) return;
  if (keep < 0) {
    d.digits.clear();
    return;
  }
  const bool up = d.digits[static_cast<size_t>(keep)] >= '5';
  d.digits.resize(static_cast<size_t>(keep));
  if (up) {
    int i = keep - 1;
    while (i >= 0 && d.digits[static_cast<size_t>(i)] == '9')
      d.digits[static_cast<size_t>(i--)] = '0';
    if (i < 0) {
      d.digits.insertFront('1');
      d.exponent += 1;
    } else {
      d.digits[static_cast<size_t>(i)] += 1;
    }
  }
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
}

char digitAt(const Decimal& d, int index) {
  return index >= 0 && index < static_cast<int>(d.digits.size())
             ? d.digits[static_cast<size_t>(index)]
             : '0';
}

std::string scientific(Decimal d, int precision, char separator) {
  roundTo(d, precision);
  std::string out = d.negative ? "-" : "";
  out.push_back(digitAt(d, 0));
  if (d.digits.size() > 1) {
    out.push_back(separator);
    out.append(d.digits.from(1));
  }
  out += "E" + std::to_string(d.exponent - 1);
  return out;
}

std::string notFinite(long double value) {
  if (std::isnan(value)) return "NAN";
  return value < 0 ? "-INF" : "INF";
}

// Integer digits, then `decimals` fraction digits (none when decimals is 0).
std::string positional(const Decimal& d, int decimals, char separator) {
  std::string out;
  if (d.negative && !d.digits.empty()) out.push_back('-');
  if (d.exponent <= 0) {
    out.push_back('0');
  } else {
    for (int i = 0; i < d.exponent; ++i) out.push_back(digitAt(d, i));
  }
  if (decimals > 0) {
    out.push_back(separator);
    for (int i = 0; i < decimals; ++i) out.push_back(digitAt(d, d.exponent + i));
  }
  return out;
}

// The quick form of the rounding for values a double holds: protocols format
// one or two numbers per sample. The digits come from the exact product of
// the value's binary mantissa and a power of ten, in 128-bit integers,
// instead of an 18-digit text; where that text could round differently (a
// value within an 18th digit of a half), the quick form declines and the text
// is made the long way.
struct RoundedValue {
  bool negative = false;  // and not rounded to zero
  std::uint64_t whole = 0;
  int scale = 0;  // the rounded value is whole / 10^scale
};

// GCC and Clang on 64-bit targets multiply these in a few instructions.
__extension__ using Wide = unsigned __int128;

constexpr int kMaxQuickPrecision = 15;
constexpr int kMaxQuickDecimals = 17;
constexpr int kPowers = 23;  // 10^0 .. 10^22: exact as doubles, and the needed range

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
constexpr int kWholePowers = 20;  // 10^0 .. 10^19 fit in 64 bits
constexpr auto kWholePowersOfTen = powersOfTen<std::uint64_t, kWholePowers>();

// a = mantissa · 2^exponent, for a finite a >= 0.
struct BinaryValue {
  std::uint64_t mantissa;
  int exponent;
};
BinaryValue binaryValue(double a) {
  const auto bits = std::bit_cast<std::uint64_t>(a);
  const auto biased = static_cast<int>(bits >> 52 & 0x7FF);
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  if (biased == 0) return {fraction, -1074};
  return {fraction | std::uint64_t{1} << 52, biased - 1075};
}

// a < 10^k for a > 0 and -22 <= k <= 22, decided exactly.
bool belowPowerOfTen(double a, int k) {
  if (k >= 0) return a < kPowersOfTen[static_cast<size_t>(k)];
  // a < 10^k  <=>  mantissa · 10^-k < 2^-exponent; the product stays below 2^127.
  const BinaryValue b = binaryValue(a);
  if (b.exponent >= 0) return false;
  if (-b.exponent >= 127) return true;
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
  // A value at or above the half rounds up, and so does its 18-digit text. One
  // below it rounds down only if its 18-digit text stays below the half: that
  // text lies within the band below (in units of the last kept digit, at most
  // `precision` digits being kept, with a wide margin). Every value within
  // the uncertainty must fall on the same side.
  const double reach = uncertainty * kPowersOfTen[static_cast<size_t>(rounded.scale)];
  const double band = precision > 2 ? 1 / kPowersOfTen[static_cast<size_t>(17 - precision)] : 1e-15;
  std::uint64_t whole = 0;
  bool up = false;
  if (uncertainty > 0) {
    // The range is far wider than a double's last bit: the scaled value in
    // double arithmetic serves, its own rounding error added to the reach.
    const double y = a * kPowersOfTen[static_cast<size_t>(rounded.scale)];
    // y < 10^15: the conversion is exact and truncates as floor does.
    const auto integerPart = static_cast<std::int64_t>(y);
    const double fraction = y - static_cast<double>(integerPart);  // exact
    whole = static_cast<std::uint64_t>(integerPart);
    up = fraction >= 0.5;
    const double distance = up ? fraction - 0.5 : 0.5 - fraction;
    if (distance <= reach + band + y * 0x1p-50) return std::nullopt;
  } else {
    // a · 10^scale = mantissa · 10^scale / 2^shift exactly, below 2^110 / 2^shift.
    const BinaryValue b = binaryValue(a);
    const int shift = -b.exponent;    // at least 4, as a < 10^15
    if (shift > 120) return rounded;  // far below a half of the last digit
    const Wide product = Wide{b.mantissa} * kWholePowersOfTen[static_cast<size_t>(rounded.scale)];
    const Wide one = Wide{1} << shift;
    const Wide half = one >> 1;
    const Wide rest = product & (one - 1);
    whole = static_cast<std::uint64_t>(product >> shift);
    up = rest >= half;
    if (!up) {
      // The distance cut to its top 64 bits, which can only make it smaller.
      const Wide gap = half - rest;
      const int dropped = std::max(shift - 64, 0);
      const double distance =
          static_cast<double>(static_cast<std::uint64_t>(gap >> dropped)) *
          std::bit_cast<double>(static_cast<std::uint64_t>(1023 - shift + dropped) << 52);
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

  // a · 10^scale = mantissa · 10^scale / 2^shift, below 2^110 / 2^shift.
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
  // log10(2) ≈ 1233 / 4096 gives the count or one more from the bit length.
  const int guess = (static_cast<int>(std::bit_width(w)) * 1233) >> 12;
  return std::max(guess + (w >= kWholePowersOfTen[static_cast<size_t>(guess)] ? 1 : 0), 1);
}

// Writes the rounded value into `out`, from the right: the `scale` lowest
// digits of `whole` are the fraction, the rest the integer part. No division
// by a variable, as this runs once or twice per sample.
void writeRounded(const RoundedValue& r, int decimals, char separator, std::string& out) {
  const int integerDigits = std::max(decimalDigits(r.whole) - r.scale, 1);
  // Room before `end` for the longest text; the trailing zeros are written
  // as three unconditional words, which cover every quick form's decimals.
  static_assert(kMaxQuickDecimals <= 24);
  char buf[64];
  char* const end = buf + 40;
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
    constexpr std::uint64_t kZeros = 0x3030303030303030ULL;
    std::memcpy(end - 24, &kZeros, 8);
    std::memcpy(end - 16, &kZeros, 8);
    std::memcpy(end - 8, &kZeros, 8);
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

std::string fixedText(long double value, int decimals, int precision, char separator) {
  const auto narrow = static_cast<double>(value);
  if (static_cast<long double>(narrow) == value)
    if (const auto rounded = roundQuickly(narrow, decimals, precision)) {
      std::string text;
      writeRounded(*rounded, decimals, separator, text);
      return text;
    }
  if (!std::isfinite(value)) return notFinite(value);
  Decimal d = toDecimal(value);
  if (d.digits.empty()) return positional(d, decimals, separator);
  if (d.exponent > precision) return scientific(d, precision, separator);
  roundTo(d, std::min(precision, d.exponent + decimals));
  if (d.exponent > precision) return scientific(d, precision, separator);
  return positional(d, decimals, separator);
}

bool writeFixedTextIfSettled(double value, double uncertainty, int decimals, int precision,
                             char separator, std::string& out) {
  const auto rounded = roundQuickly(value, decimals, precision, uncertainty);
  if (rounded) writeRounded(*rounded, decimals, separator, out);
  return rounded.has_value();
}

std::string generalText(long double value, int precision, char separator) {
  if (!std::isfinite(value)) return notFinite(value);
  Decimal d = toDecimal(value);
  if (d.digits.empty()) return "0";
  roundTo(d, precision);
  if (d.exponent > precision || d.exponent < -3) return scientific(d, precision, separator);
  const int decimals = std::max(0, static_cast<int>(d.digits.size()) - d.exponent);
  return positional(d, decimals, separator);
}

}  // namespace korvald::text
