// The printed pages of the protocol sheet: its page style, columns and rows,
// and the page breaks at the page headers.
#pragma once

#include "protocol_oo/ProtocolFrame.h"

namespace korvald::protocol::oo {

// The page style "CalcTestStyle" (A4, no header or footer), the column widths
// and the row height of rows 0 to `lastRow` (the two title rows a little
// higher), set before anything is placed.
void setUpPages(ProtocolFrame& frame, int lastRow);

// Every page header starts a printed page; the print scale lets the longest
// page between two headers print on one sheet of paper.
void breakPages(ProtocolFrame& frame);

// The print scale in per cent that fits rows `height` high (1/100 mm) on one
// page.
int pageScaleFor(double height);

}  // namespace korvald::protocol::oo
