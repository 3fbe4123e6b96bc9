#include "shell/launch/StandardGenerators.h"

#include <stdexcept>

#include "protocol_excel/ExcelProtocol.h"
#include "protocol_oo/OpenOfficeProtocol.h"

namespace korvald::launch {

void addStandardGenerators(protocol::GeneratorRegistry& registry, uoo::TOOCalc& OC) {
  addStandardGenerators(registry, [&OC] { return &OC; });
}

void addStandardGenerators(protocol::GeneratorRegistry& registry,
                           std::function<uoo::TOOCalc*()> document) {
  registry.add(protocol::kExcelGenerator, [](const protocol::RunInputs& run) {
    return protocol::writeExcelProtocol("2010", run);
  });
  registry.add(protocol::kOpenOfficeGenerator,
               [document = std::move(document)](const protocol::RunInputs& run) {
                 uoo::TOOCalc* OC = document();
                 if (!OC) throw std::logic_error("The office document object is not made yet");
                 return protocol::writeOpenOfficeProtocol(*OC, run);
               });
}

}  // namespace korvald::launch
