#include "protocol_excel/ConclusionSections.h"

#include <algorithm>

#include "protocol/ConclusionTexts.h"
#include "protocol/SectionRows.h"

namespace korvald::protocol::excel_protocol {
namespace {

// Only A:F print: a line longer than the six columns is drawn smaller
// across them rather than cut at the print range.
void writeAcross(ExcelSheetWriter& writer, int row, const std::string& text, const CellLook& look) {
  writer.protocolSheet().Range(rangeAddress(A, row, F, row)).Merge(false);
  writer.writeTextCell(A, row, text, look);
}

}  // namespace

void writeConclusionBlock(ExcelSheetWriter& writer, const ConclusionContent& conclusion) {
  int& row = writer.row;
  row += 2;
  writer.writeTextCell(A, row, kConclusionHeading, kHeading);
  for (size_t i = 0; i < conclusion.lines.size(); ++i) {
    const bool verdict = i + 1 == conclusion.lines.size();
    writeAcross(writer, ++row, conclusion.lines[i],
                {.size = 10, .bold = verdict, .shrinkToFit = true});
  }
  // A blank row keeps the verdict apart from the block below it.
  ++row;
}

void writeSignOffBlock(ExcelSheetWriter& writer, const std::string& sourceLine) {
  std::optional<int> first = writer.pages.rowOnCurrentPage(kSignOffRows, kSignOffBlankRows);
  if (!first) {
    writer.startSectionPage();
    first = writer.row + 2;
  }
  int row = *first;
  for (const std::string& line : signOffLines()) {
    writer.writeTextCell(A, row, line, kPlain);
    row += 2;
  }
  writeAcross(writer, row, sourceLine, {.size = 7, .shrinkToFit = true});
  writer.row = row;
}

}  // namespace korvald::protocol::excel_protocol
