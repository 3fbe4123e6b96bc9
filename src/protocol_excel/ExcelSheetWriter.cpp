/*
 * Carries out the writer's cell, rule, header and chart operations through Excel automation, and
 * leaves the page arithmetic to PageModel. Each protocol-sheet write notes its row in `pages`, and
 * each header registers its row through addPage. breakDue and rowOnCurrentPage decide where breaks
 * and sections go. A header first prints only its own page number; numberPages later overwrites
 * each header's page cell with a text that also gives the page count.
 */
#include "protocol_excel/ExcelSheetWriter.h"

#include <algorithm>

#include "excel/ExcelError.h"
#include "protocol/ProtocolTexts.h"

namespace korvald::protocol::excel_protocol {

ExcelSheetWriter::ExcelSheetWriter(excel::Application& application, const RunInputs& run)
    : run(run),
      logger(run.loggerExport),
      options(run.options),
      application(application),
      workbook(application.ActiveWorkbook()) {}

void ExcelSheetWriter::writeCell(excel::Worksheet& sheet, int column, int row,
                                 std::string_view text, const CellLook& look) {
  excel::Range range = sheet.Range(cellAddress(column, row));
  range.Value2(text);
  excel::Font font = range.Font();
  // A size of 0 or less keeps the cell's current font size, and unset flags likewise leave the
  // cell as it was.
  if (look.size > 0) font.Size(look.size);
  if (look.bold) font.Bold(true);
  if (look.font != nullptr) font.Name(look.font);
  if (look.centred) range.HorizontalAlignment(excel::xlCenter);
  if (look.bordered) range.Borders().LineStyle(excel::xlContinuous);
  if (look.shrinkToFit) range.ShrinkToFit(true);
}

void ExcelSheetWriter::writeTextCell(int column, int row, std::string_view text,
                                     const CellLook& look) {
  writeCell(protocolSheet(), column, row, text, look);
  // Only protocol-sheet rows reach the page model; rows on the chart data sheet do not.
  noteWritten(row);
}

void ExcelSheetWriter::writeDataCell(int column, int row, std::string_view text,
                                     const CellLook& look) {
  writeCell(chartDataSheet(), column, row, text, look);
}

void ExcelSheetWriter::boxCells(excel::Worksheet& sheet, const std::string& address) {
  sheet.Range(address).Borders().LineStyle(excel::xlContinuous);
}

void ExcelSheetWriter::ruleUnder(int r) {
  excel::Border rule = protocolSheet().Range(rangeAddress(A, r, F, r)).Borders(excel::xlEdgeBottom);
  rule.LineStyle(excel::xlContinuous);
  rule.Weight(excel::xlMedium);
  // The rule is noted like a written cell, so later pages start below it.
  noteWritten(r);
}

void ExcelSheetWriter::writePageHeader(int r, bool withModel) {
  excel::Worksheet& sheet = protocolSheet();
  sheet.HPageBreaks().Add(sheet.Range(cellAddress(A, r)));
  // addPage records r as a header row and returns the page number printed in F.
  const int page = pages.addPage(r);
  // Only A:F print: a long serial or model stays inside its cell.
  writeTextCell(E, r, texts::spacedSerialText(logger.deviceSerial),
                {.size = 8, .centred = true, .font = kNarrowFont, .shrinkToFit = true});
  writeTextCell(F, r, texts::pageText(page), {.size = 8, .centred = true, .shrinkToFit = true});
  row = r + 1;
  if (withModel) {
    writeTextCell(E, r + 1, logger.deviceModel, {.size = 11, .centred = true, .shrinkToFit = true});
  }
}

void ExcelSheetWriter::numberPages(int lastRow, int rowsPerPrintedPage) {
  // The model gets an end row one past the last printed row. It also gets the number of paper
  // sheets a row span [first, end) takes, found by ceiling division: rows 1 to 100 (end 101) at 50
  // rows a sheet give (100 + 49) / 50 = 2.
  const PageModel::Numbering numbering = pages.numbering(lastRow + 1, [&](int first, int end) {
    return (end - first + rowsPerPrintedPage - 1) / rowsPerPrintedPage;
  });
  const std::vector<int>& headers = pages.headerRows();
  for (size_t i = 0; i < headers.size(); ++i) {
    // Only Value2 is replaced, so the look set by writePageHeader stays.
    protocolSheet()
        .Range(cellAddress(F, headers[i]))
        .Value2(texts::pageText(numbering.headerPages[i], numbering.pageCount));
  }
}

void ExcelSheetWriter::startSectionPage() {
  row = nextPageRow();
  writePageHeader(row);
}

void ExcelSheetWriter::startSection(int rows) {
  if (const std::optional<int> heading = pages.rowOnCurrentPage(rows)) {
    // The model gives the heading's row, and the cursor is left one row above it.
    row = *heading - 1;
    return;
  }
  startSectionPage();
}

bool ExcelSheetWriter::checkPageBoundary() {
  if (!pages.breakDue(row)) return false;
  // The header goes one row below the cursor. writePageHeader then leaves the cursor on the model
  // row, two rows below where it was.
  row += 1;
  writePageHeader(row);
  return true;
}

void ExcelSheetWriter::keepTogether(int rows) {
  // The extra row counts the blank row between the cursor and the block.
  if (!pages.breakDue(row, 1 + rows)) return;
  writePageHeader(row + 1);
  // writePageHeader left the cursor one row under the header; stepping back puts it on the
  // header's own row.
  row -= 1;
}

excel::Chart& ExcelSheetWriter::placeChart(const std::string& sheetName, int type,
                                           const std::string& source, int anchor, double width,
                                           int rows,
                                           const std::function<void(excel::Chart&)>& afterMove) {
  excel::Worksheet& data = chartDataSheet();
  excel::Chart& made = workbook.Charts().Add(nullptr, &data, 1);
  made.Name(sheetName);
  made.ChartType(type);
  made.SetSourceData(data.Range(source), excel::xlColumns);
  excel::Chart* chart = nullptr;
  try {
    // The target sheet is "Лист1" in a Russian Excel and "Sheet1" in an English one. The English
    // name is tried only when the first move throws.
    chart = &made.Location(excel::xlLocationAsObject, "Лист1");
  } catch (const excel::AutomationError&) {
    chart = &made.Location(excel::xlLocationAsObject, "Sheet1");
  }
  if (afterMove) afterMove(*chart);
  excel::Worksheet& sheet = protocolSheet();
  // The shape at the index equal to the chart-object count is taken as the chart just moved.
  excel::Shape shape = sheet.Shapes().Item(sheet.ChartObjects().Count());
  const double top = sheet.Range(cellAddress(A, anchor)).Top();
  shape.Left(1);
  shape.Top(top);
  shape.Width(width);
  // The height is the distance between the tops of rows anchor and anchor + rows, so the frame
  // ends on a row border.
  shape.Height(sheet.Range(cellAddress(A, anchor + rows)).Top() - top);
  sheet.Range("A1").Select();
  // The chart occupies rows anchor to anchor + rows - 1 for the page model.
  noteWritten(anchor + rows - 1);
  return *chart;
}

}  // namespace korvald::protocol::excel_protocol
