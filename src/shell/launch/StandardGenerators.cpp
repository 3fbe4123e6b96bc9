/*
 * Registers the program's two protocol generators under their registry names and checks whether an
 * office answers. The reference overload wraps its TOOCalc in a lookup that returns that same
 * object for every run, so both overloads share one registration path.
 */
#include "shell/launch/StandardGenerators.h"

#include <stdexcept>

#include "protocol_excel/ExcelHost.h"
#include "protocol_excel/ExcelProtocol.h"
#include "protocol_oo/OpenOfficeProtocol.h"
#include "shell/launch/OfficePdfConverter.h"
#include "uOpenOffice/TOOCalc.h"

namespace korvald::launch {

bool connectOffice(uoo::TOOCalc& OC) {
  OC.Connect(true);
  return OC.Connect();
}

void addStandardGenerators(protocol::GeneratorRegistry& registry, uoo::TOOCalc& OC) {
  addStandardGenerators(registry, [&OC] { return &OC; });
}

void addStandardGenerators(protocol::GeneratorRegistry& registry,
                           std::function<uoo::TOOCalc*()> document) {
  // One office makes every PDF copy of the process: a batch pays its start once.
  protocol::ExcelHost excelHost = protocol::defaultExcelHost();
  excelHost.pdfConverter = keptOfficePdfConverter();
  // excelHost is copied into the lambda, so each Excel run uses the host with its PDF converter as
  // set here.
  registry.add(protocol::kExcelGenerator, [excelHost](const protocol::RunInputs& run) {
    return protocol::writeExcelProtocolOn(run, excelHost);
  });
  registry.add(protocol::kOpenOfficeGenerator,
               [document = std::move(document)](const protocol::RunInputs& run) {
                 // The document is looked up at each run, not at registration, so an object made
                 // later is still found; a null one throws, failing that run.
                 uoo::TOOCalc* OC = document();
                 if (!OC) throw std::logic_error("The office document object is not made yet");
                 return protocol::writeOpenOfficeProtocol(*OC, run);
               });
}

}  // namespace korvald::launch
