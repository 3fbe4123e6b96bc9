#include "shell/launch/WindowRunEffects.h"

namespace korvald::launch {

using options::MainControl;

namespace {
constexpr int kStages = protocol::kRunStageCount;
}

void WindowGauges::setStage(protocol::RunStage stage) {
  window_.setProgress(MainControl::stageGauge, protocol::stageNumber(stage), kStages);
  // Both gauges are full only once the files are written.
  if (stage == protocol::RunStage::Written) {
    window_.setProgress(MainControl::stepGauge, 1, 1);
    return;
  }
  window_.setProgress(MainControl::stepGauge, 0, window_.control(MainControl::stepGauge).maximum);
}

void WindowGauges::setRowMaximum(int maximum) {
  window_.setProgress(MainControl::stepGauge, window_.control(MainControl::stepGauge).position,
                      maximum);
}

void WindowGauges::setRow(int position) {
  window_.setProgress(MainControl::stepGauge, position,
                      window_.control(MainControl::stepGauge).maximum);
}

void WindowRunEffects::lockForRun() {
  // The gauges take the buttons' place at once, at their first stage, before
  // anything (an office that starts) keeps the run from painting them.
  window_.setProgress(MainControl::stageGauge, 1, kStages);
  window_.setProgress(MainControl::stepGauge, 0, 0);
  for (MainControl id : {MainControl::microsoftOffice, MainControl::exit, MainControl::openOffice})
    window_.setVisible(id, false);
  window_.setVisible(MainControl::stepGauge, true);
  window_.setVisible(MainControl::stageGauge, true);
}

void WindowRunEffects::unlockAfterRun() {
  for (MainControl id : {MainControl::microsoftOffice, MainControl::exit, MainControl::openOffice})
    window_.setVisible(id, true);
  window_.setVisible(MainControl::stageGauge, false);
  window_.setVisible(MainControl::stepGauge, false);
}

void WindowRunEffects::checkOffice() { window_.checkOffice(); }

}  // namespace korvald::launch
