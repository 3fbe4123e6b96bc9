// The blocks every Excel protocol prints whatever its options: the
// conclusion on page 1 and, after the last section, the sign-off lines with
// the source line.
#pragma once

#include <string>

#include "protocol/Conclusion.h"
#include "protocol_excel/ExcelSheetWriter.h"

namespace korvald::protocol::excel_protocol {

// A blank row, the heading and its lines from the row after the cursor, each
// line across A:F; the cursor ends on the blank row under the last line.
void writeConclusionBlock(ExcelSheetWriter& writer, const ConclusionContent& conclusion);

// Below everything written, on the last page when the whole block fits
// there, else on a page of its own; the source line last, in small type.
void writeSignOffBlock(ExcelSheetWriter& writer, const std::string& sourceLine);

}  // namespace korvald::protocol::excel_protocol
