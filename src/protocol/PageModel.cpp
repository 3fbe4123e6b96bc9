/*
 * Spells cell addresses and tracks page layout for a sheet: a writer calls addPage at each header
 * row and noteWritten for each filled row, asks pageEnd, rowOnCurrentPage or breakDue where the
 * next block goes, and finally asks numbering to turn the recorded header rows into printed page
 * numbers.
 */
#include "protocol/PageModel.h"

#include <algorithm>
#include <iterator>

namespace korvald::protocol {

std::string cellAddress(int column, int rowNumber) {
  return std::string(1, static_cast<char>('A' + column)) + std::to_string(rowNumber);
}

std::string rangeAddress(int column1, int rowNumber1, int column2, int rowNumber2) {
  return cellAddress(column1, rowNumber1) + ":" + cellAddress(column2, rowNumber2);
}

int PageModel::addPage(int headerRow) {
  headerRows_.push_back(headerRow);
  return pageCount();
}

PageModel::Numbering PageModel::numbering(
    int endRow, const std::function<int(int first, int end)>& printedPages) const {
  std::vector<int> written = writtenRows_;
  std::sort(written.begin(), written.end());
  Numbering result;
  for (size_t i = 0; i < headerRows_.size(); ++i) {
    result.headerPages.push_back(result.pageCount + 1);
    const int first = headerRows_[i];
    const int end = i + 1 < headerRows_.size() ? headerRows_[i + 1] : endRow;
    // The last written row of the stretch.
    auto below = std::lower_bound(written.begin(), written.end(), end);
    // A stretch with no written row before its end still counts its header row; header 60, next
    // header 120 and written rows up to 95 give printedPages(60, 96), counted as at least one
    // page.
    const int last = below == written.begin() ? first : std::max(first, *std::prev(below));
    result.pageCount += std::max(1, printedPages(first, last + 1));
  }
  return result;
}

void PageModel::noteWritten(int row) {
  lastWritten_ = std::max(lastWritten_, row);
  writtenRows_.push_back(row);
}

int PageModel::pageEnd() const {
  const int start = headerRows_.empty() ? 0 : headerRows_.back();
  return start + kPageLength - 1;
}

int PageModel::nextPageRow() const {
  int first = pageEnd() + 1;
  while (first <= lastWritten_) first += kPageLength;
  return first;
}

std::optional<int> PageModel::rowOnCurrentPage(int rows, int blankRows) const {
  const int first = lastWritten_ + 1 + blankRows;
  if (first + rows - 1 <= pageEnd()) return first;
  return std::nullopt;
}

bool PageModel::breakDue(int lastRow, int rowsAhead) const {
  return lastRow + rowsAhead > pageEnd();
}

}  // namespace korvald::protocol
