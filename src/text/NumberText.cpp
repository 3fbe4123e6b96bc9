/*
 * Reads number texts. readNumberTextExtended turns every "." into "," and removes blanks with the
 * Cut helpers. It then passes the text to parseDecimal, which checks its shape with
 * normaliseDecimal, rewrites it with "." as separator and hands it to std::from_chars.
 * readNumberText narrows that result to a double. readPointNumber uses the same parser with "." as
 * separator and gives nothing instead of throwing, while readWholeNumber parses integers on its
 * own.
 */
#include "text/NumberText.h"

#include <charconv>
#include <climits>
#include <cmath>

#include "text/Cut.h"

namespace korvald::text {

namespace {

// Checks `s` against sign? digits* (sep digits*)? ([eE] sign? digits+)? with at
// least one mantissa digit, and writes it to `out` with "." as separator.
bool normaliseDecimal(std::string_view s, char separator, std::string& out) {
  out.clear();
  size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
    // A "+" is dropped rather than copied, as std::from_chars rejects a leading plus.
    if (s[i] == '-') out.push_back('-');
    ++i;
  }
  int mantissaDigits = 0;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
    out.push_back(s[i++]);
    ++mantissaDigits;
  }
  if (i < s.size() && s[i] == separator) {
    out.push_back('.');
    ++i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
      out.push_back(s[i++]);
      ++mantissaDigits;
    }
  }
  // At least one digit in the integer or fraction part is required, so ",", "-" or ",e5" alone
  // fail.
  if (mantissaDigits == 0) return false;
  // A trailing separator is dropped: "5," is read as "5".
  if (out.back() == '.') out.pop_back();
  // A leading separator gets a zero before it: ",5" becomes "0.5" and "-,5" becomes "-0.5".
  if (out.front() == '.' || (out.size() > 1 && out[0] == '-' && out[1] == '.'))
    out.insert(out.front() == '-' ? 1 : 0, "0");
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    out.push_back('e');
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) out.push_back(s[i++]);
    int exponentDigits = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
      out.push_back(s[i++]);
      ++exponentDigits;
    }
    if (exponentDigits == 0) return false;
  }
  // Any character left over fails the whole text, so "1,2x" and a second separator as in "1,2,3"
  // give false.
  return i == s.size();
}

template <typename T>
std::optional<T> parseDecimal(std::string_view s, char separator) {
  std::string normal;
  if (!normaliseDecimal(s, separator, normal)) return std::nullopt;
  T value{};
  const auto [end, ec] = std::from_chars(normal.data(), normal.data() + normal.size(), value);
  // A range error from from_chars, or digits it did not consume, gives nothing.
  if (ec != std::errc() || end != normal.data() + normal.size()) return std::nullopt;
  return value;
}

}  // namespace

long double readNumberTextExtended(std::string_view text) {
  // Both "1.5" and "1,5" come out as "1,5", so either separator is accepted; "1.000,5" has two
  // separators and fails.
  const std::string prepared = removeBlanks(replaceAll(text, ".", ","));
  // Read wide for the extra digits, but only what a double can hold: a text
  // beyond its range would turn into an infinity once narrowed.
  if (auto value = parseDecimal<long double>(prepared, ','))
    if (std::isfinite(static_cast<double>(*value))) return *value;
  throw ConversionError("'" + prepared + "' is not a valid floating point value");
}

double readNumberText(std::string_view text) {
  return static_cast<double>(readNumberTextExtended(text));
}

long readWholeNumber(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  std::string_view s = text.substr(i);
  if (!s.empty() && s[0] == '+') s.remove_prefix(1);
  long long value = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  // Only spaces before the number are skipped; a trailing blank leaves unread characters and
  // throws. The value is parsed as long long so that anything beyond the 32-bit range is caught
  // here, even though a long is returned.
  if (s.empty() || ec != std::errc() || end != s.data() + s.size() || value < INT_MIN ||
      value > INT_MAX || (s[0] == '-' && s.size() == 1))
    throw ConversionError("'" + std::string(text) + "' is not a valid integer value");
  return static_cast<long>(value);
}

std::optional<double> readPointNumber(std::string_view text) {
  return parseDecimal<double>(text, '.');
}

}  // namespace korvald::text
