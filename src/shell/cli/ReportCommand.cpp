#include "shell/cli/ReportCommand.h"

#include <filesystem>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "options/MainWindowModel.h"
#include "shell/cli/ExportRun.h"
#include "shell/cli/ReportWorkers.h"
#include "shell/cli/ShipmentTable.h"
#include "shell/cli/TerminalProgress.h"
#include "shell/launch/RunPreparation.h"
#include "shell/launch/WorkerBatch.h"

namespace korvald::cli {

namespace fs = std::filesystem;

namespace {

// The status of a request that cannot run at all.
constexpr int kCannotRun = 2;
constexpr const char* kNoOffice = "korvald report: no office suite can be reached\n";

bool folderExists(const std::string& folder) {
  std::error_code ignored;
  return fs::is_directory(folder, ignored);
}

// The template's lines, or nothing when it is no file or cannot be read.
std::optional<launch::TemplateText> readableTemplate(const fs::path& path,
                                                     const launch::TemplateReader& read) {
  std::error_code ignored;
  if (!fs::is_regular_file(path, ignored)) return std::nullopt;
  try {
    return launch::readTemplate(path, read);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// What is wrong with the request's own words (generator, exports, summary
// name, output folder), or nothing.
std::optional<std::string> requestFault(const ReportRequest& request,
                                        const ReportEnvironment& environment) {
  if (!environment.generators.find(request.generator))
    return "no generator \"" + request.generator + "\"";
  if (request.exports.empty()) return "no export file given";
  if (request.summaryPath) {
    if (!shipmentFormat(*request.summaryPath))
      return "the summary " + *request.summaryPath + " must end in .csv or .xlsx";
    const fs::path folder = fs::absolute(*request.summaryPath).parent_path();
    if (!folderExists(folder.string()))
      return "the summary's folder " + folder.string() + " does not exist";
  }
  if (request.jobs < 1) return "--jobs must be a whole number of at least 1";
  if (request.outDir && !folderExists(*request.outDir))
    return "the output folder " + *request.outDir + " does not exist";
  return std::nullopt;
}

// The exports run side by side in worker processes.
bool inWorkers(const ReportRequest& request) {
  return request.jobs > 1 && request.exports.size() > 1;
}

// Everything found before any file is touched: the request's words, the
// template (read once, here, for every export), the output folder the options
// give and, for OpenOffice run in turn, an office (workers find their own).
// Nothing when the request cannot run; each reason is told on the error
// stream.
std::optional<ReportPlan> planReport(const ReportRequest& request,
                                     const ReportEnvironment& environment) {
  std::ostream& err = environment.err;
  if (const auto fault = requestFault(request, environment)) {
    err << "korvald report: " << *fault << '\n';
    return std::nullopt;
  }
  ReportPlan plan;
  plan.generator = environment.generators.find(request.generator);
  if (!request.templatePath.empty()) {
    // Protocols with the window's defaults in place of a mistyped template
    // would pass for the ones asked for.
    plan.settings = readableTemplate(request.templatePath, environment.readTemplate);
    if (!plan.settings) {
      err << "korvald report: the template " << request.templatePath << " cannot be read\n";
      return std::nullopt;
    }
  }
  options::MainWindowModel probe;
  launch::RunPreparation probeRun(probe);
  if (!prepareWindow(probeRun, request, plan.settings))
    err << "korvald report: template " << request.templatePath
        << " was not applied whole (missing, unreadable or a value that is no number)\n";
  plan.needsOffice =
      request.generator == protocol::kOpenOfficeGenerator || probe.reportOptions().pdfCopy;
  const std::string folder = probeRun.outputFolder();
  if (!folderExists(folder)) {
    err << "korvald report: the output folder " << folder << " does not exist\n";
    return std::nullopt;
  }
  if (request.generator == protocol::kOpenOfficeGenerator && !inWorkers(request) &&
      !(environment.connectOffice && environment.connectOffice())) {
    err << kNoOffice;
    return std::nullopt;
  }
  return plan;
}

bool stopRequested(const ReportEnvironment& environment) {
  return environment.stopRequested && environment.stopRequested();
}

// Tells an export's outcome: its files on standard output, or its failure
// on the error stream.
void tellOutcome(const std::string& exportPath, const ExportOutcome& outcome,
                 const ReportEnvironment& environment, bool windowBatch) {
  if (windowBatch) {
    launch::BatchFileOutcome told{outcome.written, std::nullopt};
    if (outcome.error) told.reason = outcome.reason;
    environment.out << launch::batchOutcomeLine(told);
    environment.out.flush();
    return;
  }
  if (outcome.error) {
    environment.err << exportPath << ": " << *outcome.error << '\n';
    return;
  }
  for (const std::string& path : outcome.written) environment.out << path << '\n';
  environment.out.flush();
}

// The exports one after another, in the order given, until the last one or
// a stop. Returns the rows of the exports begun.
std::vector<ShipmentRow> runInTurn(const ReportRequest& request, const ReportPlan& plan,
                                   const ReportEnvironment& environment, int& written) {
  TerminalProgress progress(environment.err, environment.showProgress);
  const int total = static_cast<int>(request.exports.size());
  std::vector<ShipmentRow> rows;
  for (int k = 0; k < total && !stopRequested(environment); ++k) {
    const std::string& exportPath = request.exports[static_cast<std::size_t>(k)];
    progress.startFile(k + 1, total, exportPath);
    ExportOutcome outcome = runExport(exportPath, request, plan, environment, progress);
    progress.endFile();
    tellOutcome(exportPath, outcome, environment, request.windowBatch);
    if (!outcome.error) ++written;
    rows.push_back(std::move(outcome.row));
  }
  return rows;
}

// The summary when one is asked for (none after a stop), then the closing
// line. Returns the exit status.
int finishReport(const ReportRequest& request, const ReportEnvironment& environment,
                 const std::vector<ShipmentRow>& rows, int written) {
  const int failed = static_cast<int>(request.exports.size()) - written;
  int status = failed == 0 ? 0 : 1;
  if (request.summaryPath && !stopRequested(environment)) {
    try {
      std::vector<ShipmentFields> fields;
      for (const ShipmentRow& row : rows) fields.push_back(shipmentFields(row));
      environment.out << publishShipmentTable(*request.summaryPath, fields) << '\n';
      environment.out.flush();
    } catch (const std::exception& error) {
      environment.err << "korvald report: the summary was not written: " << error.what() << '\n';
      status = 1;
    }
  }
  environment.err << written << " protocols written, " << failed << " failed\n";
  return status;
}

}  // namespace

int runReport(const ReportRequest& request, const ReportEnvironment& environment) {
  const std::optional<ReportPlan> plan = planReport(request, environment);
  if (!plan) return kCannotRun;
  int written = 0;
  std::vector<ShipmentRow> rows;
  if (!inWorkers(request)) {
    rows = runInTurn(request, *plan, environment, written);
  } else {
    const auto tell = [&](std::size_t k, ExportOutcome&& outcome) {
      tellOutcome(request.exports[k], outcome, environment, request.windowBatch);
      if (!outcome.error) ++written;
      rows.push_back(std::move(outcome.row));
    };
    if (runInWorkers(request, *plan, environment, tell) == WorkersEnd::NoOffice) {
      environment.err << kNoOffice;
      return kCannotRun;
    }
  }
  return finishReport(request, environment, rows, written);
}

}  // namespace korvald::cli
