#include "shell/cli/CommandLine.h"

#include <unistd.h>

#include <CLI/CLI.hpp>
#include <charconv>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "shell/cli/InspectCommand.h"
#include "shell/cli/ReportCommand.h"
#include "shell/cli/SummaryCommand.h"
#include "shell/cli/VerifyCommand.h"
#include "shell/launch/StandardGenerators.h"
#include "shell/launch/WorkerBatch.h"
#include "uOpenOffice/TOOCalc.h"

namespace korvald::cli {

namespace {

// Every usage error ends with status 2; asking for help is no error.
constexpr int kUsageError = 2;

constexpr const char* kManualPage = "The manual page tells more: man korvald";

// `--generator NAME`: one of the program's generators, read in any case.
void addGeneratorOption(CLI::App& command, std::string& generator, const std::string& description) {
  const std::vector<std::string> names(std::begin(protocol::kGeneratorNames),
                                       std::end(protocol::kGeneratorNames));
  command.add_option("--generator", generator, description)
      ->transform(CLI::IsMember(names, CLI::ignore_case));
}

void addInspect(CLI::App& app, InspectRequest& inspect, CLI::App*& command) {
  command = app.add_subcommand("inspect", "Print as JSON what a protocol of EXPORT is built from");
  command->add_option("EXPORT", inspect.exportPath, "Logger export file")->required();
  command->add_option("--template", inspect.templatePath, "Settings template to apply first");
  addGeneratorOption(*command, inspect.generator, "Generator whose rules the graph follows");
}

void addReport(CLI::App& app, ReportRequest& report, CLI::App*& command) {
  command = app.add_subcommand("report", "Write a protocol of each EXPORT");
  command->add_option("EXPORT", report.exports, "Logger export files")->required();
  addGeneratorOption(*command, report.generator,
                     "excel (default) or openoffice (drives the office suite)");
  command->add_option("--template", report.templatePath, "Settings template to apply first");
  command->add_option("--out", report.outDir,
                      "Output folder (default: the template's, else the current folder)");
  auto* pdf = command->add_flag_callback(
      "--pdf", [&report] { report.pdf = true; }, "Write the PDF copy");
  auto* noPdf = command->add_flag_callback(
      "--no-pdf", [&report] { report.pdf = false; }, "Write no PDF copy");
  pdf->excludes(noPdf);
  command->add_flag("--open", report.open, "Open each protocol with the desktop's program");
  command->add_option("--summary", report.summaryPath,
                      "Write a shipment summary of every export (.csv or .xlsx)");
  report.jobs = launch::defaultJobs();
  command
      ->add_option("--jobs", report.jobs,
                   "Worker processes writing protocols side by side, each with its own office "
                   "(default: the number of cores)")
      ->check(CLI::Validator(
          [](const std::string& value) -> std::string {
            int jobs = 0;
            const auto [end, error] =
                std::from_chars(value.data(), value.data() + value.size(), jobs);
            if (error == std::errc() && end == value.data() + value.size() && jobs >= 1) return {};
            return "a whole number of at least 1 is needed, not \"" + value + "\"";
          },
          "N", "at least 1"));
  // The window runs its batches through here; not for users, so not shown.
  command->add_flag(launch::kWindowBatchFlag, report.windowBatch)->group("");
}

void addVerify(CLI::App& app, VerifyRequest& verify, CLI::App*& command) {
  command = app.add_subcommand("verify", "Read the record of each PROTOCOL (.xlsx, .ods or .pdf)");
  command->add_option("PROTOCOL", verify.protocols, "Protocol files")->required();
  command->add_option("--export", verify.exportPath,
                      "Logger export the protocols should have been made from");
  command->add_option("--template", verify.templatePath,
                      "Settings template of the run, for a protocol that carries no options (PDF)");
}

void addSummary(CLI::App& app, SummaryRequest& summary, CLI::App*& command) {
  command = app.add_subcommand(
      "summary", "Join shipment summaries (.csv or .xlsx, as report --summary writes them)");
  command->add_option("FILE", summary.tables, "Summary tables, joined in the order given")
      ->required();
  command->add_option("--out", summary.outPath, "The joined summary (.csv or .xlsx)")->required();
}

// SIGTERM, SIGINT and SIGHUP ask a report to stop: the export under way is
// abandoned at its next step (its claimed names and scratch files removed),
// the office is ended, and the process then ends by the same signal. A step
// that does not end (a read that blocks, an office that does not answer) does
// not hold the stop up: a few seconds after the signal the process ends by it
// wherever it is. What it was writing is under hidden names only, which the
// next run in that folder removes, and the office's watch ends the office. A
// second signal ends it at once.
volatile std::sig_atomic_t gStopSignal = 0;
constexpr unsigned kStopGraceSeconds = 3;

void endByStopSignalNow(int) {
  std::signal(gStopSignal, SIG_DFL);
  std::raise(gStopSignal);
}

void onStopSignal(int signal) {
  if (gStopSignal != 0) {
    std::signal(signal, SIG_DFL);
    std::raise(signal);
    return;
  }
  gStopSignal = signal;
  ::alarm(kStopGraceSeconds);
}

class StopSignals {
 public:
  StopSignals() {
    struct sigaction action {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : kSignals) ::sigaction(signal, &action, nullptr);
    struct sigaction grace {};
    grace.sa_handler = endByStopSignalNow;
    sigemptyset(&grace.sa_mask);
    ::sigaction(SIGALRM, &grace, nullptr);
  }
  ~StopSignals() {
    ::alarm(0);
    std::signal(SIGALRM, SIG_DFL);
    for (int signal : kSignals) std::signal(signal, SIG_DFL);
  }
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

