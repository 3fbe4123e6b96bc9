#include "shell/cli/ReportWorkers.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <optional>
#include <string>
#include <vector>

#include "shell/cli/OutcomeWire.h"
#include "shell/cli/TerminalProgress.h"
#include "shell/cli/WorkerPool.h"

namespace korvald::cli {

namespace {

// How often the command looks for a stop request while it waits for workers.
constexpr int kPollMilliseconds = 100;

// Hands the exports out and gathers their outcomes, telling them in the
// request's order.
class Dispatch {
 public:
  Dispatch(const ReportRequest& request, const ReportPlan& plan,
           const ReportEnvironment& environment,
           const std::function<void(std::size_t, ExportOutcome&&)>& tell)
      : request_(request),
        plan_(plan),
        environment_(environment),
        tell_(tell),
        total_(request.exports.size()),
        jobs_(std::min(total_, static_cast<std::size_t>(std::max(request.jobs, 1)))),
        outcomes_(total_),
        progress_(environment.err, environment.showProgress) {}

  WorkersEnd run() {
    progress_.filesDone(0, static_cast<int>(total_));
    pool_.start(request_, plan_, environment_);
    while (pool_.anyAlive()) {
      if (!stopping_ && environment_.stopRequested && environment_.stopRequested()) stopAll();
      startNextWorker();
      handOut();
      listen();
    }
    // Exports no worker was left to take, when every worker ended early.
    if (!stopping_)
      for (std::size_t k = nextToHand_; k < total_; ++k)
        settle(k, "no worker was left to write its protocol");
    progress_.clear();
    return noOffice_ ? WorkersEnd::NoOffice : WorkersEnd::Done;
  }

 private:
  // One office starts at a time: offices starting side by side on a busy
  // machine each take longer than an office may take to answer. So the next
  // worker starts once the last one is ready (which works meanwhile).
  void startNextWorker() {
    const Worker& last = pool_.workers.back();
    if (!stopping_ && pool_.workers.size() < jobs_ && nextToHand_ < total_ &&
        (last.ready || last.socket < 0))
      pool_.start(request_, plan_, environment_);
  }

  void handOut() {
    for (Worker& worker : pool_.workers) {
      if (stopping_ || !worker.ready || worker.socket < 0 || !worker.handing || worker.busyWith)
        continue;
      if (nextToHand_ == total_ || !sendAll(worker.socket, std::to_string(nextToHand_) + '\n')) {
        stopHanding(worker);
        continue;
      }
      worker.busyWith = nextToHand_++;
    }
  }

  // Waits a moment for what the workers say, and takes it in.
  void listen() {
    std::vector<pollfd> watched;
    std::vector<Worker*> owners;
    for (Worker& worker : pool_.workers)
      if (worker.socket >= 0) {
        watched.push_back({worker.socket, POLLIN, 0});
        owners.push_back(&worker);
      }
    if (::poll(watched.data(), watched.size(), kPollMilliseconds) <= 0) return;
    for (std::size_t i = 0; i < watched.size(); ++i)
      if (watched[i].revents != 0) receiveFrom(*owners[i]);
  }

  void receiveFrom(Worker& worker) {
    char chunk[4096];
    const ssize_t got = ::read(worker.socket, chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) return;
    if (got > 0) worker.received.append(chunk, static_cast<std::size_t>(got));
    bool damaged = false;
    try {
      while (auto message = takeWorkerMessage(worker.received)) take(worker, *message);
    } catch (const std::exception&) {
      damaged = true;  // a worker that says nonsense is ended as a crashed one
    }
    if (got > 0 && !damaged) return;
    if (worker.busyWith)
      settle(*worker.busyWith, stopping_ ? "stopped before its protocol was complete"
                                         : "its worker ended before the protocol was complete");
    worker.busyWith.reset();
    if (damaged) ::kill(worker.pid, SIGKILL);
    pool_.reap(worker);
  }

  void take(Worker& worker, WorkerMessage& message) {
    switch (message.kind) {
      case WorkerMessage::Kind::Ready:
        worker.ready = anyReady_ = true;
        break;
      case WorkerMessage::Kind::NoOffice:
        // No office for the first worker: the request cannot run. A later
        // one's office that does not start leaves the work to the others.
        jobs_ = pool_.workers.size();
        if (!anyReady_ && !noOffice_) {
          noOffice_ = true;
          stopAll();
        }
        break;
      case WorkerMessage::Kind::Outcome:
        if (message.exportIndex != worker.busyWith) break;
        worker.busyWith.reset();
        settle(message.exportIndex, std::move(message.outcome));
        break;
    }
  }

  void settle(std::size_t k, const char* failure) {
    ExportOutcome lost;
    lost.row.exportArgument = request_.exports[k];
    lost.error = lost.row.error = failure;
    settle(k, std::move(lost));
  }

  void settle(std::size_t k, ExportOutcome&& outcome) {
    outcomes_[k] = std::move(outcome);
    ++done_;
    while (nextToTell_ < total_ && outcomes_[nextToTell_]) {
      progress_.clear();
      tell_(nextToTell_, std::move(*outcomes_[nextToTell_]));
      outcomes_[nextToTell_].reset();
      ++nextToTell_;
    }
    progress_.filesDone(static_cast<int>(done_), static_cast<int>(total_));
  }

  void stopAll() {
    stopping_ = true;
    for (Worker& worker : pool_.workers) {
      stopHanding(worker);
      if (worker.pid > 0) ::kill(worker.pid, SIGTERM);
    }
  }

  const ReportRequest& request_;
  const ReportPlan& plan_;
  const ReportEnvironment& environment_;
  const std::function<void(std::size_t, ExportOutcome&&)>& tell_;
  const std::size_t total_;
  std::size_t jobs_;
  std::vector<std::optional<ExportOutcome>> outcomes_;
  TerminalProgress progress_;
  WorkerPool pool_;
  std::size_t nextToHand_ = 0, nextToTell_ = 0, done_ = 0;
  bool stopping_ = false, noOffice_ = false, anyReady_ = false;
};

}  // namespace

WorkersEnd runInWorkers(const ReportRequest& request, const ReportPlan& plan,
                        const ReportEnvironment& environment,
                        const std::function<void(std::size_t, ExportOutcome&&)>& tell) {
  return Dispatch(request, plan, environment, tell).run();
}

}  // namespace korvald::cli
