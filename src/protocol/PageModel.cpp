#include "protocol/PageModel.h"

#include <algorithm>
#include <iterator>

namespace korvald::protocol {

namespace {

// The table breaks: from the second page's length to the 22nd.
constexpr int kFirstBreak = 2;
constexpr int kLastBreak = 22;

}  // namespace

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
    const int last = below == written.begin() ? first : std::max(first, *std::prev(below));
    result.pageCount += std::max(1, printedPages(first, last + 1));
  }
  return result;
}

void PageModel::noteWritten(int row) {
  lastWritten_ = std::max(lastWritten_, row);
  writtenRows_.push_back(row);
}

int PageModel::freeRowFrom(int first) const {
  while (first <= lastWritten_) first += kPageLength;
  return first;
}

int PageModel::nextPageRow(int firstRow) const {
  return freeRowFrom(firstRow + (nextPageNumber() - 1) * kPageLength);
}

int PageModel::nextBreakPageRow() const {
  return freeRowFrom((nextPageNumber() - 1) * kRowsPerPage + 1);
}

bool PageModel::passedBreak(int row) {
  bool passed = false;
  for (int k = kFirstBreak; k <= kLastBreak; ++k) {
    const int boundary = k * kRowsPerPage;
    if (boundary > lastChecked_ && boundary <= row) passed = true;
  }
  lastChecked_ = std::max(lastChecked_, row);
  return passed;
}

}  // namespace korvald::protocol
