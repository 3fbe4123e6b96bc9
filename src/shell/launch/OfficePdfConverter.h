// PDF copies of Excel protocols through one office kept for the whole
// process, instead of a fresh office started for every copy.
#pragma once

#include "excel/PdfExport.h"

namespace korvald::launch {

// Loads the workbook hidden into the program's private office (started on the
// first use when none answers), exports it as PDF and closes it, leaving the
// office running for the next copy. The office lives as long as the returned
// converter and its copies. Prints through the same office filter as the
// fresh office does, as PDF/A-2b too, so the PDF holds the same pages.
excel::PdfConverter keptOfficePdfConverter();

}  // namespace korvald::launch
