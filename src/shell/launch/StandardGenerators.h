// The program's two protocol generators, registered under their names.
#pragma once

#include "protocol/GeneratorRegistry.h"

namespace uoo {
class TOOCalc;
}

namespace korvald::launch {

// "excel": the Excel protocol for version "2010"; "openoffice": the OpenOffice
// protocol into `OC`, which must outlive the registry's use.
void addStandardGenerators(protocol::GeneratorRegistry& registry, uoo::TOOCalc& OC);

}  // namespace korvald::launch
