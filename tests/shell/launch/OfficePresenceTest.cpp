// The office check and its retry rule, without a screen: the test stands for
// the window's thread, running the posted calls when it chooses.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "shell/launch/OfficePresence.h"

namespace korvald::launch {
namespace {

using enum OfficeCheckState;

// The fixture plays the window's thread. OfficePresence gets ask() as its check and a poster that
// only queues calls. It also gets recorders for answers and states, and a busy flag that stands
// for a run under way.
class OfficePresenceTest : public ::testing::Test {
 protected:
  // Each check takes the next answer; a check waits until it is let go.
  bool ask() {
    // asked numbers the checks, so the nth check takes answers[n]. at() throws if a test supplied
    // too few answers.
    const int n = asked++;
    // Every check blocks until release.set_value(). A promise is set once, so once released, every
    // later check passes straight through.
    released.wait();
    if (answers.at(static_cast<std::size_t>(n)) < 0) throw std::runtime_error("office crashed");
    return answers.at(static_cast<std::size_t>(n)) > 0;
  }

  // Runs the calls posted so far, once the worker has posted them.
  void deliver(std::size_t expected) {
    // deliver waits up to 500 × 2 ms for the expected total of posted calls, then runs whatever is
    // queued even if fewer arrived.
    for (int i = 0; i < 500 && posted() < expected; ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    std::vector<std::function<void()>> calls;
    {
      const std::lock_guard lock(mutex);
      // The calls run after the lock is dropped, so a call that posts again does not block on this
      // mutex.
      calls.swap(queue);
      // delivered counts every call already run, so posted() gives the total ever posted.
      delivered += calls.size();
    }
    for (auto& call : calls) call();
  }

  std::size_t posted() {
    const std::lock_guard lock(mutex);
    return delivered + queue.size();
  }

  std::vector<int> answers;  // 1 answers, 0 does not, -1 throws
  std::atomic<int> asked{0};
  std::promise<void> release;
  // A shared_future lets each check wait on the same release, whichever thread it runs on.
  std::shared_future<void> released = release.get_future().share();
  std::mutex mutex;
  std::vector<std::function<void()>> queue;
  std::size_t delivered = 0;
  std::vector<bool> answered;
  std::vector<OfficeCheckState> states;
  bool busy = false;
  OfficePresence presence{[this] { return ask(); },
                          [this](std::function<void()> call) {
                            const std::lock_guard lock(mutex);
                            queue.push_back(std::move(call));
                          },
                          [this](bool a) { answered.push_back(a); },
                          [this](OfficeCheckState s) { states.push_back(s); },
                          [this] { return busy; }};
};

// The answer reaches the recorder only when the test delivers the posted call. The states go
// Asking, then Idle, and collect() gives nullopt once no check is under way.
TEST_F(OfficePresenceTest, AnAnswerArrivesOnTheWindowsThreadOnce) {
  answers = {1};
  presence.ask();
  EXPECT_EQ(presence.state(), Asking);
  EXPECT_TRUE(answered.empty());
  release.set_value();
  deliver(1);
  EXPECT_EQ(answered, std::vector<bool>{true});
  EXPECT_EQ(states, (std::vector<OfficeCheckState>{Asking, Idle}));
  EXPECT_EQ(presence.collect(), std::nullopt);
}

// A second ask during a check that finds no office leads to one more check. After an answering
// check, two asks lead to only one more check, since asked rises from 2 to 3.
TEST_F(OfficePresenceTest, AskedAgainWhileOutRepeatsOnlyWhenNoOfficeAnswered) {
  answers = {0, 1};
  presence.ask();
  presence.ask();  // joins the check under way
  release.set_value();
  deliver(1);
  EXPECT_EQ(presence.state(), Asking) << "no office: asked once more";
  deliver(2);
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(answered, (std::vector<bool>{false, true}));
  EXPECT_EQ(presence.state(), Idle);

  // The release is already set, so this check does not block.
  answers.push_back(1);
  presence.ask();
  presence.ask();
  deliver(3);
  EXPECT_EQ(asked, 3) << "an office that answered answers the second asking too";
}

// The -1 answer makes ask() throw, and that counts as a false answer with the Silent state. busy
// is set before the release, so no repeat check runs.
TEST_F(OfficePresenceTest, NoRepeatDuringARunAndAThrowingCheckIsNoAnswer) {
  answers = {-1};
  presence.ask();
  presence.ask();
  busy = true;
  release.set_value();
  deliver(1);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(answered, std::vector<bool>{false});
  EXPECT_EQ(presence.state(), Silent);
}

// collect() blocks until the other thread releases the check after 50 ms, then returns its answer.
// The call that check posted still arrives, but it does not apply the answer a second time.
TEST_F(OfficePresenceTest, ARunCollectsTheCheckUnderWayAndItsLateCallIsDropped) {
  answers = {1};
  presence.ask();
  std::thread letGo([this] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    release.set_value();
  });
  EXPECT_EQ(presence.collect(), true);
  letGo.join();
  deliver(1);
  EXPECT_EQ(answered, std::vector<bool>{true}) << "applied once, by the collecting caller";
  EXPECT_FALSE(presence.asking());
}

// A hint shows only while the button is disabled and the state is Asking or Silent.
TEST(OpenOfficeHint, TheTooltipGoesWithTheButton) {
  struct Case {
    bool enabled;
    OfficeCheckState state;
    const char* hint;
  };
  for (const Case& c : std::vector<Case>{
           {false, Asking, "Офис запускается…"},
           {false, Silent, "Офис не отвечает: отчёт Open Office недоступен."},
           {false, Idle, ""},
           {true, Asking, ""},  // asked again after a run: the button stays as it is
           {true, Silent, ""},
           {true, Idle, ""},
       })
    EXPECT_EQ(openOfficeHint(c.enabled, c.state), c.hint)
        << c.enabled << " " << static_cast<int>(c.state);
}

}  // namespace
}  // namespace korvald::launch
