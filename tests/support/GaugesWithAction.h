// Gauges through which a test does something to the world (kills the office,
// removes the output folder) when a run reaches a stage.
#pragma once

#include <functional>
#include <utility>

#include "protocol/RunInputs.h"

namespace korvald::testing {

// Forwards to the run's gauges (or to none) and runs an action when a stage
// begins.
class GaugesWithAction : public protocol::ProgressGauges {
 public:
  GaugesWithAction(protocol::ProgressGauges& inner, protocol::RunStage stage,
                   std::function<void()> action)
      : inner_(&inner), stage_(stage), action_(std::move(action)) {}
  GaugesWithAction(protocol::RunStage stage, std::function<void()> action)
      : inner_(&none_), stage_(stage), action_(std::move(action)) {}
  GaugesWithAction(const GaugesWithAction&) = delete;
  GaugesWithAction& operator=(const GaugesWithAction&) = delete;

  void setStage(protocol::RunStage stage) override {
    inner_->setStage(stage);
    if (stage == stage_ && action_) action_();
  }
  void setRowMaximum(int maximum) override { inner_->setRowMaximum(maximum); }
  void setRow(int position) override { inner_->setRow(position); }

 private:
  protocol::NoGauges none_;
  protocol::ProgressGauges* inner_;
  protocol::RunStage stage_;
  std::function<void()> action_;
};

}  // namespace korvald::testing
