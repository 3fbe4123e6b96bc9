// What one protocol run is made from, and the two small interfaces through
// which a generator reaches the window (or a headless stand-in for it).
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

// What a run does to the window besides its gauges.
class WindowEffects {
 public:
  virtual ~WindowEffects() = default;
  // Hides "Microsoft Office", "Выход" and "Open Office"; shows the gauges.
  virtual void lockForRun() = 0;
  // Shows the three buttons again and hides the gauges.
  virtual void unlockAfterRun() = 0;
  // The output directory box takes the text with its trailing separator.
  virtual void setOutputDirectory(const std::string& directory) = 0;
  // Asks the office whether it answers and enables "Open Office" if it does.
  virtual void checkOffice() = 0;
};

// Gauges and window effects that go nowhere: a run without a window.
class NoGauges : public ProgressGauges {
 public:
  void setStage(int) override {}
  void setRowMaximum(int) override {}
  void setRow(int) override {}
};

class NoWindow : public WindowEffects {
 public:
  void lockForRun() override {}
  void unlockAfterRun() override {}
  void setOutputDirectory(const std::string&) override {}
  void checkOffice() override {}
};

// One run's inputs. The export must outlive the run: the computations keep
// views into its lines.
struct RunInputs {
  const LoggerExport& loggerExport;
  ReportOptions options;
  ChartOptions chart;
  ProgressGauges& gauges;
  WindowEffects& window;
  // The moment that names a time-stamped protocol; empty: the clock at the
  // time the name is chosen.
  std::optional<std::chrono::system_clock::time_point> now;
  // Open the finished protocol with the desktop's default program. A headless
  // run sets this false whatever `options.openWhenDone` says.
  bool mayOpen = true;
  // The digest of the options as a settings template stores them, for the
  // protocol's record; the generators know nothing of templates.
  std::string optionsSha256{};
};

// The files a run wrote, protocol first.
struct ProtocolFiles {
  std::filesystem::path protocol;
  std::optional<std::filesystem::path> pdf;
};

}  // namespace korvald::protocol
