/*
 * Converts a number format in the locale's codes to the file's form in one left-to-right pass.
 * Quoted text and backslash escapes are copied as they are, and the local date and time letters
 * become the file's letters. The comma becomes the decimal point and a plain dot is escaped. A
 * space between two digit places becomes the thousands separator.
 */
#include "excel/LocalNumberFormat.h"

#include <array>
#include <utility>

namespace korvald::excel {
namespace {

// The locale's date and time letters, upper and lower case, in UTF-8.
constexpr std::array<std::pair<std::string_view, char>, 10> kLocalLetters{{
    {"Д", 'd'},
    {"д", 'd'},
    {"М", 'm'},
    {"м", 'm'},
    {"Г", 'y'},
    {"г", 'y'},
    {"Ч", 'h'},
    {"ч", 'h'},
    {"С", 's'},
    {"с", 's'},
}};

bool isPlaceholder(char c) { return c == '0' || c == '#' || c == '?'; }

bool equalsGeneral(std::string_view text) {
  return text.empty() || text == kGeneralFormat || text == "General" || text == "general";
}

}  // namespace

// "", the local general name and "General" or "general" all give "", e.g. "Общий" yields "".
// Otherwise "0,000000" yields "0.000000".
std::string fileNumberFormat(std::string_view local) {
  if (equalsGeneral(local)) return {};
  std::string out;
  out.reserve(local.size());
  size_t i = 0;
  while (i < local.size()) {
    const char c = local[i];
    if (c == '"') {
      const size_t end = local.find('"', i + 1);
      // An unclosed quote copies everything to the end of the format.
      const size_t stop = end == std::string_view::npos ? local.size() : end + 1;
      out.append(local.substr(i, stop - i));
      i = stop;
      continue;
    }
    // A backslash as the last character has nothing to escape and is copied as a plain character
    // below.
    if (c == '\\' && i + 1 < local.size()) {
      out.append(local.substr(i, 2));
      i += 2;
      continue;
    }
    bool letter = false;
    // Multi-byte UTF-8 letters are compared as byte sequences, e.g. "ДД.ММ.ГГГГ" becomes
    // "dd\.mm\.yyyy".
    for (const auto& [name, code] : kLocalLetters) {
      if (local.substr(i, name.size()) == name) {
        out += code;
        i += name.size();
        letter = true;
        break;
      }
    }
    if (letter) continue;
    if (c == ',') {
      out += '.';
    } else if (c == '.') {
      out += "\\.";
    } else if (c == ' ' && !out.empty() && isPlaceholder(out.back()) && i + 1 < local.size() &&
               isPlaceholder(local[i + 1])) {
      // A blank between digit places groups thousands in this locale.
      out += ',';
    } else {
      out += c;
    }
    ++i;
  }
  return out;
}

}  // namespace korvald::excel
