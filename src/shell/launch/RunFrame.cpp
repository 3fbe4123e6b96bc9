#include "shell/launch/RunFrame.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "shell/launch/LaunchChecks.h"
#include "shell/launch/OptionsDigest.h"

namespace korvald::launch {

namespace {

// Marks the frame busy for the length of one run.
class RunningMark {
 public:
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
  if (!checkBeforeExcelRun(window_.reportOptions(), show_)) return RunOutcome::Refused;
  return run(protocol::kExcelGenerator);
}

RunOutcome RunFrame::run(const std::string& generatorName) {
  if (running_) return RunOutcome::Refused;
  const protocol::Generator* generator = generators_.find(generatorName);
  if (!generator) throw std::logic_error("No protocol generator \"" + generatorName + "\"");
  const RunningMark mark(running_);
  effects_.lockForRun();
  try {
    if (generatorName == protocol::kOpenOfficeGenerator && !(connect_ && connect_())) {
      show_("Error! Not connected!");
      restore();
      return RunOutcome::NotConnected;
    }
    const protocol::RunInputs inputs{window_.loadedExport(),
                                     window_.reportOptions(),
                                     window_.chartOptions(),
                                     gauges_,
                                     effects_,
                                     std::nullopt,
                                     true,
                                     optionsSha256(window_)};
    lastFiles_ = (*generator)(inputs);
  } catch (...) {
    restore();
    throw;
  }
  restore();
  return RunOutcome::Written;
}

void RunFrame::restore() {
  effects_.unlockAfterRun();
  effects_.checkOffice();
}

}  // namespace korvald::launch
