#include "protocol_excel/ExcelProtocol.h"

#include <stdexcept>

namespace korvald::protocol {

ProtocolFiles writeExcelProtocol(const std::string&, const RunInputs&) {
  throw std::runtime_error("The Excel protocol is not available in this build.");
}

}  // namespace korvald::protocol
