#include "protocol_excel/ConclusionSections.h"
#include "protocol_excel/Sections.h"

namespace korvald::protocol::excel_protocol {

void writeTitleBlock(ExcelSheetWriter& writer) {
  writer.row = 1;
  writer.dataRow = 1;
  writer.pageNumber = 1;
  writer.protocolSheet().Range("A1:F1").ColumnWidth(13.57);
  writer.chartDataSheet().Range("A1:F1").ColumnWidth(15);

  const CellLook title{.size = 13, .bold = true, .font = kProtocolFont};
  if (!writer.options.titleLine1.empty())
    writer.writeTextCell("A", 1, writer.options.titleLine1, title);
  writer.writeTextCell("E", 1, "№" + writer.loggerExport.deviceSerial,
                       {.size = 8, .centred = true, .font = kNarrowFont, .shrinkToFit = true});
  writer.writeTextCell("F", 1, "Страница 1", {.size = 8, .centred = true, .shrinkToFit = true});
  writer.pageNumber = 2;
  writer.row = 2;
  if (!writer.options.titleLine2.empty())
    writer.writeTextCell("A", 2, writer.options.titleLine2, title);
  writer.writeTextCell("E", 2, writer.loggerExport.deviceModel,
                       {.size = 10, .centred = true, .shrinkToFit = true});
}

namespace {

const CellLook kDeviceLine{.size = 10, .shrinkToFit = true};

void writeProtocolSettings(ExcelSheetWriter& writer) {
  const ReportOptions& o = writer.options;
  int& row = writer.row;
  writer.writeTextCell("A", ++row, "Установочные параметры протокола", kHeading);
  if (o.showExcursions) {
    writer.writeTextCell("A", ++row, "Выход за температурные границы", kBold);
    ++row;
    if (o.excursionsUpper) writer.writeTextCell("A", row, "Верхняя");
    if (o.excursionsLower) writer.writeTextCell("B", row, "Нижняя");
    writer.writeTextCell(
        "A", ++row,
        "Выходы за границы, менее чем на " + o.minExcursionMinutes + " мин. не показаны");
  }
  if (o.showHistogram) {
    const bool pie = o.histogramChart == HistogramChart::Pie;
    const bool share = o.histogramValues == HistogramValues::Share;
    writer.writeTextCell("A", ++row, "Гистограмма температур", kBold);
    writer.writeTextCell("A", ++row,
                         "Пропуская карманы, заполненные меньше чем " + o.minBinMinutes + " мин.");
    writer.writeTextCell("A", ++row,
                         pie ? "Тип диаграммы: круговая" : "Тип диаграммы: гистограмма");
    writer.writeTextCell(
        "A", ++row,
        share ? "Значения диаграммы: \"Доля, %\"" : "Значения диаграммы: \"Время, сут:ч:м\"");
    writer.writeTextCell("A", ++row,
                         "Диапазон температур от " + printedNumberText(o.rangeFrom) + "°C до " +
                             printedNumberText(o.rangeTo) + "°C");
  }
  writer.writeTextCell("A", ++row, "График температуры", kBold);
  writer.writeTextCell("A", ++row, "Шаг: " + o.sampleStep + " отсч.");
  writer.writeTextCell("A", ++row, printedWindowText(o));
}

}  // namespace

void writeSetupBlock(ExcelSheetWriter& writer, const ConclusionContent& conclusion) {
  const ReportOptions& o = writer.options;
  const LoggerExport& loaded = writer.loggerExport;
  if (!o.showSetup) return writeConclusionBlock(writer, conclusion);
  int& row = writer.row;
  row += 2;
  writer.writeTextCell("A", row, "Установочные параметры устройства КАЛИНОР", kHeading);
  // A long model text makes the device line wider than the printed columns:
  // it is drawn smaller across A:F rather than cut at the print range.
  ++row;
  writer.protocolSheet().Range(cell("A", row) + ":" + cell("F", row)).Merge(false);
  writer.writeTextCell("A", row, loaded.deviceLine, kDeviceLine);
  writeConclusionBlock(writer, conclusion);
  if (o.showLabel) {
    writer.ruleUnder(row);
    const std::vector<std::string> label = printedBlockLines(loaded.labelLines);
    writer.writeTextCell("A", ++row, labelHeading(label), kBold);
    ++row;
    for (const std::string& line : label) writer.writeTextCell("A", row++, line);
    writer.ruleUnder(row);
  }
  if (o.showStatus) {
    ++row;
    for (const std::string& line : printedBlockLines(loaded.statusLines))
      writer.writeTextCell("A", row++, line);
  }
  if (o.showProtocolSettings) writeProtocolSettings(writer);
}

}  // namespace korvald::protocol::excel_protocol
