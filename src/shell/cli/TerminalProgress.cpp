/*
 * Writes a run's progress as one line on the error stream, returning with CR and erasing the
 * line's rest so each write replaces the last. lineOpen_ records whether an unfinished line is
 * showing, so endFile and clear act only then.
 */
#include "shell/cli/TerminalProgress.h"

#include <ostream>

namespace korvald::cli {

namespace {
// A terminal line is rewritten at most this often while rows advance.
constexpr std::chrono::milliseconds kRowInterval{100};
}  // namespace

void TerminalProgress::startFile(int k, int n, const std::string& name) {
  file_ = k;
  files_ = n;
  name_ = name;
  stage_ = row_ = rows_ = 0;
  show(true);
}

void TerminalProgress::endFile() {
  if (!enabled_ || !lineOpen_) return;
  err_ << '\n' << std::flush;
  lineOpen_ = false;
}

void TerminalProgress::filesDone(int done, int total) {
  if (!enabled_) return;
  err_ << '\r' << "[" << done << "/" << total << "] files done"
       << "\x1b[K" << std::flush;
  lineOpen_ = true;
}

void TerminalProgress::clear() {
  if (!enabled_ || !lineOpen_) return;
  err_ << "\r\x1b[K" << std::flush;
  lineOpen_ = false;
}

void TerminalProgress::setStage(protocol::RunStage stage) {
  stage_ = protocol::stageNumber(stage);
  row_ = 0;
  show(true);
}

void TerminalProgress::setRowMaximum(int maximum) {
  rows_ = maximum;
  show(false);
}

void TerminalProgress::setRow(int position) {
  row_ = position;
  show(false);
}

void TerminalProgress::show(bool force) {
  if (!enabled_) return;
  const auto now = std::chrono::steady_clock::now();
  // File and stage changes always redraw; row changes only 100 ms after the last draw. shown_
  // starts at the clock's epoch, so the first row update draws.
  if (!force && now - shown_ < kRowInterval) return;
  shown_ = now;
  // "\x1b[K" clears what a longer earlier text left on the line.
  err_ << '\r' << "[" << file_ << "/" << files_ << "] " << name_ << ": stage " << stage_ << "/"
       << protocol::kRunStageCount;
  // rows_ is 0 until a maximum is set, and startFile resets it, so the row part is left out until
  // then.
  if (rows_ > 0) err_ << ", rows " << row_ << "/" << rows_;
  err_ << "\x1b[K" << std::flush;
  lineOpen_ = true;
}

}  // namespace korvald::cli
