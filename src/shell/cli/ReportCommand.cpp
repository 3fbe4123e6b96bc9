#include "shell/cli/ReportCommand.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "export/ExportReader.h"
#include "options/MainWindowModel.h"
#include "options/ProgramFolders.h"
#include "options/SettingsTemplate.h"
#include "protocol/OutputName.h"
#include "shell/cli/ShipmentTable.h"
#include "shell/cli/SummaryJson.h"
#include "shell/cli/TerminalProgress.h"
#include "shell/launch/FieldNames.h"
#include "shell/launch/OptionsDigest.h"
#include "shell/launch/RunPreparation.h"

namespace korvald::cli {

namespace fs = std::filesystem;
using options::MainWindowModel;

namespace {

// The options of a headless batch run, before its export: the window's
// defaults (the current folder for output), the template applied without
// loading the export it names, then the request's own choices. False when
// the template was not applied whole.
bool prepareWindow(launch::RunPreparation& run, const ReportRequest& request,
                   const std::optional<launch::TemplateText>& settings) {
  run.setOutputFolder(fs::current_path());
  const bool whole = !settings || run.applyTemplate(*settings);
  if (request.outDir) run.setOutputFolder(*request.outDir);
  if (request.pdf) run.setPdfCopy(*request.pdf);
  if (request.open) run.setOpenWhenDone(true);
  return whole;
}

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
    check();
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
  const report::GraphForm form = request.generator == protocol::kOpenOfficeGenerator
                                     ? report::kOpenOfficeGraph
                                     : report::kExcelGraph;
  try {
    row.figures = shipmentFigures(loaded, window.reportOptions(), form);
  } catch (const std::exception&) {
    row.figures = partialShipmentFigures(loaded, window.reportOptions(), form);
  }
}

// One export's run; throws what the reader or the generator throws. With a
// summary row, the row takes the export's figures once it is loaded.
protocol::ProtocolFiles writeOne(const std::string& exportPath, const ReportRequest& request,
                                 const std::optional<launch::TemplateText>& settings,
                                 const protocol::Generator& generator,
                                 const ReportEnvironment& environment, TerminalProgress& progress,
                                 ShipmentRow* row) {
  MainWindowModel window;
  launch::RunPreparation run(window);
  prepareWindow(run, request, settings);
  try {
    run.loadExport(exportPath);
  } catch (const NotAnExportError& error) {
    // Read whole, so its row still shows which bytes they were.
    if (row) row->exportSha256 = error.sha256();
    throw;
  }
  if (row) noteFigures(*row, window, request);
  // As in the window: an export without samples gets no protocol.
  if (window.loadedExport().sampleLines.empty())
    throw std::runtime_error(noSamplesMessage(exportPath));
  if (request.generator == protocol::kOpenOfficeGenerator &&
      !(environment.connectOffice && environment.connectOffice()))
    throw std::runtime_error("Error! Not connected!");
  StoppableProgress gauges(progress, environment.stopRequested);
  const protocol::RunInputs inputs = run.runInputs(gauges, request.open);
  return launch::namingFields([&] { return generator(inputs); });
}

// Writes the summary beside its final name and gives it that name once it is
// complete; only an existing file of that very name makes the summary take
// the next free one. Returns the path written.
std::string writeSummary(const std::string& summaryPath, const std::vector<ShipmentRow>& rows) {
  const fs::path target = fs::absolute(summaryPath).lexically_normal();
  const std::string extension = target.extension().string();
  protocol::OutputClaim claim(target.parent_path(), target.stem().string(), {extension},
                              std::chrono::system_clock::now(),
                              protocol::OutputClaim::Taken::byThatFileOnly);
  const fs::path staging = claim.stagingPath(extension);
  if (*shipmentFormat(target) == ShipmentFormat::Csv) {
    std::ofstream out(staging, std::ios::binary);
    writeShipmentCsv(out, rows);
    out.flush();
    if (!out) throw std::runtime_error("Cannot write \"" + target.string() + "\"");
  } else {
    writeShipmentXlsx(staging, rows);
  }
  claim.publish();
  return claim.finalPath(extension).string();
}

}  // namespace

