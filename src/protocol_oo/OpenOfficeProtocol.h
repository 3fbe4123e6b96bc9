// The OpenOffice protocol: a Calc document through the office automation
// layer, saved as .ods with an optional PDF copy.
#pragma once

#include "protocol/RunInputs.h"

namespace uoo {
class TOOCalc;
}

namespace korvald::protocol {

namespace oo {
enum class CellSending;
}

// Writes one protocol of `run.loggerExport` into a new hidden document of
// `OC` (connected already), saves its files and returns their paths.
ProtocolFiles writeOpenOfficeProtocol(uoo::TOOCalc& OC, const RunInputs& run);
// The same with the protocol sheet's cells sent as `sending` says.
ProtocolFiles writeOpenOfficeProtocol(uoo::TOOCalc& OC, const RunInputs& run,
                                      oo::CellSending sending);

}  // namespace korvald::protocol
