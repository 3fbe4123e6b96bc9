// The Excel protocol: a workbook through the Excel stand-in, saved as .xlsx
// with an optional PDF copy.
#pragma once

#include "protocol/RunInputs.h"

namespace korvald::protocol {

// Writes one protocol of `run.loggerExport` with the desktop's opener.
ProtocolFiles writeExcelProtocol(const RunInputs& run);

}  // namespace korvald::protocol
