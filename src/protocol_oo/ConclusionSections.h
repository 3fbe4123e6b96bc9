// The blocks every OpenOffice protocol prints whatever its options: the
// conclusion on page 1 and, after the last section, the sign-off lines with
// the source line.
#pragma once

#include <string>

#include "protocol/Conclusion.h"
#include "protocol_oo/CalcSheetWriter.h"

namespace korvald::protocol::oo {

// Rows the blocks take at most, for the rows the layout sizes beforehand:
// the conclusion with its heading, and a page of its own for the sign-off.
inline constexpr int kConclusionRows = 9;
inline constexpr int kSignOffPages = 1;

// A blank row, the heading and its lines from the row after the cursor, each
// line across A:F; the cursor ends on the blank row under the last line.
void writeConclusionBlock(CalcSheetWriter& writer, const ConclusionContent& conclusion);

// Below everything written, on the last page when the whole block fits
// there, else on a page of its own; the source line last, in small type.
void writeSignOffBlock(CalcSheetWriter& writer, const std::string& sourceLine);

}  // namespace korvald::protocol::oo
