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

// Locking and restoring the window's buttons, the directory box and the
// office check.
class WindowRunEffects : public protocol::WindowEffects {
 public:
  explicit WindowRunEffects(options::MainWindowModel& window) : window_(window) {}
  void lockForRun() override;
  void unlockAfterRun() override;
  void setOutputDirectory(const std::string& directory) override;
  void checkOffice() override;

 private:
  options::MainWindowModel& window_;
};

}  // namespace korvald::launch
