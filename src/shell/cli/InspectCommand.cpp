#include "shell/cli/InspectCommand.h"

#include <ostream>

#include "report/ReportOptions.h"
#include "shell/cli/ExportJson.h"
#include "shell/export/ExportReader.h"
#include "text/Cp1251.h"

namespace korvald::cli {

namespace {

// The options a headless run sees: the window's defaults, then the export
// loaded as opening a file does.
ReportOptions inspectOptions(const InspectRequest& request, const LoggerExport& loaded) {
  ReportOptions options;
  options.sourceFile = loaded.sourcePath;
  if (loaded.hasCoefficients) {
    options.coefA = loaded.coefficientA;
    options.coefB = loaded.coefficientB;
  }
  options.histogramRange = HistogramRange::Full;
  const RangeEnds ends = deviceRangeEnds(loaded.deviceRange);
  options.rangeFrom = ends.from;
  options.rangeTo = ends.to;
  options.windowStartDate = loaded.firstSampleDate;
  options.windowStartHour = loaded.firstSampleHour;
  options.windowStartMinute = loaded.firstSampleMinute;
  options.windowEndDate = loaded.lastSampleDate;
  options.windowEndHour = loaded.lastSampleHour;
  options.windowEndMinute = loaded.lastSampleMinute;
  return options;
}

}  // namespace

int runInspect(const InspectRequest& request, std::ostream& out, std::ostream& err) {
  LoggerExport loaded;
  try {
    loaded = readLoggerExport(request.exportPath);
  } catch (const text::FileInputError& e) {
    err << "korvald inspect: " << e.what() << '\n';
    return 2;
  }
  const ReportOptions options = inspectOptions(request, loaded);
  (void)options;

  nlohmann::ordered_json result;
  result["export"] = exportJson(loaded);
  out << result.dump(2) << '\n';
  return 0;
}

}  // namespace korvald::cli
