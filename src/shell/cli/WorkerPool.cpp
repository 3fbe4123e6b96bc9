#include "shell/cli/WorkerPool.h"

#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <stdexcept>

#include "shell/cli/OutcomeWire.h"

namespace korvald::cli {

namespace {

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

}  // namespace

bool sendAll(int socket, std::string_view data) {
  while (!data.empty()) {
    const ssize_t sent = ::send(socket, data.data(), data.size(), MSG_NOSIGNAL);
    if (sent < 0 && errno == EINTR) continue;
    if (sent <= 0) return false;
    data.remove_prefix(static_cast<std::size_t>(sent));
  }
  return true;
}

void stopHanding(Worker& worker) {
  if (worker.handing && worker.socket >= 0) ::shutdown(worker.socket, SHUT_WR);
  worker.handing = false;
}

WorkerPool::~WorkerPool() {
  for (Worker& worker : workers) {
    if (worker.socket >= 0) ::close(worker.socket);
    if (worker.pid > 0) {
      ::kill(worker.pid, SIGKILL);
      ::waitpid(worker.pid, nullptr, 0);
    }
  }
}

void WorkerPool::start(const ReportRequest& request, const ReportPlan& plan,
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

void WorkerPool::reap(Worker& worker) {
  ::close(worker.socket);
  worker.socket = -1;
  ::waitpid(worker.pid, nullptr, 0);
  worker.pid = -1;
}

bool WorkerPool::anyAlive() const {
  for (const Worker& worker : workers)
    if (worker.socket >= 0) return true;
  return false;
}

}  // namespace korvald::cli
