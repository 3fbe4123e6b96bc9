/*
 * Runs protocol generators for the window inside one frame. It refuses while a run is under way,
 * checks the export and the output folder, marks itself busy, locks the window and restores it on
 * every exit. Refusal texts gather in lastRefusal_ and go to the current sink; microsoftOfficeRun
 * adds the option checks before calling run.
 */
#include "shell/launch/RunFrame.h"

#include <unistd.h>

#include <exception>
#include <stdexcept>
#include <utility>

#include "export/ExportReader.h"
#include "shell/launch/FieldNames.h"
#include "shell/launch/LaunchChecks.h"
#include "shell/launch/RunPreparation.h"

namespace korvald::launch {

namespace {

// Marks the frame busy for the length of one run.
class RunningMark {
 public:
  // Sets the flag on construction and clears it on destruction, so it falls even when the
  // generator throws.
  explicit RunningMark(bool& running) : running_(running) { running_ = true; }
  ~RunningMark() { running_ = false; }
  RunningMark(const RunningMark&) = delete;
  RunningMark& operator=(const RunningMark&) = delete;

 private:
  bool& running_;
};

}  // namespace

RunFrame::RunFrame(options::MainWindowModel& window, const protocol::GeneratorRegistry& generators,
                   OfficeConnect connect, MessageSink show)
    : window_(window),
      generators_(generators),
      connect_(std::move(connect)),
      show_(std::move(show)),
      gauges_(window),
      effects_(window) {}

RunOutcome RunFrame::microsoftOfficeRun() {
  if (running_) return RunOutcome::Refused;
  lastRefusal_.clear();
  const ReportOptions options = window_.reportOptions();
  // An export without samples skips the option checks; run's own check then refuses it with the
  // no-samples message.
  if (window_.loadedExport().sampleLines.empty()) return run(protocol::kExcelGenerator);
  // Every message of the checks is also the refusal the status line shows.
  const MessageSink noted = [this](const std::string& message) { refuse(message); };
  // namingFields turns an OptionError thrown by the checks into a ConversionError that names the
  // field.
  const bool passed = namingFields([&] { return checkBeforeExcelRun(options, noted); });
  if (!passed) return RunOutcome::Refused;
  return run(protocol::kExcelGenerator);
}

bool RunFrame::mayStart() {
  const LoggerExport& loaded = window_.loadedExport();
  if (loaded.sampleLines.empty()) {
    refuse(noSamplesMessage(loaded.sourcePath));
    return false;
  }
  const std::string folder = window_.reportOptions().outputDirectory;
  std::error_code ignored;
  if (!std::filesystem::is_directory(folder, ignored)) {
    refuse(outputFolderMessage(folder));
    return false;
  }
  // Needs both write and search permission on the folder; a folder that exists but fails this gets
  // its own message.
  if (::access(folder.c_str(), W_OK | X_OK) != 0) {
    refuse(readOnlyFolderMessage(folder));
    return false;
  }
  return true;
}

RunOutcome RunFrame::run(const std::string& generatorName) {
  if (running_) return RunOutcome::Refused;
  const protocol::Generator* generator = generators_.find(generatorName);
  if (!generator) throw std::logic_error("No protocol generator \"" + generatorName + "\"");
  lastRefusal_.clear();
  if (!mayStart()) return RunOutcome::Refused;
  lastFiles_.reset();
  const RunningMark mark(running_);
  effects_.lockForRun();
  try {
    // Only the OpenOffice generator needs the connection; a missing or failing connect counts as
    // not connected.
    if (generatorName == protocol::kOpenOfficeGenerator && !(connect_ && connect_())) {
      show_("Error! Not connected!");
      restore();
      return RunOutcome::NotConnected;
    }
    // Passing !opener_ means that, once an opener is set, the generator no longer opens the
    // protocol itself.
    const protocol::RunInputs inputs = RunPreparation(window_).runInputs(gauges_, !opener_);
    lastFiles_ = namingFields([&] { return (*generator)(inputs); });
    gauges_.setStage(protocol::RunStage::Written);
    if (finishedPause_) finishedPause_();
  } catch (...) {
    restore();
    throw;
  }
  restore();
  // Opening comes after restore, so the window is unlocked before the desktop program starts.
  if (opener_ && window_.reportOptions().openWhenDone) opener_(lastFiles_->protocol);
  return RunOutcome::Written;
}

void RunFrame::refuse(const std::string& message) {
  lastRefusal_ += (lastRefusal_.empty() ? "" : " ") + message;
  show_(message);
}

void RunFrame::restore() {
  effects_.unlockAfterRun();
  effects_.checkOffice();
}

}  // namespace korvald::launch
