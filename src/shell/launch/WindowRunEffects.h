// The gauges and window effects of a run, shown by the main window's model.
#pragma once

#include "options/MainWindowModel.h"
#include "protocol/RunInputs.h"

namespace korvald::launch {

// The stage gauge and the row gauge of the window.
class WindowGauges : public protocol::ProgressGauges {
 public:
  explicit WindowGauges(options::MainWindowModel& window) : window_(window) {}
  void setStage(protocol::RunStage stage) override;
  void setRowMaximum(int maximum) override;
  void setRow(int position) override;

 private:
  options::MainWindowModel& window_;
};

// What a run does to the window besides its gauges: locking and restoring
// its buttons, and the office check afterwards.
class WindowRunEffects {
 public:
  explicit WindowRunEffects(options::MainWindowModel& window) : window_(window) {}
  // Hides "Microsoft Office", "Выход" and "Open Office"; shows the gauges.
  void lockForRun();
  // Shows the three buttons again and hides the gauges.
  void unlockAfterRun();
  // Asks the office whether it answers and enables "Open Office" if it does.
  void checkOffice();

 private:
  options::MainWindowModel& window_;
};

}  // namespace korvald::launch
