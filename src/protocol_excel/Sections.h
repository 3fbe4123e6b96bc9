// The sections of the Excel protocol, in the order a run writes them.
#pragma once

#include <optional>

#include "protocol/ProtocolContent.h"
#include "protocol/SectionRows.h"
#include "protocol_excel/ExcelSheetWriter.h"

namespace korvald::protocol::excel_protocol {

// Column widths of both sheets and rows 1 and 2 of page 1.
void writeTitleBlock(ExcelSheetWriter& writer);
// The device's setup parameters, the conclusion (printed under the device
// lines, or under the title without them), label, status and the protocol's
// settings.
void writeSetupBlock(ExcelSheetWriter& writer, const ConclusionContent& conclusion);
// Totals, the two interval tables and the excursion chart, below page 1's
// blocks when the whole section fits there, else from the next page.
void writeExcursionSection(ExcelSheetWriter& writer, const ExcursionContent& excursions);
// The histogram, or the line that stands for it when it is not shown.
void writeHistogramSection(ExcelSheetWriter& writer,
                           const std::optional<HistogramContent>& histogram);
void writeGraphSection(ExcelSheetWriter& writer, const GraphContent& graph);
// Fonts, row heights and the page setup of the protocol sheet.
void finishProtocolSheet(ExcelSheetWriter& writer);

}  // namespace korvald::protocol::excel_protocol
