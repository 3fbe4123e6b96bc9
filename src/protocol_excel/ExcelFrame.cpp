/*
 * Lays out a protocol worksheet through Excel automation: text cells with a look, rules and boxes,
 * page headers with manual breaks, and charts. Each protocol-sheet write and each chart goes
 * through noteWritten, so lastWritten_ holds the bottom-most used row. nextPageRow uses
 * lastWritten_ to find a page start below all content. checkPageBoundary compares the row cursor
 * with the rows made by buildPageBoundaryRows, so it finds no break until that list is built. The
 * workbook reference is the application's active workbook at construction, so a workbook must
 * exist by then.
 */
#include "protocol_excel/ExcelFrame.h"

#include <algorithm>

#include "excel/ExcelError.h"

namespace korvald::protocol::excel_protocol {

// For example, cell("F", 12) gives "F12".
std::string cell(std::string_view column, int row) {
  std::string address(column);
  address += std::to_string(row);
  return address;
}

Frame::Frame(excel::Application& application, const RunInputs& run)
    : run(run),
      loggerExport(run.loggerExport),
      options(run.options),
      application(application),
      workbook(application.ActiveWorkbook()) {}

void Frame::writeCell(excel::Worksheet& sheet, std::string_view column, int row,
                      std::string_view text, const CellLook& look) {
  excel::Range range = sheet.Range(cell(column, row));
  range.Value2(text);
  excel::Font font = range.Font();
  // Size is always set. Bold, font name, alignment and box are applied only when the look asks for
  // them; otherwise the cell keeps its current setting.
  font.Size(look.size);
  if (look.bold) font.Bold(true);
  if (look.font != nullptr) font.Name(look.font);
  if (look.alignment) range.HorizontalAlignment(*look.alignment);
  if (look.boxed) range.Borders().LineStyle(excel::xlContinuous);
}

void Frame::writeTextCell(std::string_view column, int row, std::string_view text,
                          const CellLook& look) {
  writeCell(protocolSheet(), column, row, text, look);
  // Only protocol-sheet writes move the page tracking. writeDataCell writes to the chart data
  // sheet and notes nothing.
  noteWritten(row);
}

void Frame::writeDataCell(std::string_view column, int row, std::string_view text,
                          const CellLook& look) {
  writeCell(chartDataSheet(), column, row, text, look);
}

void Frame::boxCells(excel::Worksheet& sheet, const std::string& address) {
  sheet.Range(address).Borders().LineStyle(excel::xlContinuous);
}

void Frame::ruleUnder(int r) {
  excel::Border rule =
      protocolSheet().Range(cell("A", r) + ":" + cell("F", r)).Borders(excel::xlEdgeBottom);
  rule.LineStyle(excel::xlContinuous);
  rule.Weight(excel::xlMedium);
  // The rule counts as content of row r, so nextPageRow places a new page below it.
  noteWritten(r);
}

void Frame::noteWritten(int lastRow) { lastWritten_ = std::max(lastWritten_, lastRow); }

void Frame::buildPageBoundaryRows() {
  pageBoundaryRows.clear();
  int boundary = kRowsPerPage;
  // Boundaries are kept as decimal strings and are parsed back with stoi in checkPageBoundary.
  for (int k = 0; k < 21; ++k) {
    boundary += kRowsPerPage;
    pageBoundaryRows.push_back(std::to_string(boundary));
  }
}

void Frame::writePageHeader(int r, bool withModel) {
  excel::Worksheet& sheet = protocolSheet();
  sheet.HPageBreaks().Add(sheet.Range(cell("A", r)));
  pageHeaderRows.push_back(std::to_string(r));
  writeTextCell("E", r, "№ " + loggerExport.deviceSerial,
                {8, false, false, excel::xlCenter, "Arial Narrow"});
  writeTextCell("F", r, "Страница " + std::to_string(pageNumber),
                {8, false, false, excel::xlCenter});
  // pageNumber always holds the number the next header will print.
  ++pageNumber;
  row = r + 1;
  if (withModel)
    writeTextCell("E", r + 1, loggerExport.deviceModel, {11, false, false, excel::xlCenter});
  // Boundaries up to the model row under this header count as already checked, so the break just
  // made is not repeated.
  lastChecked_ = row;
}

int Frame::nextPageRow() const {
  int page = pageNumber;
  // Page p starts at (p - 1) * kRowsPerPage + p, one row further for each page before it; page 3,
  // for example, starts at 2 * kRowsPerPage + 3. Pages whose first row is at or above written
  // content are skipped.
  int first = (page - 1) * kRowsPerPage + page;
  while (first <= lastWritten_) {
    ++page;
    first = (page - 1) * kRowsPerPage + page;
  }
  return first;
}

void Frame::startSectionPage() {
  row = nextPageRow();
  writePageHeader(row);
}

bool Frame::checkPageBoundary() {
  bool passed = false;
  for (const std::string& entry : pageBoundaryRows) {
    const int boundary = std::stoi(entry);
    // A break is due when any boundary lies after the last row checked and at or before the
    // cursor. Several boundaries passed at once still give one header.
    if (boundary > lastChecked_ && boundary <= row) passed = true;
  }
  lastChecked_ = std::max(lastChecked_, row);
  if (!passed) return false;
  row += 1;
  writePageHeader(row);
  return true;
}

excel::Chart& Frame::placeChart(const std::string& sheetName, int type, const std::string& source,
                                int anchor, double width, int rows,
                                const std::function<void(excel::Chart&)>& afterMove) {
  excel::Worksheet& data = chartDataSheet();
  excel::Chart& made = workbook.Charts().Add(nullptr, &data, 1);
  made.Name(sheetName);
  made.ChartType(type);
  made.SetSourceData(data.Range(source), excel::xlColumns);
  excel::Chart* chart = nullptr;
  try {
    chart = &made.Location(excel::xlLocationAsObject, "Лист1");
  } catch (const excel::AutomationError&) {
    chart = &made.Location(excel::xlLocationAsObject, "Sheet1");
  }
  if (afterMove) afterMove(*chart);
  excel::Worksheet& sheet = protocolSheet();
  // The shape at the index equal to the chart-object count is taken as the chart just moved.
  excel::Shape shape = sheet.Shapes().Item(sheet.ChartObjects().Count());
  const double top = sheet.Range(cell("A", anchor)).Top();
  shape.Left(1);
  shape.Top(top);
  shape.Width(width);
  // The height runs to the top of row anchor + rows, so the chart covers rows anchor to anchor +
  // rows - 1, and that last row is the one noted.
  shape.Height(sheet.Range(cell("A", anchor + rows)).Top() - top);
  sheet.Range("A1").Select();
  noteWritten(anchor + rows - 1);
  return *chart;
}

}  // namespace korvald::protocol::excel_protocol