  static bool requested() { return gStopSignal != 0; }
  // Ends the process by the signal that stopped it, once everything is let go.
  static void endByTheSignal() {
    if (gStopSignal != 0) std::raise(gStopSignal);
  }

 private:
  static constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};
};

// Runs `work` with the standard generators over an office document object
// of its own, which ends its office (if it started one) when the work is done.
int withStandardGenerators(bool showProgress,
                           const std::function<int(const ReportEnvironment&)>& work) {
  // The office document object is made only here: inspect and the Excel
  // generator never start an office unless a PDF copy needs one.
  uoo::TOOCalc OC;
  protocol::GeneratorRegistry generators;
  launch::addStandardGenerators(generators, OC);
  ReportEnvironment environment{generators,   [&OC] { return launch::connectOffice(OC); },
                                std::cout,    std::cerr,
                                showProgress, &StopSignals::requested};
  // A worker process makes its own: no office is shared between workers,
  // not even one named by KORVALD_OFFICE_PIPE, which the first worker done
  // would end under the others.
  environment.ownOffice = [](const std::function<int(const ReportEnvironment&)>& workerWork) {
    ::unsetenv("KORVALD_OFFICE_PIPE");
    return withStandardGenerators(false, workerWork);
  };
  return work(environment);
}

int runReportCommand(const ReportRequest& request) {
  int status = 0;
  {
    const StopSignals stopSignals;
    status = withStandardGenerators(::isatty(STDERR_FILENO) == 1,
                                    [&request](const ReportEnvironment& environment) {
                                      return runReport(request, environment);
                                    });
    std::cout.flush();
  }
  StopSignals::endByTheSignal();
  return status;
}

}  // namespace

bool wantsCommandLine(int argc, char** argv) {
  if (argc <= 1) return false;
  const std::string_view first = argv[1];
  if (first.starts_with('-') || first == "inspect" || first == "report" || first == "verify" ||
      first == "summary")
    return true;
  // Files handed over by a desktop open in the window; anything else is a
  // mistyped command, which the command line reports.
  for (int i = 1; i < argc; ++i) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(argv[i], ec)) return true;
  }
  return false;
}

int runCommandLine(int argc, char** argv) {
  CLI::App app{
      "Korvald: protocols of DS1921 temperature logger exports.\n"
      "Without arguments, or with export files only, the window opens (and loads them).",
      "korvald"};
  app.require_subcommand(1);
  // The same version every protocol's record carries.
  app.set_version_flag("--version", std::string("korvald ") + KORVALD_VERSION,
                       "Print the program's version and exit");
  app.footer(kManualPage);
  InspectRequest inspect;
  ReportRequest report;
  CLI::App* inspectCommand = nullptr;
  CLI::App* reportCommand = nullptr;
  VerifyRequest verify;
  CLI::App* verifyCommand = nullptr;
  addInspect(app, inspect, inspectCommand);
  addReport(app, report, reportCommand);
  addVerify(app, verify, verifyCommand);
  SummaryRequest summary;
  CLI::App* summaryCommand = nullptr;
  addSummary(app, summary, summaryCommand);
  for (CLI::App* command : {inspectCommand, reportCommand, verifyCommand, summaryCommand})
    command->footer(kManualPage);

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    const int status = app.exit(e);
    return status == 0 ? 0 : kUsageError;
  }
  if (*inspectCommand) return runInspect(inspect, std::cout, std::cerr);
  if (*reportCommand) return runReportCommand(report);
  if (*verifyCommand) return runVerify(verify, std::cout, std::cerr);
  if (*summaryCommand) return runSummary(summary, std::cout, std::cerr);
  return kUsageError;
}

}  // namespace korvald::cli
