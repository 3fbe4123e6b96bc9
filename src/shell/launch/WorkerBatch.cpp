/*
 * Carries the window's batch to worker processes and reads their outcomes back. batchOutcomeLine
 * and takeBatchOutcomeLine are the two ends of a line format: a status word, then tab-separated
 * fields escaped by escaped and decoded by fieldsOf. noteBatchOutcome files each decoded outcome
 * into the RunTally the window reports from. optionsTravelByTemplate checks whether the window's
 * options survive a round trip through a settings template applied to a default model.
 * outputFolderUsable checks the destination folder. workerBatchArguments builds the worker's
 * command line, whose files come back as outcome lines in the order given.
 */
#include "shell/launch/WorkerBatch.h"

#include <unistd.h>

#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <system_error>
#include <thread>

#include "options/SettingsTemplate.h"

namespace korvald::launch {

namespace {

constexpr std::string_view kWritten = "written";
constexpr std::string_view kFailed = "failed";

// The backslash itself is escaped, so a path holding a literal backslash followed by 't' comes
// back as those two characters, not as a tab.
std::string escaped(std::string_view field) {
  std::string out;
  for (char c : field) {
    if (c == '\\')
      out += "\\\\";
    else if (c == '\t')
      out += "\\t";
    else if (c == '\n')
      out += "\\n";
    else
      out += c;
  }
  return out;
}

[[noreturn]] void damaged() { throw std::runtime_error("a batch outcome line is damaged"); }

std::vector<std::string> fieldsOf(std::string_view line) {
  // Starts with one empty field, so a line without tabs yields one field, and
  // "written\t/out/a.xlsx" yields {"written", "/out/a.xlsx"}.
  std::vector<std::string> fields(1);
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (c == '\t') {
      fields.emplace_back();
    } else if (c != '\\') {
      fields.back() += c;
    } else {
      // A backslash as the line's last character has nothing to escape.
      if (++i == line.size()) damaged();
      const char next = line[i];
      if (next == '\\')
        fields.back() += '\\';
      else if (next == 't')
        fields.back() += '\t';
      else if (next == 'n')
        fields.back() += '\n';
      else
        damaged();
    }
  }
  return fields;
}

bool sameChartOptions(const ChartOptions& a, const ChartOptions& b) {
  return a.lineColor == b.lineColor && a.marker == b.marker && a.gridLines == b.gridLines &&
         a.axisMin == b.axisMin && a.axisMax == b.axisMax && a.tempMajorUnit == b.tempMajorUnit &&
         a.timeUnitKind == b.timeUnitKind && a.timeMajorUnit == b.timeMajorUnit &&
         a.timeUnitIndex == b.timeUnitIndex;
}

}  // namespace

std::string batchOutcomeLine(const BatchFileOutcome& outcome) {
  // A reason wins: any written paths are then left out of the line.
  std::string line(outcome.reason ? kFailed : kWritten);
  if (outcome.reason) {
    line += '\t' + escaped(*outcome.reason);
  } else {
    for (const std::string& path : outcome.written) line += '\t' + escaped(path);
  }
  return line + '\n';
}

std::optional<BatchFileOutcome> takeBatchOutcomeLine(std::string& received) {
  const std::size_t end = received.find('\n');
  // An incomplete tail stays in received until more output completes it.
  if (end == std::string::npos) return std::nullopt;
  std::vector<std::string> fields = fieldsOf(std::string_view(received).substr(0, end));
  // A bad escape throws before this erase, leaving the line in received; a bad field count throws
  // after the line is gone.
  received.erase(0, end + 1);
  BatchFileOutcome outcome;
  // failed carries exactly one field: the reason.
  if (fields[0] == kFailed && fields.size() == 2) {
    outcome.reason = fields[1];
  } else if (fields[0] == kWritten && (fields.size() == 2 || fields.size() == 3)) {
    outcome.written.assign(fields.begin() + 1, fields.end());
  } else {
    damaged();
  }
  return outcome;
}

void noteBatchOutcome(RunTally& record, const std::string& exportPath,
                      const BatchFileOutcome& outcome) {
  if (outcome.reason) {
    record.failed.push_back({exportPath, *outcome.reason});
    return;
  }
  // at(0) throws std::out_of_range when a written outcome holds no path.
  protocol::ProtocolFiles files{outcome.written.at(0), std::nullopt};
  if (outcome.written.size() > 1) files.pdf = outcome.written[1];
  record.written.push_back(std::move(files));
}

bool optionsTravelByTemplate(const options::MainWindowModel& window) {
  // A fresh default model, which the template is applied to just as a worker applies it.
  options::MainWindowModel travelled;
  travelled.setText(options::MainControl::outputDirectory,
                    window.control(options::MainControl::outputDirectory).text);
  std::vector<std::string> lines = options::templateLines(window);
  if (!options::applyTemplateLines(travelled, lines, options::NamedExport::Skip)) return false;
  // The folder is handed over whole, beside the template.
  travelled.setText(options::MainControl::outputDirectory,
                    window.control(options::MainControl::outputDirectory).text);
  travelled.setText(options::MainControl::sourceFile,
                    window.control(options::MainControl::sourceFile).text);
  // Equal template lines are not enough on their own, so the chart options are also compared value
  // by value, field by field.
  return options::templateLines(travelled) == lines &&
         sameChartOptions(travelled.chartOptions(), window.chartOptions());
}

// hardware_concurrency may return 0 when the core count is unknown; std::max makes that one
// worker.
int defaultJobs() { return static_cast<int>(std::max(1U, std::thread::hardware_concurrency())); }

bool outputFolderUsable(const std::string& folder) {
  // An error while checking counts as not a directory, rather than throwing.
  std::error_code ignored;
  return std::filesystem::is_directory(folder, ignored) &&
         ::access(folder.c_str(), W_OK | X_OK) == 0;
}

std::vector<std::string> workerBatchArguments(const std::vector<std::filesystem::path>& files,
                                              const std::string& generator,
                                              const std::filesystem::path& templatePath,
                                              const std::string& outputFolder, int jobs) {
  // kWindowBatchFlag makes the worker write outcome lines. Everything after "--" is taken as a
  // file, so an export named "-x" is not read as an option.
  std::vector<std::string> arguments = {"report", "--generator", generator, "--template",
                                        templatePath.string(), "--out", outputFolder, "--jobs",
                                        std::to_string(jobs), kWindowBatchFlag,
                                        // Whatever a file's name, it is no option.
                                        "--"};
  for (const auto& file : files) arguments.push_back(file.string());
  return arguments;
}

}  // namespace korvald::launch
