// `korvald inspect EXPORT [--template FILE] [--generator excel|openoffice]`
#pragma once

#include <iosfwd>
#include <string>

#include "protocol/GeneratorRegistry.h"

namespace korvald::cli {

struct InspectRequest {
  std::string exportPath;
  std::string templatePath;                           // empty: the window's defaults only
  std::string generator = protocol::kExcelGenerator;  // whose rules the graph follows
};

// Prints the JSON of the request on `out`. Returns the exit status: 0, or 2
// with a message on `err` when the export cannot be read.
int runInspect(const InspectRequest& request, std::ostream& out, std::ostream& err);

}  // namespace korvald::cli
