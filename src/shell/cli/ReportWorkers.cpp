#include "shell/cli/ReportWorkers.h"

#include <poll.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "shell/cli/OutcomeWire.h"
#include "shell/cli/TerminalProgress.h"

namespace korvald::cli {

namespace {

// How often the command looks for a stop request while it waits for workers.
constexpr int kPollMilliseconds = 100;

// Sends all of `data`; false once the other side is gone (never a SIGPIPE).
bool sendAll(int socket, std::string_view data) {
  while (!data.empty()) {
    const ssize_t sent = ::send(socket, data.data(), data.size(), MSG_NOSIGNAL);
    if (sent < 0 && errno == EINTR) continue;
    if (sent <= 0) return false;
    data.remove_prefix(static_cast<std::size_t>(sent));
  }
  return true;
}

WorkerMessage saying(WorkerMessage::Kind kind) {
  WorkerMessage message;
  message.kind = kind;
  return message;
}

// A worker's progress goes nowhere: the command shows files done of all.
class NoProgress : public protocol::ProgressGauges {
 public:
  void setStage(protocol::RunStage) override {}
  void setRowMaximum(int) override {}
  void setRow(int) override {}
};

// The worker's side: says it is ready (after starting its office, when its
// runs need one), then runs each export index it is handed until the
// command shuts its side or a stop is asked for.
int serveExports(int socket, const ReportRequest& request, const ReportPlan& plan,
                 const ReportEnvironment& own) {
  const bool connected = plan.needsOffice && own.connectOffice && own.connectOffice();
  if (request.generator == protocol::kOpenOfficeGenerator && !connected) {
    sendAll(socket, encodeWorkerMessage(saying(WorkerMessage::Kind::NoOffice)));
    return 0;
  }
  ReportPlan ownPlan{own.generators.find(request.generator), plan.settings, plan.needsOffice};
  if (!ownPlan.generator ||
      !sendAll(socket, encodeWorkerMessage(saying(WorkerMessage::Kind::Ready))))
    return 1;
  NoProgress progress;
  std::string received;
  char chunk[256];
  for (;;) {
    const std::size_t newline = received.find('\n');
    if (newline == std::string::npos) {
      const ssize_t got = ::read(socket, chunk, sizeof chunk);
      if (got < 0 && errno == EINTR) {
        if (own.stopRequested && own.stopRequested()) return 0;
        continue;
      }
      if (got <= 0) return 0;
      received.append(chunk, static_cast<std::size_t>(got));
      continue;
    }
    const std::size_t index = std::stoul(received.substr(0, newline));
    received.erase(0, newline + 1);
    if (index >= request.exports.size() || (own.stopRequested && own.stopRequested())) return 0;
    WorkerMessage message = saying(WorkerMessage::Kind::Outcome);
    message.exportIndex = index;
    message.outcome = runExport(request.exports[index], request, ownPlan, own, progress);
    if (!sendAll(socket, encodeWorkerMessage(message))) return 1;
  }
}

[[noreturn]] void workerProcess(int socket, const ReportRequest& request, const ReportPlan& plan,
                                const ReportEnvironment& environment) {
  int status = 1;
  try {
    const auto work = [&](const ReportEnvironment& own) {
      return serveExports(socket, request, plan, own);
    };
    status = environment.ownOffice ? environment.ownOffice(work) : work(environment);
  } catch (const std::exception& error) {
    std::cerr << "korvald report: a worker ended: " << error.what() << '\n';
  }
  // Nothing of the command's own is run or flushed again here.
  ::_exit(status);
}

struct Worker {
  pid_t pid = -1;
  int socket = -1;  // the command's end
  std::string received;
  bool ready = false;
  bool handing = true;  // more exports may still be handed to it
  std::optional<std::size_t> busyWith;
};

// The workers of one request; whatever way the command leaves, none is left
// running and no socket open.
class WorkerPool {
 public:
  WorkerPool() = default;
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;
  ~WorkerPool() {
    for (Worker& worker : workers) {
      if (worker.socket >= 0) ::close(worker.socket);
      if (worker.pid > 0) {
        ::kill(worker.pid, SIGKILL);
        ::waitpid(worker.pid, nullptr, 0);
      }
    }
  }

  void start(const ReportRequest& request, const ReportPlan& plan,
             const ReportEnvironment& environment) {
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
      throw std::runtime_error("cannot start a worker: no socket");
    // Nothing buffered before the fork may be written twice.
    environment.out.flush();
    environment.err.flush();
    std::fflush(nullptr);
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid < 0) {
      ::close(ends[0]);
      ::close(ends[1]);
      throw std::runtime_error("cannot start a worker");
    }
    if (pid == 0) {
      // A command killed outright takes its workers with it, as `kill -9`
      // of a run in turn ends its export where it is; the hidden files they
      // leave are removed by the next run in the folder.
      ::prctl(PR_SET_PDEATHSIG, SIGKILL);
      if (::getppid() != parent) ::_exit(1);
      ::close(ends[0]);
      // Another worker's end held open here would keep it from seeing its end.
      for (const Worker& other : workers)
        if (other.socket >= 0) ::close(other.socket);
      workerProcess(ends[1], request, plan, environment);
    }
    ::close(ends[1]);
    Worker& started = workers.emplace_back();
    started.pid = pid;
    started.socket = ends[0];
  }

