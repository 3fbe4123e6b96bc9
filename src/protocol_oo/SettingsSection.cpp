#include "protocol_oo/Sections.h"

namespace korvald::protocol::oo {

namespace {

const Look kText{.size = 10};
const Look kBoldText{.size = 10, .bold = true};
const Look kHeading{.size = 12, .bold = true};
const Look kTitleLine{.size = 13, .narrow = true};

void writeProtocolSettings(ProtocolFrame& frame) {
  const ReportOptions& o = frame.options;
  int& row = frame.row;
  frame.put(A, ++row, "Установочные параметры протокола", kHeading);
  if (o.showExcursions) {
    frame.put(A, ++row, "Выход за температурные границы", kBoldText);
    ++row;
    if (o.excursionsUpper) frame.put(A, row, "Верхняя", kText);
    if (o.excursionsLower) frame.put(B, row, "Нижняя", kText);
    frame.put(A, ++row,
              "Выходы за границы, менее чем на " + o.minExcursionMinutes + " мин. не показаны",
              kText);
  }
  if (o.showHistogram) {
    frame.put(A, ++row, "Гистограмма температур", kBoldText);
    const bool pie = o.histogramChart == HistogramChart::Pie;
    frame.putColumn(
        A, row + 1,
        {report::skipText(o), pie ? "Тип диаграммы: круговая" : "Тип диаграммы: гистограмма",
         std::string("Значения диаграммы: \"") + histogramValueTitle(o) + "\"",
         "Диапазон температур от " + o.rangeFrom + "°C до " + o.rangeTo + "°C"},
        kText);
    row += 4;
  }
  // The graph's settings are echoed whether or not the graph is shown.
  frame.put(A, ++row, "График температуры", kBoldText);
  frame.putColumn(A, row + 1, {"Шаг: " + o.sampleStep + " отсч.", report::windowText(o)}, kText);
  row += 2;
}

}  // namespace

void writeTitleBlock(ProtocolFrame& frame) {
  const ReportOptions& o = frame.options;
  frame.row = 0;
  if (!o.titleLine1.empty()) frame.put(A, 0, o.titleLine1, kTitleLine);
  // The first page header shares its rows with the title lines.
  frame.writePageHeader(0);
  if (!o.titleLine2.empty()) frame.put(A, 1, o.titleLine2, kTitleLine);
}

void writeSettingsSection(ProtocolFrame& frame) {
  const ReportOptions& o = frame.options;
  const LoggerExport& logger = frame.logger;
  if (!o.showSetup) return;
  int& row = frame.row;
  row += 2;
  const int headingRow = row;
  frame.put(A, row, "Установочные параметры устройства КАЛИНОР", kHeading);
  frame.put(A, ++row, logger.deviceLine, kText);
  if (o.showLabel) {
    frame.bottomLine(A, F, headingRow);
    frame.put(A, ++row, "Ярлык", kBoldText);
    ++row;
    frame.putColumn(A, row, logger.labelLines, kText);
    row += static_cast<int>(logger.labelLines.size());
    frame.bottomLine(A, F, row - 1);
  }
  if (o.showStatus) {
    ++row;
    frame.putColumn(A, row, logger.statusLines, kText);
    row += static_cast<int>(logger.statusLines.size());
  }
  if (o.showProtocolSettings) writeProtocolSettings(frame);
}

}  // namespace korvald::protocol::oo
