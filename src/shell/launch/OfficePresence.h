// Whether the office answers, asked on a worker thread so that the window
// never waits for an office that takes seconds to start, and the tooltip of
// the "Open Office" button that goes with it. Free of any UI toolkit: the
// window gives the way back to its own thread.
#pragma once

#include <functional>
#include <future>
#include <optional>
#include <string>

namespace korvald::launch {

// What the presence check is doing.
enum class OfficeCheckState {
  Idle,    // no check out; the last one found an office, or none was made
  Asking,  // a check is out
  Silent,  // the last check found no office
};

// The tooltip of "Open Office": while it is grey, why; once enabled, none.
std::string openOfficeHint(bool enabled, OfficeCheckState state);

class OfficePresence {
 public:
  // Asks the office (on the worker thread); an exception counts as no answer.
  using Ask = std::function<bool()>;
  // Runs a call on the window's thread later; the call may be dropped when
  // the window is gone by then.
  using Post = std::function<void(std::function<void()>)>;
  // The answer of a check, on the window's thread; also when the state changed.
  using Answered = std::function<void(bool answered)>;
  using StateChanged = std::function<void(OfficeCheckState)>;
  // True while the window is busy with a run: a check that found no office
  // is not repeated then (the run asks the office itself when it ends).
  using Busy = std::function<bool()>;

  OfficePresence(Ask ask, Post post, Answered answered, StateChanged changed, Busy busy = {});
  // Waits for a check under way: the worker may still be talking to the office.
  ~OfficePresence();
  OfficePresence(const OfficePresence&) = delete;
  OfficePresence& operator=(const OfficePresence&) = delete;

  // Starts a check. While one is out, that one answers this request too,
  // unless it finds no office: then one more check follows.
  void ask();
  // Waits for a check under way and applies its answer, so that the caller
  // may use the office on this thread; nothing when none is out.
  std::optional<bool> collect();

  OfficeCheckState state() const { return state_; }
  bool asking() const { return answer_.valid(); }

 private:
  void start();
  void arrived(unsigned number, bool answered);
  void apply(bool answered);
  void setState(OfficeCheckState state);

  Ask ask_;
  Post post_;
  Answered answered_;
  StateChanged changed_;
  Busy busy_;
  std::future<bool> answer_;
  // Asked again while a check was out.
  bool askedAgain_ = false;
  // Numbers each check, so that the answer of one a caller collected
  // already is not applied a second time when its posted call arrives.
  unsigned number_ = 0;
  OfficeCheckState state_ = OfficeCheckState::Idle;
};

}  // namespace korvald::launch