int runReport(const ReportRequest& request, const ReportEnvironment& environment) {
  std::ostream& err = environment.err;
  const protocol::Generator* generator = environment.generators.find(request.generator);
  if (!generator) {
    err << "korvald report: no generator \"" << request.generator << "\"\n";
    return 2;
  }
  if (request.exports.empty()) {
    err << "korvald report: no export file given\n";
    return 2;
  }
  if (request.summaryPath) {
    if (!shipmentFormat(*request.summaryPath)) {
      err << "korvald report: the summary " << *request.summaryPath
          << " must end in .csv or .xlsx\n";
      return 2;
    }
    const fs::path folder = fs::absolute(*request.summaryPath).parent_path();
    if (!folderExists(folder.string())) {
      err << "korvald report: the summary's folder " << folder.string() << " does not exist\n";
      return 2;
    }
  }
  if (request.outDir && !folderExists(*request.outDir)) {
    err << "korvald report: the output folder " << *request.outDir << " does not exist\n";
    return 2;
  }
  // The template is read once, here, for every export of the request.
  std::optional<launch::TemplateText> settings;
  if (!request.templatePath.empty()) {
    // Protocols with the window's defaults in place of a mistyped template
    // would pass for the ones asked for.
    settings = readableTemplate(request.templatePath, environment.readTemplate);
    if (!settings) {
      err << "korvald report: the template " << request.templatePath << " cannot be read\n";
      return 2;
    }
  }
  MainWindowModel probe;
  launch::RunPreparation probeRun(probe);
  if (!prepareWindow(probeRun, request, settings))
    err << "korvald report: template " << request.templatePath
        << " was not applied whole (missing, unreadable or a value that is no number)\n";
  const std::string folder = probeRun.outputFolder();
  if (!folderExists(folder)) {
    err << "korvald report: the output folder " << folder << " does not exist\n";
    return 2;
  }
  if (request.generator == protocol::kOpenOfficeGenerator &&
      !(environment.connectOffice && environment.connectOffice())) {
    err << "korvald report: no office suite can be reached\n";
    return 2;
  }

  TerminalProgress progress(err, environment.showProgress);
  const int total = static_cast<int>(request.exports.size());
  int written = 0;
  auto stopRequested = [&environment] {
    return environment.stopRequested && environment.stopRequested();
  };
  std::vector<ShipmentRow> rows;
  for (int k = 0; k < total && !stopRequested(); ++k) {
    const std::string& exportPath = request.exports[static_cast<std::size_t>(k)];
    progress.startFile(k + 1, total, exportPath);
    ShipmentRow* row = nullptr;
    if (request.summaryPath) {
      row = &rows.emplace_back();
      row->exportArgument = exportPath;
    }
    try {
      const protocol::ProtocolFiles files =
          writeOne(exportPath, request, settings, *generator, environment, progress, row);
      progress.endFile();
      environment.out << absolutePath(files.protocol) << '\n';
      if (files.pdf) environment.out << absolutePath(*files.pdf) << '\n';
      environment.out.flush();
      ++written;
      if (row) {
        row->written = true;
        row->protocolPath = absolutePath(files.protocol);
        if (files.pdf) row->pdfPath = absolutePath(*files.pdf);
      }
    } catch (const std::exception& error) {
      progress.endFile();
      err << exportPath << ": " << error.what() << '\n';
      if (row) row->error = error.what();
    }
  }
  const int failed = total - written;
  int status = failed == 0 ? 0 : 1;
  if (request.summaryPath && !stopRequested()) {
    try {
      environment.out << writeSummary(*request.summaryPath, rows) << '\n';
      environment.out.flush();
    } catch (const std::exception& error) {
      err << "korvald report: the summary was not written: " << error.what() << '\n';
      status = 1;
    }
  }
  err << written << " protocols written, " << failed << " failed\n";
  return status;
}

}  // namespace korvald::cli
