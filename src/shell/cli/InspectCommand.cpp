#include "shell/cli/InspectCommand.h"

#include <ostream>

#include "shell/cli/ExportJson.h"
#include "shell/export/ExportReader.h"
#include "text/Cp1251.h"

namespace korvald::cli {

int runInspect(const InspectRequest& request, std::ostream& out, std::ostream& err) {
  LoggerExport loaded;
  try {
    loaded = readLoggerExport(request.exportPath);
  } catch (const text::FileInputError& e) {
    err << "korvald inspect: " << e.what() << '\n';
    return 2;
  }
  nlohmann::ordered_json result;
  result["export"] = exportJson(loaded);
  out << result.dump(2) << '\n';
  return 0;
}

}  // namespace korvald::cli
