// Faults a test does to a run that uses the office: its office killed (at a
// stage of the run, through support/GaugesWithAction.h).
#pragma once

#include <signal.h>

#include <chrono>
#include <fstream>
#include <thread>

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

}  // namespace korvald::testing
