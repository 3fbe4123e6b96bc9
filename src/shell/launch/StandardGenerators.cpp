#include "shell/launch/StandardGenerators.h"

#include "protocol_excel/ExcelProtocol.h"
#include "protocol_oo/OpenOfficeProtocol.h"

namespace korvald::launch {

void addStandardGenerators(protocol::GeneratorRegistry& registry, uoo::TOOCalc& OC) {
  registry.add(protocol::kExcelGenerator, [](const protocol::RunInputs& run) {
    return protocol::writeExcelProtocol("2010", run);
  });
  registry.add(protocol::kOpenOfficeGenerator, [&OC](const protocol::RunInputs& run) {
    return protocol::writeOpenOfficeProtocol(OC, run);
  });
}

}  // namespace korvald::launch
