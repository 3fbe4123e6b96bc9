#include "protocol_excel/Sections.h"

namespace korvald::protocol::excel_protocol {

void writeTitleBlock(Frame& frame) {
  frame.row = 1;
  frame.dataRow = 1;
  frame.pageNumber = 1;
  frame.protocolSheet().Range("A1:F1").ColumnWidth(13.57);
  frame.chartDataSheet().Range("A1:F1").ColumnWidth(15);

  const CellLook title{13, true, false, std::nullopt, "Arial Cyr"};
  if (!frame.options.titleLine1.empty())
    frame.writeTextCell("A", 1, frame.options.titleLine1, title);
  frame.writeTextCell("E", 1, "№" + frame.loggerExport.deviceSerial,
                      {8, false, false, excel::xlCenter, "Arial Narrow"});
  frame.writeTextCell("F", 1, "Страница 1", {8, false, false, excel::xlCenter});
  frame.pageNumber = 2;
  frame.row = 2;
  if (!frame.options.titleLine2.empty())
    frame.writeTextCell("A", 2, frame.options.titleLine2, title);
  frame.writeTextCell("E", 2, frame.loggerExport.deviceModel, {10, false, false, excel::xlCenter});
}

namespace {

void writeProtocolSettings(Frame& frame) {
  const ReportOptions& o = frame.options;
  int& row = frame.row;
  frame.writeTextCell("A", ++row, "Установочные параметры протокола", kHeading);
  if (o.showExcursions) {
    frame.writeTextCell("A", ++row, "Выход за температурные границы", kBold);
    ++row;
    if (o.excursionsUpper) frame.writeTextCell("A", row, "Верхняя");
    if (o.excursionsLower) frame.writeTextCell("B", row, "Нижняя");
    frame.writeTextCell(
        "A", ++row,
        "Выходы за границы, менее чем на " + o.minExcursionMinutes + " мин. не показаны");
  }
  if (o.showHistogram) {
    const bool pie = o.histogramChart == HistogramChart::Pie;
    const bool share = o.histogramValues == HistogramValues::Share;
    frame.writeTextCell("A", ++row, "Гистограмма температур", kBold);
    frame.writeTextCell("A", ++row,
                        "Пропуская карманы, заполненные меньше чем " + o.minBinMinutes + " мин.");
    frame.writeTextCell("A", ++row, pie ? "Тип диаграммы: круговая" : "Тип диаграммы: гистограмма");
    frame.writeTextCell(
        "A", ++row,
        share ? "Значения диаграммы: \"Доля, %\"" : "Значения диаграммы: \"Время, сут:ч:м\"");
    frame.writeTextCell("A", ++row,
                        "Диапазон температур от " + o.rangeFrom + "°C до " + o.rangeTo + "°C");
  }
  frame.writeTextCell("A", ++row, "График температуры", kBold);
  frame.writeTextCell("A", ++row, "Шаг: " + o.sampleStep + " отсч.");
  frame.writeTextCell("A", ++row,
                      "Интервал с " + o.windowStartDate + " " + o.windowStartHour + ":" +
                          o.windowStartMinute + " по " + o.windowEndDate + " " + o.windowEndHour +
                          ":" + o.windowEndMinute);
}

}  // namespace

void writeSetupBlock(Frame& frame) {
  const ReportOptions& o = frame.options;
  const LoggerExport& loaded = frame.loggerExport;
  if (!o.showSetup) return;
  int& row = frame.row;
  row += 2;
  frame.writeTextCell("A", row, "Установочные параметры устройства КАЛИНОР", kHeading);
  frame.writeTextCell("A", ++row, loaded.deviceLine);
  if (o.showLabel) {
    frame.ruleUnder(row);
    frame.writeTextCell("A", ++row, "Ярлык", kBold);
    ++row;
    for (const std::string& line : loaded.labelLines) frame.writeTextCell("A", row++, line);
    frame.ruleUnder(row);
  }
  if (o.showStatus) {
    ++row;
    for (const std::string& line : loaded.statusLines) frame.writeTextCell("A", row++, line);
  }
  if (o.showProtocolSettings) writeProtocolSettings(frame);
}

}  // namespace korvald::protocol::excel_protocol
