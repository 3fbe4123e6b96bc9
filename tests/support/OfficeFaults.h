// Faults a test does to a run that uses the office: its office killed, an
// action at the start of a stage of the run's gauges.
#pragma once

#include <signal.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <thread>
#include <utility>

#include "protocol/RunInputs.h"
#include "uOpenOffice/OfficeConnection.h"
#include "uOpenOffice/OfficeProcess.h"
#include "uOpenOffice/TOOCalc.h"

namespace korvald::testing {

// The process id of the office this connection started, 0 when it started none.
inline pid_t startedOfficePid(const uoo::TOOCalc& OC) {
  const uoo::OfficeProcess* process = OC.Connection() ? OC.Connection()->StartedProcess() : nullptr;
  if (!process) return 0;
  std::ifstream file(process->RunFolder() / "soffice.pid");
  long pid = 0;
  file >> pid;
  return static_cast<pid_t>(pid);
}

// Kills the office outright and waits up to 5 s for it to be gone.
inline void killOffice(pid_t office) {
  using namespace std::chrono_literals;
  ::kill(office, SIGKILL);
  for (int wait = 0; wait < 100 && ::kill(office, 0) == 0; ++wait)
    std::this_thread::sleep_for(50ms);
}

// Forwards to the run's gauges and runs an action when a stage begins.
class GaugesWithAction : public protocol::ProgressGauges {
 public:
  GaugesWithAction(protocol::ProgressGauges& inner, protocol::RunStage stage,
                   std::function<void()> action)
      : inner_(inner), stage_(stage), action_(std::move(action)) {}
  void setStage(protocol::RunStage stage) override {
    inner_.setStage(stage);
    if (stage == stage_ && action_) action_();
  }
  void setRowMaximum(int maximum) override { inner_.setRowMaximum(maximum); }
  void setRow(int position) override { inner_.setRow(position); }

 private:
  protocol::ProgressGauges& inner_;
  protocol::RunStage stage_;
  std::function<void()> action_;
};

}  // namespace korvald::testing
