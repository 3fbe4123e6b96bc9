#include "protocol_oo/ConclusionSections.h"

#include <algorithm>

#include "protocol/ConclusionTexts.h"
#include "protocol/SectionRows.h"

namespace korvald::protocol::oo {
namespace {

// Only A:F print: a line longer than the six columns is drawn smaller
// across them rather than cut at the print range.
void putAcross(CalcSheetWriter& writer, int row, const std::string& text, const CellLook& look) {
  writer.put(A, row, text, look);
  writer.merge(A, row, F, row);
}

}  // namespace

void writeConclusionBlock(CalcSheetWriter& writer, const ConclusionContent& conclusion) {
  int& row = writer.row;
  row += 2;
  writer.put(A, row, kConclusionHeading, {.size = 12, .bold = true});
  for (size_t i = 0; i < conclusion.lines.size(); ++i) {
    const bool verdict = i + 1 == conclusion.lines.size();
    putAcross(writer, ++row, conclusion.lines[i],
              {.size = 10, .bold = verdict, .shrinkToFit = true});
  }
  // A blank row keeps the verdict apart from the block below it.
  ++row;
}

void writeSignOffBlock(CalcSheetWriter& writer, const std::string& sourceLine) {
  std::optional<int> first = writer.pages.rowOnCurrentPage(kSignOffRows, kSignOffBlankRows);
  if (!first) {
    writer.startSectionPage();
    first = writer.row + 2;
  }
  int row = *first;
  for (const std::string& line : signOffLines()) {
    writer.put(A, row, line, {.size = 10});
    row += 2;
  }
  putAcross(writer, row, sourceLine, {.size = 7, .shrinkToFit = true});
  writer.row = row;
}

}  // namespace korvald::protocol::oo
