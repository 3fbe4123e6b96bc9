// The printed table of the graph's samples: blocks of 35 rows side by side
// in A/B, C/D and E/F on the section's first page, then blocks of 57 rows,
// three to a page.
#pragma once

#include "protocol/ProtocolContent.h"
#include "protocol_excel/ExcelSheetWriter.h"

namespace korvald::protocol::excel_protocol {

// Writes the listed samples of `graph` from the row after the cursor.
void writeSampleTable(ExcelSheetWriter& writer, const GraphContent& graph);

}  // namespace korvald::protocol::excel_protocol
