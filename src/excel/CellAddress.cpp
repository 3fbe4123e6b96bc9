/*
 * Parses A1-style addresses into 1-based inclusive blocks and writes blocks back in absolute form.
 * parseArea splits the text at the first colon and hands each side to parseCell, which throws
 * AutomationError through badAddress for anything malformed. columnLetters and absoluteAddress go
 * the other way.
 */
#include "excel/CellAddress.h"

#include <algorithm>
#include <cctype>

#include "excel/ExcelError.h"

namespace korvald::excel {
namespace {

[[noreturn]] void badAddress(std::string_view address) {
  throw AutomationError("Method 'Range' of object '_Worksheet' failed: \"" + std::string(address) +
                        "\" is not a cell address");
}

struct CellRef {
  int row = 0;
  int column = 0;
};

// Accepts an optional $, then 1 to 3 letters, an optional $, then 1 to 7 digits, and nothing
// after. For example, "$AB$12" gives column 1*26+2 = 28 and row 12. The length caps keep the sums
// from overflowing before the range check.
CellRef parseCell(std::string_view text, std::string_view whole) {
  size_t i = 0;
  if (i < text.size() && text[i] == '$') ++i;
  long column = 0;
  size_t letters = 0;
  while (i < text.size() && std::isalpha(static_cast<unsigned char>(text[i]))) {
    column = column * 26 + (std::toupper(static_cast<unsigned char>(text[i])) - 'A' + 1);
    ++i;
    if (++letters > 3) badAddress(whole);
  }
  if (letters == 0) badAddress(whole);
  if (i < text.size() && text[i] == '$') ++i;
  long row = 0;
  size_t digits = 0;
  while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
    row = row * 10 + (text[i] - '0');
    ++i;
    if (++digits > 7) badAddress(whole);
  }
  if (digits == 0 || i != text.size()) badAddress(whole);
  // The column needs no lower bound here, since at least one letter makes it at least 1.
  if (row < 1 || row > kMaxRows || column > kMaxColumns) badAddress(whole);
  return {static_cast<int>(row), static_cast<int>(column)};
}

}  // namespace

CellArea parseArea(std::string_view address) {
  const size_t colon = address.find(':');
  const CellRef first = parseCell(address.substr(0, colon), address);
  const CellRef last =
      colon == std::string_view::npos ? first : parseCell(address.substr(colon + 1), address);
  // The corners are ordered, so "F5:A1" gives the same block as "A1:F5".
  return {std::min(first.row, last.row), std::min(first.column, last.column),
          std::max(first.row, last.row), std::max(first.column, last.column)};
}

CellArea spanOf(const CellArea& a, const CellArea& b) {
  return {std::min(a.firstRow, b.firstRow), std::min(a.firstColumn, b.firstColumn),
          std::max(a.lastRow, b.lastRow), std::max(a.lastColumn, b.lastColumn)};
}

std::string columnLetters(int column) {
  std::string letters;
  while (column > 0) {
    // This is base 26 with no zero digit. Column 28 gives (27)%26 = 1, so 'B'; then 27/26 = 1
    // gives 'A'; the result is "AB".
    const int digit = (column - 1) % 26;
    letters.insert(letters.begin(), static_cast<char>('A' + digit));
    column = (column - 1) / 26;
  }
  return letters;
}

std::string absoluteAddress(const CellArea& area) {
  auto cell = [](int row, int column) {
    return "$" + columnLetters(column) + "$" + std::to_string(row);
  };
  std::string text = cell(area.firstRow, area.firstColumn);
  if (area.rowCount() > 1 || area.columnCount() > 1) {
    text += ":" + cell(area.lastRow, area.lastColumn);
  }
  return text;
}

}  // namespace korvald::excel
