/*
 * Both conversions parse the text once with plainNumber and rebuild it with a decimal comma; a
 * text that does not match is returned unchanged.
 */
#include "options/WindowNumbers.h"

#include <optional>
#include <regex>

namespace korvald::options {

namespace {

struct PlainNumber {
  std::string whole;     // with its sign
  std::string decimals;  // empty when none are written
};

std::optional<PlainNumber> plainNumber(std::string_view written) {
  // The whole text must match: an optional sign, digits, then optionally '.' or ',' and more
  // digits; "1.", ".5", " 1" or "1e3" fail.
  static const std::regex kPlain(R"(([+-]?\d+)(?:[.,](\d+))?)");
  std::match_results<std::string_view::const_iterator> parts;
  if (!std::regex_match(written.begin(), written.end(), parts, kPlain)) return std::nullopt;
  return PlainNumber{parts[1].str(), parts[2].str()};
}

}  // namespace

std::string coefficientText(std::string_view written) {
  const auto number = plainNumber(written);
  if (!number) return std::string(written);
  // "15" gives "15,0" and "0.98" gives "0,98"; the sign stays with the whole part.
  return number->whole + "," + (number->decimals.empty() ? "0" : number->decimals);
}

std::string boundText(std::string_view written) {
  const auto number = plainNumber(written);
  if (!number) return std::string(written);
  return number->decimals.empty() ? number->whole : number->whole + "," + number->decimals;
}

}  // namespace korvald::options
