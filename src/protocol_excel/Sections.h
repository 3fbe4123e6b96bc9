// The sections of the Excel protocol, in the order a run writes them.
#pragma once

#include "protocol_excel/ExcelFrame.h"

namespace korvald::protocol::excel_protocol {

// Column widths of both sheets and rows 1 and 2 of page 1.
void writeTitleBlock(Frame& frame);
// The device's setup parameters, label, status and the protocol's settings.
void writeSetupBlock(Frame& frame);
// From page 2: totals, the two interval tables and the excursion chart.
void writeExcursionSection(Frame& frame);
void writeHistogramSection(Frame& frame);
void writeGraphSection(Frame& frame);
// Fonts, row heights and the page setup of the protocol sheet.
void finishProtocolSheet(Frame& frame);

// The text the protocol prints where a section has nothing to show.
inline constexpr const char* kNoValuesText = "В данном диапазоне нет зарегестрированных значений";

}  // namespace korvald::protocol::excel_protocol
