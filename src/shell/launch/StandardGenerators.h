// The program's two protocol generators, registered under their names.
#pragma once

#include <functional>

#include "protocol/GeneratorRegistry.h"

namespace uoo {
class TOOCalc;
}

namespace korvald::launch {

// Whether an office answers through `OC`: sets Connect to true (which finds
// or starts the program's office) and reads it back. The window's presence
// check, a run's connection and `korvald report` all ask this way.
bool connectOffice(uoo::TOOCalc& OC);

// "excel": the Excel protocol for version "2010"; "openoffice": the OpenOffice
// protocol into `OC`, which must outlive the registry's use.
void addStandardGenerators(protocol::GeneratorRegistry& registry, uoo::TOOCalc& OC);

// The same with the document object looked up at each run (the window makes
// its own when it is first shown); a run without one fails.
void addStandardGenerators(protocol::GeneratorRegistry& registry,
                           std::function<uoo::TOOCalc*()> document);

}  // namespace korvald::launch
