#include "protocol_oo/OpenOfficeProtocol.h"

#include <stdexcept>

namespace korvald::protocol {

ProtocolFiles writeOpenOfficeProtocol(uoo::TOOCalc&, const RunInputs&) {
  throw std::runtime_error("The OpenOffice protocol is not available in this build.");
}

}  // namespace korvald::protocol
