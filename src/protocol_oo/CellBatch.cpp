/*
 * Collects cell texts, looks and merges keyed by (row, column) and turns them into a few large
 * writes. textBlock gives one rectangular array from A1, loneTexts the multi-line texts kept out
 * of it, and lookRanges each cell's final look grouped into rectangles. Texts replace per cell,
 * and looks overlay per cell, so only each cell's last state is sent.
 */
#include "protocol_oo/CellBatch.h"

#include <algorithm>

namespace korvald::protocol::oo {

namespace {

bool isSeveralLines(const uoo::TOpenCellValue& value) {
  // Only a string can count as several lines, so only strings are ever marked alone, which
  // loneTexts' std::get depends on.
  const auto* text = std::get_if<std::string>(&value);
  return text != nullptr && text->find_first_of("\r\n") != std::string::npos;
}

// `later` laid over `base`: what it sets replaces base's value.
void overlay(uoo::TOpenCellLook& base, const uoo::TOpenCellLook& later) {
  // A property the later look leaves unset keeps base's value; bold laid over size 10 gives bold
  // at size 10.
  if (later.FontHeight) base.FontHeight = later.FontHeight;
  if (later.FontWeight) base.FontWeight = later.FontWeight;
  if (later.FontName) base.FontName = later.FontName;
  if (later.HoriAlignment) base.HoriAlignment = later.HoriAlignment;
  if (later.Border) base.Border = later.Border;
  if (later.NumberFormat) base.NumberFormat = later.NumberFormat;
  if (later.ShrinkToFit) base.ShrinkToFit = later.ShrinkToFit;
}

bool sameLook(const uoo::TOpenCellLook& a, const uoo::TOpenCellLook& b) {
  return a.FontHeight == b.FontHeight && a.FontWeight == b.FontWeight && a.FontName == b.FontName &&
         a.HoriAlignment == b.HoriAlignment && a.Border == b.Border &&
         a.NumberFormat == b.NumberFormat && a.ShrinkToFit == b.ShrinkToFit;
}

}  // namespace

void CellBatch::text(int col, int row, uoo::TOpenCellValue value, bool byItself) {
  const bool alone = byItself && isSeveralLines(value);
  // Assignment replaces any earlier text of the cell, its alone flag included.
  texts_[{row, col}] = Text{std::move(value), alone};
}

void CellBatch::look(int col1, int row1, int col2, int row2, const uoo::TOpenCellLook& look) {
  for (int row = row1; row <= row2; ++row) {
    // A cell seen for the first time starts from an empty look, so the first look sets exactly its
    // own properties.
    for (int col = col1; col <= col2; ++col) overlay(looks_[{row, col}], look);
  }
}

void CellBatch::merge(int col1, int row1, int col2, int row2) {
  merges_.push_back(uoo::MakeOpenRangeAddress(0, col1, row1, col2, row2));
}

void CellBatch::clear() {
  texts_.clear();
  looks_.clear();
  merges_.clear();
}

uoo::TOpenCellArray CellBatch::textBlock() const {
  if (texts_.empty()) return {};
  // The map orders by row first, so its last key holds the last row; the widest column needs a
  // scan, as any row may reach it.
  const int lastRow = texts_.rbegin()->first.first;
  int lastCol = 0;
  for (const auto& [at, text] : texts_) lastCol = std::max(lastCol, at.second);
  // Texts at row 2 column 5 and at row 7 column 1 give an array of 8 rows by 6 columns, filled
  // with empty texts.
  uoo::TOpenCellArray block(static_cast<size_t>(lastRow) + 1,
                            std::vector<uoo::TOpenCellValue>(static_cast<size_t>(lastCol) + 1,
                                                             uoo::TOpenCellValue(std::string())));
  for (const auto& [at, text] : texts_) {
    // A cell sent alone keeps an empty text in the block; loneTexts carries its text.
    if (!text.byItself)
      block[static_cast<size_t>(at.first)][static_cast<size_t>(at.second)] = text.value;
  }
  return block;
}

std::vector<CellBatch::LoneText> CellBatch::loneTexts() const {
  std::vector<LoneText> lone;
  for (const auto& [at, text] : texts_) {
    // The key is (row, column) while LoneText takes (column, row), hence the swap.
    if (text.byItself) lone.push_back({at.second, at.first, std::get<std::string>(text.value)});
  }
  return lone;
}

std::vector<CellBatch::LookRanges> CellBatch::lookRanges(int sheet) const {
  // The cells of each final look, row by row.
  std::vector<uoo::TOpenCellLook> looks;
  std::vector<std::vector<std::pair<int, int>>> cells;
  for (const auto& [at, look] : looks_) {
    // Looks are matched by a linear search over the distinct ones found so far, field by field;
    // each cell list stays in (row, column) order.
    size_t k = 0;
    while (k < looks.size() && !sameLook(looks[k], look)) ++k;
    if (k == looks.size()) {
      looks.push_back(look);
      cells.emplace_back();
    }
    cells[k].push_back(at);
  }
  std::vector<LookRanges> result;
  for (size_t k = 0; k < looks.size(); ++k) {
    // Runs of neighbouring cells in a row; a run under an equal run of the row
    // above lengthens that rectangle.
    uoo::TOpenRangeAddresses ranges;
    std::map<std::pair<int, int>, size_t> openByColumns;  // (first, last column) -> range
    const auto& list = cells[k];
    for (size_t i = 0; i < list.size();) {
      const int row = list[i].first;
      const int first = list[i].second;
      size_t j = i;
      // The run grows while the next cell lies on the same row in the next column.
      while (j + 1 < list.size() && list[j + 1].first == row &&
             list[j + 1].second == list[j].second + 1)
        ++j;
      const int last = list[j].second;
      const auto open = openByColumns.find({first, last});
      // A run lengthens the range with the same first and last columns only when that range ended
      // on the row just above. Columns 0 to 2 on rows 3 and 4 make one range, but columns 0 to 2
      // again on row 6 start another.
      if (open != openByColumns.end() && ranges[open->second].EndRow == row - 1) {
        ranges[open->second].EndRow = row;
      } else {
        // The map now points at the new range, so a later equal run extends this one.
        openByColumns[{first, last}] = ranges.size();
        ranges.push_back(uoo::MakeOpenRangeAddress(sheet, first, row, last, row));
      }
      i = j + 1;
    }
    result.push_back({looks[k], std::move(ranges)});
  }
  return result;
}

}  // namespace korvald::protocol::oo
