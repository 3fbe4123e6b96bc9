#include "shell/cli/InspectCommand.h"

#include <ostream>
#include <utility>

#include "export/ExportReader.h"
#include "options/MainWindowModel.h"
#include "options/ProgramFolders.h"
#include "options/SettingsTemplate.h"
#include "report/ReportOptions.h"
#include "shell/cli/ExportJson.h"
#include "shell/cli/OptionsJson.h"
#include "shell/cli/ReportJson.h"
#include "shell/cli/SummaryJson.h"
#include "text/Cp1251.h"

namespace korvald::cli {

namespace {

// The window a headless run sees: the defaults, then the template applied as
// loading one does but without loading the export it names, then the export
// loaded as opening a file does.
korvald::options::MainWindowModel inspectWindow(const InspectRequest& request, LoggerExport loaded,
                                                std::ostream& err) {
  using namespace korvald::options;
  MainWindowModel window;
  window.setText(MainControl::outputDirectory, withTrailingSeparator(programFolders().output));
  if (!request.templatePath.empty() &&
      !loadTemplate(window, request.templatePath, NamedExport::Skip)) {
    // Loading stays silent in the window; here a mistyped path should not
    // pass unnoticed, so say where the loading stopped.
    err << "korvald inspect: template " << request.templatePath
        << " was not applied whole (missing, unreadable or a value that is no number)\n";
  }
  window.applyExport(std::move(loaded));
  return window;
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
  // The window keeps the export it loaded; every section reads that one copy.
  const korvald::options::MainWindowModel window = inspectWindow(request, std::move(loaded), err);
  const LoggerExport& shown = window.loadedExport();
  const ReportOptions options = window.reportOptions();

  nlohmann::ordered_json result;
  result["export"] = exportJson(shown);
  result["options"] = optionsJson(options, window.chartOptions());
  addReportSections(result, shown, options, request.generator);
  // The digest of the bytes shown, taken as they were read.
  result["summary"] =
      summarySectionJson(shown, options, graphFormOf(request.generator), shown.sha256);
  out << result.dump(2) << '\n';
  return 0;
}

}  // namespace korvald::cli
