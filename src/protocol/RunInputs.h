// What one protocol run is made from, and the progress interface through
// which a generator reaches the window's gauges (or a headless stand-in).
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "export/LoggerExport.h"
#include "report/ChartOptions.h"
#include "report/ReportOptions.h"

namespace korvald::protocol {

// The two progress gauges of the window: the stages of a run (0 to 6) and the
// rows of a long step.
class ProgressGauges {
 public:
  virtual ~ProgressGauges() = default;
  virtual void setStage(int stage) = 0;
  virtual void setRowMaximum(int maximum) = 0;
  virtual void setRow(int position) = 0;
};

// Gauges that go nowhere: a run without a window.
class NoGauges : public ProgressGauges {
 public:
  void setStage(int) override {}
  void setRowMaximum(int) override {}
  void setRow(int) override {}
};

// One run's inputs. The export must outlive the run: the computations keep
// views into its lines.
struct RunInputs {
  const LoggerExport& loggerExport;
  ReportOptions options;
  ChartOptions chart;
  ProgressGauges& gauges;
  // The moment that names a time-stamped protocol; empty: the clock at the
  // time the name is chosen.
  std::optional<std::chrono::system_clock::time_point> now;
  // Open the finished protocol with the desktop's default program. A headless
  // run sets this false whatever `options.openWhenDone` says.
  bool mayOpen = true;
};

// The files a run wrote, protocol first.
struct ProtocolFiles {
  std::filesystem::path protocol;
  std::optional<std::filesystem::path> pdf;
};

}  // namespace korvald::protocol
