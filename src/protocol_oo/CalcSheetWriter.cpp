/*
 * Writes into the office document's two sheets. The CellSending given to the constructor fixes how
 * the protocol sheet's texts, looks and merges reach the office: either gathered in a CellBatch
 * and sent together by flush, or sent cell by cell as they are written. The chart-data sheet,
 * bottomLine and cellBox always go to the office at once. put, putRow and putColumn note their
 * rows with the page model, which the page header, section and break methods read. writePageHeader
 * passes its row to pages.addPage, and numberPages later rewrites F on each of pages.headerRows()
 * once the page count is known.
 */
#include "protocol_oo/CalcSheetWriter.h"

#include <algorithm>

#include "protocol/ProtocolTexts.h"
#include "uOpenOffice/TOOCalcSheets.h"

namespace korvald::protocol::oo {

using namespace uoo;

CalcSheetWriter::CalcSheetWriter(TOOCalc& calc, const RunInputs& inputs, CellSending sending)
    : OC(calc),
      run(inputs),
      logger(inputs.loggerExport),
      options(inputs.options),
      sending_(sending) {}

// The wrapper is looked up again only when another index is asked for or none was looked up yet;
// otherwise the pointer from the last lookup is returned.
TOOCalcSheet& CalcSheetWriter::sheet(int index) {
  if (aimedSheet_ != index || !aimed_) {
    aimed_ = &OC.Sheets().GetSheet(index);
    aimedSheet_ = index;
  }
  return *aimed_;
}

// Only what the CellLook sets is filled in. A size of 0, no font and kKeepNumberFormat leave their
// properties unset, so the batch's overlay keeps a cell's earlier values for them.
TOpenCellLook CalcSheetWriter::officeLook(const CellLook& look, int numberFormat) const {
  TOpenCellLook properties;
  if (look.size > 0) properties.FontHeight = look.size;
  if (look.bold) properties.FontWeight = kBoldWeight;
  if (look.font != nullptr) properties.FontName = look.font;
  if (look.centred) properties.HoriAlignment = ophCenter;
  if (look.bordered) properties.Border = thinLine_;
  if (numberFormat != kKeepNumberFormat) properties.NumberFormat = numberFormat;
  if (look.shrinkToFit) properties.ShrinkToFit = true;
  return properties;
}

void CalcSheetWriter::applyLook(TOOCalcBaseCell& target, const CellLook& look, int numberFormat) {
  target.Look(officeLook(look, numberFormat));
}

void CalcSheetWriter::put(int col, int at, const std::string& text, const CellLook& look) {
  // The row is noted before either path, so the page model sees gathered writes as well.
  noteWritten(at);
  if (gathered()) {
    // Marked byItself, so a text of several lines is sent on its own after flush's data array.
    batch_.text(col, at, text, true);
    batch_.look(col, at, col, at, officeLook(look));
    return;
  }
  TOOCalcCell& cell = protocolSheet().GetCell(col, at);
  cell.AsText(text);
  applyLook(cell, look);
}

namespace {

TOpenCellArray rowOf(const std::vector<std::string>& texts) {
  std::vector<TOpenCellValue> line(texts.begin(), texts.end());
  return {std::move(line)};
}

}  // namespace

void CalcSheetWriter::putRow(int col, int at, const std::vector<std::string>& texts,
                             const CellLook& look) {
  // last is the column of the final text: three texts from C give E.
  const int last = col + static_cast<int>(texts.size()) - 1;
  noteWritten(at);
  if (gathered()) {
    // These texts are not marked byItself; they all go into flush's data array.
    for (size_t i = 0; i < texts.size(); ++i) batch_.text(col + static_cast<int>(i), at, texts[i]);
    batch_.look(col, at, last, at, officeLook(look));
    return;
  }
  TOOCalcCellRange& range = protocolSheet().GetCellRange(col, at, last, at);
  range.AsArray(rowOf(texts));
  applyLook(range, look);
}

void CalcSheetWriter::putColumn(int col, int at, const std::vector<std::string>& texts,
                                const CellLook& look) {
  // An empty list writes nothing and notes no row.
  if (texts.empty()) return;
  const int last = at + static_cast<int>(texts.size()) - 1;
  // Only the last row is noted, the lowest the column reaches.
  noteWritten(last);
  if (gathered()) {
    for (size_t i = 0; i < texts.size(); ++i) batch_.text(col, at + static_cast<int>(i), texts[i]);
    batch_.look(col, at, col, last, officeLook(look));
    return;
  }
  // One single-cell row per text, so the array is texts.size() rows by one column.
  TOpenCellArray block;
  block.reserve(texts.size());
  for (const auto& text : texts) block.push_back({TOpenCellValue(text)});
  TOOCalcCellRange& range = protocolSheet().GetCellRange(col, at, col, last);
  range.AsArray(block);
  applyLook(range, look);
}

// The chart-data sheet is never gathered, and its rows are not noted with the page model.
void CalcSheetWriter::putData(int col, int at, const std::string& text, const CellLook& look) {
  TOOCalcCell& cell = chartDataSheet().GetCell(col, at);
  cell.AsText(text);
  applyLook(cell, look);
}

void CalcSheetWriter::putDataRow(int col, int at, const std::vector<std::string>& texts,
                                 const CellLook& look) {
  const int last = col + static_cast<int>(texts.size()) - 1;
  TOOCalcCellRange& range = chartDataSheet().GetCellRange(col, at, last, at);
  range.AsArray(rowOf(texts));
  applyLook(range, look);
}

void CalcSheetWriter::putBlock(int col, int at, const TOpenCellArray& block) {
  // putBlock sets no look and notes no row.
  if (block.empty()) return;
  if (gathered()) {
    for (size_t r = 0; r < block.size(); ++r) {
      for (size_t c = 0; c < block[r].size(); ++c) {
        batch_.text(col + static_cast<int>(c), at + static_cast<int>(r), block[r][c]);
      }
    }
    return;
  }
  // The block's width is taken from its first row.
  const int lastCol = col + static_cast<int>(block.front().size()) - 1;
  const int lastRow = at + static_cast<int>(block.size()) - 1;
  protocolSheet().GetCellRange(col, at, lastCol, lastRow).AsArray(block);
}

void CalcSheetWriter::flush() {
  if (batch_.empty()) return;
  // The array starts at A1, (0, 0), and reaches the batch's last column and row; texts up to
  // column F and row 40 make an array of 41 rows by 6 columns.
  const TOpenCellArray block = batch_.textBlock();
  if (!block.empty()) {
    const int lastCol = static_cast<int>(block.front().size()) - 1;
    const int lastRow = static_cast<int>(block.size()) - 1;
    protocolSheet().GetCellRange(0, 0, lastCol, lastRow).AsArray(block);
  }
  // The block holds empty texts where these cells are, so sending them afterwards leaves them in
  // place.
  for (const auto& lone : batch_.loneTexts()) {
    protocolSheet().GetCell(lone.col, lone.row).AsText(lone.text);
  }
  protocolSheet().MergeAll(batch_.merges());
  std::vector<TOOCalcSheet::RangesLook> looks;
  // All looks go out in one Looks call, each with its rectangles on sheet 0; clear then empties
  // the batch.
  for (auto& [look, ranges] : batch_.lookRanges(0)) looks.push_back({std::move(ranges), look});
  protocolSheet().Looks(looks);
  batch_.clear();
}

void CalcSheetWriter::format(int col1, int row1, int col2, int row2, const CellLook& look,
                             int numberFormat) {
  // When gathered, the look is only recorded, and the void return skips the immediate path.
  if (gathered()) return batch_.look(col1, row1, col2, row2, officeLook(look, numberFormat));
  applyLook(protocolSheet().GetCellRange(col1, row1, col2, row2), look, numberFormat);
}

void CalcSheetWriter::formatData(int col1, int row1, int col2, int row2, const CellLook& look,
                                 int numberFormat) {
  applyLook(chartDataSheet().GetCellRange(col1, row1, col2, row2), look, numberFormat);
}

void CalcSheetWriter::merge(int col1, int row1, int col2, int row2) {
  if (gathered()) return batch_.merge(col1, row1, col2, row2);
  protocolSheet().GetCellRange(col1, row1, col2, row2).Merge(true);
}

// Always immediate, even when gathered. The by-name address is given at + 1, while the index-based
// calls take at as it is.
void CalcSheetWriter::bottomLine(int col1, int col2, int at) {
  protocolSheet()
      .GetCellRangeByName(rangeAddress(col1, at + 1, col2, at + 1))
      .Border()
      .Bottom(thinLine_);
}

void CalcSheetWriter::writePageHeader(int at) {
  // Only A:F print: a long serial or model stays inside its cell.
  putRow(E, at, {texts::serialText(logger.deviceSerial), texts::pageText(pages.addPage(at))},
         {.size = 8, .centred = true, .font = kNarrowFont, .shrinkToFit = true});
  put(F, at + 1, logger.deviceModel,
      {.size = 10, .centred = true, .font = kNarrowFont, .shrinkToFit = true});
  // row ends on the header's second row, the model's row.
  row = at + 1;
}

void CalcSheetWriter::writeShortPageHeader(int at) {
  put(E, at, texts::serialText(logger.deviceSerial),
      {.size = 8, .centred = true, .font = kNarrowFont, .shrinkToFit = true});
  // Serial and page text share row at, and row is not moved here.
  put(F, at, texts::pageText(pages.addPage(at)), {.size = 8, .centred = true, .shrinkToFit = true});
}

void CalcSheetWriter::numberPages(const PageModel::Numbering& numbering) {
  const std::vector<int>& headers = pages.headerRows();
  // headerPages is read at the same index as headerRows, one page number per header row.
  for (size_t i = 0; i < headers.size(); ++i) {
    if (gathered()) {
      // When gathered, this replaces the batch's text for that cell, as the batch keeps each
      // cell's last text.
      batch_.text(F, headers[i], texts::pageText(numbering.headerPages[i], numbering.pageCount),
                  true);
      continue;
    }
    protocolSheet()
        .GetCell(F, headers[i])
        .AsText(texts::pageText(numbering.headerPages[i], numbering.pageCount));
  }
}

void CalcSheetWriter::startSectionPage() { writePageHeader(pages.nextPageRow()); }

void CalcSheetWriter::startSection(int rows) {
  // If the section fits on the current page, row goes one above its heading row. Otherwise a new
  // page starts, and writePageHeader leaves row on the header's second row.
  if (const std::optional<int> heading = pages.rowOnCurrentPage(rows)) {
    row = *heading - 1;
    return;
  }
  startSectionPage();
}

void CalcSheetWriter::checkPageBoundary(const std::function<void()>& writeHeadings) {
  if (!pages.breakDue(row)) return;
  // With row 40 due: the header goes on 41 and 42, writePageHeader leaves row at 42, and the step
  // below makes it 43 when writeHeadings runs.
  writePageHeader(row + 1);
  row += 1;
  writeHeadings();
}

void CalcSheetWriter::keepTogether(int rows) {
  // The check counts one blank row plus rows. With row 50 due, the header goes on 51 and 52, and
  // row is left on 51 after the step back.
  if (!pages.breakDue(row, 1 + rows)) return;
  writePageHeader(row + 1);
  row -= 1;
}

TOpenRect CalcSheetWriter::cellBox(int col, int at) {
  // Read from the office at the time of the call, whatever the sending mode.
  return protocolSheet().GetCell(col, at).Box();
}

}  // namespace korvald::protocol::oo
