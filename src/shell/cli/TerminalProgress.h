// The progress of a headless run as one line on a terminal, rewritten in place.
#pragma once

#include <chrono>
#include <iosfwd>
#include <string>

#include "protocol/RunInputs.h"

namespace korvald::cli {

class TerminalProgress : public protocol::ProgressGauges {
 public:
  // `enabled` false: nothing is written.
  TerminalProgress(std::ostream& err, bool enabled) : err_(err), enabled_(enabled) {}

  // A new file, k of n, starts.
  void startFile(int k, int n, const std::string& name);
  // Ends the file's line.
  void endFile();

  // Files run side by side: one line of the files done of all, rewritten in
  // place, whichever worker finished one.
  void filesDone(int done, int total);
  // Takes the line off the terminal, so that a message can take its place.
  void clear();

  void setStage(protocol::RunStage stage) override;
  void setRowMaximum(int maximum) override;
  void setRow(int position) override;

 private:
  void show(bool force);

  std::ostream& err_;
  bool enabled_;
  int file_ = 0;
  int files_ = 0;
  std::string name_;
  int stage_ = 0;
  int row_ = 0;
  int rows_ = 0;
  bool lineOpen_ = false;
  std::chrono::steady_clock::time_point shown_{};
};

}  // namespace korvald::cli