  // The worker's socket is at its end: it has ended.
  void reap(Worker& worker) {
    ::close(worker.socket);
    worker.socket = -1;
    ::waitpid(worker.pid, nullptr, 0);
    worker.pid = -1;
  }

  bool anyAlive() const {
    for (const Worker& worker : workers)
      if (worker.socket >= 0) return true;
    return false;
  }

  std::vector<Worker> workers;
};

void stopHanding(Worker& worker) {
  if (worker.handing && worker.socket >= 0) ::shutdown(worker.socket, SHUT_WR);
  worker.handing = false;
}

}  // namespace

WorkersEnd runInWorkers(const ReportRequest& request, const ReportPlan& plan,
                        const ReportEnvironment& environment,
                        const std::function<void(std::size_t, ExportOutcome&&)>& tell) {
  const std::size_t total = request.exports.size();
  const auto stopRequested = [&environment] {
    return environment.stopRequested && environment.stopRequested();
  };
  WorkerPool pool;
  std::size_t jobs = std::min(total, static_cast<std::size_t>(std::max(request.jobs, 1)));
  pool.start(request, plan, environment);
  bool anyReady = false;

  TerminalProgress progress(environment.err, environment.showProgress);
  std::vector<std::optional<ExportOutcome>> outcomes(total);
  std::size_t nextToHand = 0, nextToTell = 0, done = 0;
  bool stopping = false, noOffice = false;
  const auto tellInOrder = [&] {
    while (nextToTell < total && outcomes[nextToTell]) {
      progress.clear();
      tell(nextToTell, std::move(*outcomes[nextToTell]));
      outcomes[nextToTell].reset();
      ++nextToTell;
    }
    progress.filesDone(static_cast<int>(done), static_cast<int>(total));
  };
  const auto stopAll = [&] {
    stopping = true;
    for (Worker& worker : pool.workers) {
      stopHanding(worker);
      if (worker.pid > 0) ::kill(worker.pid, SIGTERM);
    }
  };
  progress.filesDone(0, static_cast<int>(total));

  while (pool.anyAlive()) {
    if (!stopping && stopRequested()) stopAll();
    // One office starts at a time: offices starting side by side on a busy
    // machine each take longer than an office may take to answer. So the
    // next worker starts once the last one is ready (it works meanwhile).
    const Worker& last = pool.workers.back();
    if (!stopping && pool.workers.size() < jobs && nextToHand < total &&
        (last.ready || last.socket < 0))
      pool.start(request, plan, environment);
    for (Worker& worker : pool.workers) {
      if (stopping || !worker.ready || worker.socket < 0 || !worker.handing || worker.busyWith)
        continue;
      if (nextToHand == total || !sendAll(worker.socket, std::to_string(nextToHand) + '\n')) {
        stopHanding(worker);
        continue;
      }
      worker.busyWith = nextToHand++;
    }

    std::vector<pollfd> watched;
    std::vector<Worker*> owners;
    for (Worker& worker : pool.workers)
      if (worker.socket >= 0) {
        watched.push_back({worker.socket, POLLIN, 0});
        owners.push_back(&worker);
      }
    if (::poll(watched.data(), watched.size(), kPollMilliseconds) <= 0) continue;
    for (std::size_t i = 0; i < watched.size(); ++i) {
      if (watched[i].revents == 0) continue;
      Worker& worker = *owners[i];
      char chunk[4096];
      const ssize_t got = ::read(worker.socket, chunk, sizeof chunk);
      if (got < 0 && errno == EINTR) continue;
      bool damaged = false;
      if (got > 0) worker.received.append(chunk, static_cast<std::size_t>(got));
      try {
        while (auto message = takeWorkerMessage(worker.received)) {
          if (message->kind == WorkerMessage::Kind::Ready) worker.ready = anyReady = true;
          // No office for the first worker: the request cannot run. A later
          // one's office that does not start leaves the work to the others.
          if (message->kind == WorkerMessage::Kind::NoOffice) {
            jobs = pool.workers.size();
            if (!anyReady && !noOffice) {
              noOffice = true;
              stopAll();
            }
          }
          if (message->kind == WorkerMessage::Kind::Outcome &&
              message->exportIndex == worker.busyWith) {
            outcomes[message->exportIndex] = std::move(message->outcome);
            worker.busyWith.reset();
            ++done;
            tellInOrder();
          }
        }
      } catch (const std::exception&) {
        damaged = true;  // a worker that says nonsense is ended as a crashed one
      }
      if (got <= 0 || damaged) {
        if (worker.busyWith) {
          ExportOutcome lost;
          lost.row.exportArgument = request.exports[*worker.busyWith];
          lost.error = lost.row.error = stopping
                                            ? "stopped before its protocol was complete"
                                            : "its worker ended before the protocol was complete";
          outcomes[*worker.busyWith] = std::move(lost);
          worker.busyWith.reset();
          ++done;
          tellInOrder();
        }
        if (damaged) ::kill(worker.pid, SIGKILL);
        pool.reap(worker);
      }
    }
  }
  // Exports no worker was left to take, when every worker ended early.
  if (!stopping)
    for (std::size_t k = nextToHand; k < total; ++k) {
      ExportOutcome lost;
      lost.row.exportArgument = request.exports[k];
      lost.error = lost.row.error = "no worker was left to write its protocol";
      outcomes[k] = std::move(lost);
    }
  tellInOrder();
  progress.clear();
  return noOffice ? WorkersEnd::NoOffice : WorkersEnd::Done;
}

}  // namespace korvald::cli
