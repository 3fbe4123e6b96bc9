// The worker processes of `korvald report --jobs N`: each a fork of the
// command made before any office is started, serving the export indexes it
// is handed over a socket with generators and an office of its own.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/cli/ExportRun.h"
#include "shell/cli/ReportCommand.h"

namespace korvald::cli {

// The command's side of one worker.
struct Worker {
  pid_t pid = -1;
  int socket = -1;  // the command's end
  std::string received;
  bool ready = false;
  bool handing = true;  // more exports may still be handed to it
  std::optional<std::size_t> busyWith;
};

// Sends all of `data`; false once the other side is gone (never a SIGPIPE).
bool sendAll(int socket, std::string_view data);

// Hands the worker no further export: it ends once its export is done.
void stopHanding(Worker& worker);

// The workers of one request; whatever way the command leaves, none is left
// running and no socket open.
class WorkerPool {
 public:
  WorkerPool() = default;
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;
  ~WorkerPool();

  // Forks one more worker. Throws std::runtime_error when none can start.
  void start(const ReportRequest& request, const ReportPlan& plan,
             const ReportEnvironment& environment);
  // The worker's socket is at its end: it has ended.
  void reap(Worker& worker);
  bool anyAlive() const;

  std::vector<Worker> workers;
};

}  // namespace korvald::cli
