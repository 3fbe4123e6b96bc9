// The printed pages of the protocol sheet: its page style, columns and rows,
// and the page breaks at the page headers.
#pragma once

#include "protocol/ProtocolContent.h"
#include "protocol_oo/CalcSheetWriter.h"

namespace korvald::protocol::oo {

// A row below every row the protocol can write: the rows above it get their
// height before anything is placed, so charts placed by cell positions keep
// their rows.
int lastReachableRow(const ProtocolContent& content, const RunInputs& run);

// The page style "CalcTestStyle" (A4, no header or footer), the column widths
// and the row height of rows 0 to `lastRow` (the two title rows a little
// higher), set before anything is placed.
void setUpPages(CalcSheetWriter& writer, int lastRow);

// Every page header starts a printed page and says which of how many it is;
// the print scale lets the longest page between two headers print on one
// sheet of paper. Called once the last section is written.
void breakPages(CalcSheetWriter& writer);

// The print scale in per cent that fits rows `height` high (1/100 mm) on one
// page.
int pageScaleFor(double height);

}  // namespace korvald::protocol::oo
