#include "shell/cli/ExportRun.h"

#include <filesystem>
#include <functional>
#include <stdexcept>

#include "export/ExportReader.h"
#include "options/MainWindowModel.h"
#include "shell/cli/ReportJson.h"
#include "shell/cli/SummaryJson.h"
#include "shell/launch/BatchFailure.h"
#include "shell/launch/FieldNames.h"

namespace korvald::cli {

namespace fs = std::filesystem;
using options::MainWindowModel;

namespace {

// The run under way was asked to stop.
class Stopped : public std::runtime_error {
 public:
  Stopped() : std::runtime_error("stopped before its protocol was complete") {}
};

// The progress of a run that may be asked to stop: each step checks first,
// so that a stopped run unwinds and removes what it had begun.
class StoppableProgress : public protocol::ProgressGauges {
 public:
  StoppableProgress(protocol::ProgressGauges& inner, const std::function<bool()>& stopRequested)
      : inner_(inner), stopRequested_(stopRequested) {}
  void setStage(protocol::RunStage stage) override {
    // Written comes once the files have their final names: a stop then
    // would leave a protocol that the output does not name.
    if (stage != protocol::RunStage::Written) check();
    inner_.setStage(stage);
  }
  void setRowMaximum(int maximum) override {
    check();
    inner_.setRowMaximum(maximum);
  }
  void setRow(int position) override {
    check();
    inner_.setRow(position);
  }

 private:
  void check() const {
    if (stopRequested_ && stopRequested_()) throw Stopped();
  }
  protocol::ProgressGauges& inner_;
  const std::function<bool()>& stopRequested_;
};

std::string absolutePath(const fs::path& path) {
  return fs::absolute(path).lexically_normal().string();
}

// The figures of a summary row, from the export and the options its
// protocol is made with. Where they cannot all be computed, the row keeps
// every one that can; the protocol's own run says what is wrong.
void noteFigures(ShipmentRow& row, const MainWindowModel& window, const ReportRequest& request) {
  const LoggerExport& loaded = window.loadedExport();
  row.exportSha256 = loaded.sha256;
  row.serial = loaded.deviceSerial;
  row.model = loaded.deviceModel;
  const report::GraphForm form = graphFormOf(request.generator);
  try {
    row.figures = shipmentFigures(loaded, window.reportOptions(), form);
  } catch (const std::exception&) {
    row.figures = partialShipmentFigures(loaded, window.reportOptions(), form);
  }
}

// The run itself; throws what the reader or the generator throws. With a
// summary row, the row takes the export's figures once it is loaded.
protocol::ProtocolFiles writeProtocol(const std::string& exportPath, const ReportRequest& request,
                                      const ReportPlan& plan, const ReportEnvironment& environment,
                                      protocol::ProgressGauges& progress, ShipmentRow* row) {
  MainWindowModel window;
  launch::RunPreparation run(window);
  prepareWindow(run, request, plan.settings);
  try {
    run.loadExport(exportPath);
  } catch (const NotAnExportError& error) {
    // Read whole, so its row still shows which bytes they were.
    if (row) row->exportSha256 = error.sha256();
    throw;
  }
  if (row) noteFigures(*row, window, request);
  // As in the window: an export without samples gets no protocol.
  if (window.loadedExport().sampleLines.empty()) throw launch::NoSamplesError(exportPath);
  if (request.generator == protocol::kOpenOfficeGenerator &&
      !(environment.connectOffice && environment.connectOffice()))
    throw launch::OfficeNotConnectedError();
  StoppableProgress gauges(progress, environment.stopRequested);
  const protocol::RunInputs inputs = run.runInputs(gauges, request.open);
  return launch::namingFields([&] { return (*plan.generator)(inputs); });
}

}  // namespace

bool prepareWindow(launch::RunPreparation& run, const ReportRequest& request,
                   const std::optional<launch::TemplateText>& settings) {
  run.setOutputFolder(fs::current_path());
  const bool whole = !settings || run.applyTemplate(*settings);
  if (request.outDir) run.setOutputFolder(*request.outDir);
  if (request.pdf) run.setPdfCopy(*request.pdf);
  if (request.open) run.setOpenWhenDone(true);
  return whole;
}

ExportOutcome runExport(const std::string& exportPath, const ReportRequest& request,
                        const ReportPlan& plan, const ReportEnvironment& environment,
                        protocol::ProgressGauges& progress) {
  ExportOutcome outcome;
  outcome.row.exportArgument = exportPath;
  ShipmentRow* row = request.summaryPath ? &outcome.row : nullptr;
  try {
    const protocol::ProtocolFiles files =
        writeProtocol(exportPath, request, plan, environment, progress, row);
    outcome.written.push_back(absolutePath(files.protocol));
    if (files.pdf) outcome.written.push_back(absolutePath(*files.pdf));
    outcome.row.written = true;
    outcome.row.protocolPath = outcome.written.front();
    if (files.pdf) outcome.row.pdfPath = outcome.written.back();
  } catch (const std::exception& error) {
    outcome.error = error.what();
    outcome.row.error = error.what();
    outcome.reason = launch::batchFailureReason(error);
  }
  return outcome;
}

}  // namespace korvald::cli
