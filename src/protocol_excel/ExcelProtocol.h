// The Excel protocol: a workbook through the Excel stand-in, saved as .xlsx
// with an optional PDF copy.
#pragma once

#include <string>

#include "protocol/RunInputs.h"

namespace korvald::protocol {

// Writes one protocol of `run.loggerExport`; `version` is the office version
// text the callers pass ("2010").
ProtocolFiles writeExcelProtocol(const std::string& version, const RunInputs& run);

}  // namespace korvald::protocol
