#include "shell/cli/ReportCommand.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <system_error>

#include "shell/cli/TerminalProgress.h"
#include "options/MainWindowModel.h"
#include "options/ProgramFolders.h"
#include "options/SettingsTemplate.h"
#include "shell/launch/OptionsDigest.h"

namespace korvald::cli {

namespace fs = std::filesystem;
using options::MainControl;
using options::MainWindowModel;

namespace {

// The options of a headless batch run: the window's defaults (the current
// folder for output), the template applied without loading the export it
// names, then the export loaded as opening a file does.
void prepareWindow(MainWindowModel& window, const ReportRequest& request) {
  window.setText(MainControl::outputDirectory, options::withTrailingSeparator(fs::current_path()));
  if (!request.templatePath.empty())
    options::loadTemplate(window, request.templatePath, options::NamedExport::Skip);
  if (request.outDir)
    window.setText(MainControl::outputDirectory, options::withTrailingSeparator(*request.outDir));
  if (request.pdf) window.setChecked(MainControl::pdfCopy, *request.pdf);
  if (request.open) window.setChecked(MainControl::openWhenDone, true);
}

// The output folder the runs will write into, as the options give it.
std::string outputFolder(const ReportRequest& request) {
  MainWindowModel window;
  prepareWindow(window, request);
  return window.control(MainControl::outputDirectory).text;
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
  void setStage(int stage) override {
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

std::string absolutePath(const fs::path& path) {
  return fs::absolute(path).lexically_normal().string();
}

// One export's run; throws what the reader or the generator throws.
protocol::ProtocolFiles writeOne(const std::string& exportPath, const ReportRequest& request,
                                 const protocol::Generator& generator,
                                 const ReportEnvironment& environment, TerminalProgress& progress) {
  MainWindowModel window;
  prepareWindow(window, request);
  window.setSourcePath(exportPath);
  window.PuskFile(exportPath);
  if (request.generator == protocol::kOpenOfficeGenerator &&
      !(environment.connectOffice && environment.connectOffice()))
    throw std::runtime_error("Error! Not connected!");
  protocol::NoWindow noWindow;
  StoppableProgress gauges(progress, environment.stopRequested);
  const protocol::RunInputs run{window.loadedExport(),
                                window.reportOptions(),
                                window.chartOptions(),
                                gauges,
                                noWindow,
                                std::nullopt,
                                request.open,
                                launch::optionsSha256(window)};
  return generator(run);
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
  if (request.outDir && !folderExists(*request.outDir)) {
    err << "korvald report: the output folder " << *request.outDir << " does not exist\n";
    return 2;
  }
  if (!request.templatePath.empty()) {
    // Protocols with the window's defaults in place of a mistyped template
    // would pass for the ones asked for.
    if (!std::ifstream(request.templatePath) || !fs::is_regular_file(request.templatePath)) {
      err << "korvald report: the template " << request.templatePath << " cannot be read\n";
      return 2;
    }
    MainWindowModel probe;
    if (!options::loadTemplate(probe, request.templatePath, options::NamedExport::Skip))
      err << "korvald report: template " << request.templatePath
          << " was not applied whole (missing, unreadable or a value that is no number)\n";
  }
  const std::string folder = outputFolder(request);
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
  for (int k = 0; k < total && !stopRequested(); ++k) {
    const std::string& exportPath = request.exports[static_cast<std::size_t>(k)];
    progress.startFile(k + 1, total, exportPath);
    try {
      const protocol::ProtocolFiles files =
          writeOne(exportPath, request, *generator, environment, progress);
      progress.endFile();
      environment.out << absolutePath(files.protocol) << '\n';
      if (files.pdf) environment.out << absolutePath(*files.pdf) << '\n';
      environment.out.flush();
      ++written;
    } catch (const std::exception& error) {
      progress.endFile();
      err << exportPath << ": " << error.what() << '\n';
    }
  }
  const int failed = total - written;
  err << written << " protocols written, " << failed << " failed\n";
  return failed == 0 ? 0 : 1;
}

}  // namespace korvald::cli
