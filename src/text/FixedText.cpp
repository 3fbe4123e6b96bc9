// The plain form of fixed and general number texts: the value's
// 18-significant-digit text, rounded. The quick form beside it
// (FixedTextQuick.cpp) answers for most doubles with the same texts.
#include "text/FixedText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

#include "text/FixedTextQuick.h"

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

}  // namespace

std::string fixedText(long double value, int decimals, int precision, char separator) {
  // Most values a protocol prints are doubles, which the quick form takes.
  const auto narrow = static_cast<double>(value);
  if (static_cast<long double>(narrow) == value) {
    std::string text;
    if (writeFixedTextQuickly(narrow, decimals, precision, separator, text)) return text;
  }
  if (!std::isfinite(value)) return notFinite(value);
  Decimal d = toDecimal(value);
  if (d.digits.empty()) return positional(d, decimals, separator);
  if (d.exponent > precision) return scientific(d, precision, separator);
  roundTo(d, std::min(precision, d.exponent + decimals));
  if (d.exponent > precision) return scientific(d, precision, separator);
  return positional(d, decimals, separator);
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
