/*
 * Runs the office check on a worker thread through std::async and hands the answer back to the
 * window's thread via post, with at most one check out at a time. A posted arrival and a direct
 * collect both try to take the same future. The check number and the future's validity let
 * whichever comes first apply the answer, and the other does nothing.
 */
#include "shell/launch/OfficePresence.h"

#include <exception>
#include <utility>

namespace korvald::launch {

std::string openOfficeHint(bool enabled, OfficeCheckState state) {
  if (enabled) return "";
  switch (state) {
    case OfficeCheckState::Asking:
      return "Офис запускается…";
    case OfficeCheckState::Silent:
      return "Офис не отвечает: отчёт Open Office недоступен.";
    case OfficeCheckState::Idle:
      break;
  }
  return "";
}

OfficePresence::OfficePresence(Ask ask, Post post, Answered answered, StateChanged changed,
                               Busy busy)
    : ask_(std::move(ask)),
      post_(std::move(post)),
      answered_(std::move(answered)),
      changed_(std::move(changed)),
      busy_(std::move(busy)) {}

OfficePresence::~OfficePresence() {
  // Blocks until a running check returns, because the worker's lambda captures this.
  if (answer_.valid()) answer_.wait();
}

void OfficePresence::ask() {
  if (answer_.valid()) {
    askedAgain_ = true;
    return;
  }
  start();
}

void OfficePresence::start() {
  askedAgain_ = false;
  const unsigned number = ++number_;
  setState(OfficeCheckState::Asking);
  // ask and post are copied into the lambda, so the worker never reads the members; number ties
  // the posted call to this particular check.
  answer_ = std::async(std::launch::async, [this, number, ask = ask_, post = post_] {
    bool answered = false;
    try {
      answered = ask();
    } catch (const std::exception&) {
      // No answer.
    }
    // The answer travels with the call: the future is not ready yet when the
    // window's thread may already run it.
    post([this, number, answered] { arrived(number, answered); });
    return answered;
  });
}

void OfficePresence::arrived(unsigned number, bool answered) {
  // A caller may have collected this answer already, and started another check.
  if (number != number_ || !answer_.valid()) return;
  answer_.get();
  apply(answered);
  // A check that found no office and was asked for again retries at once, unless the window
  // reports it is busy.
  if (!answered && askedAgain_ && !(busy_ && busy_())) start();
}

std::optional<bool> OfficePresence::collect() {
  if (!answer_.valid()) return std::nullopt;
  const bool answered = answer_.get();
  apply(answered);
  return answered;
}

void OfficePresence::apply(bool answered) {
  setState(answered ? OfficeCheckState::Idle : OfficeCheckState::Silent);
  if (answered_) answered_(answered);
}

void OfficePresence::setState(OfficeCheckState state) {
  if (state_ == state) return;
  state_ = state;
  if (changed_) changed_(state);
}

}  // namespace korvald::launch
