// The program itself, run as `korvald report` for a batch of the window: its
// worker processes write the protocols side by side, while the window reads
// each export's outcome as it comes, without waiting for the batch.
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <functional>
#include <string>

#include "shell/launch/WorkerBatch.h"

namespace korvald::ui {

class BatchProcess {
 public:
  // Starts `program ARGUMENTS`; it is ended by the system when this process
  // dies, however it dies.
  BatchProcess(const QString& program, const QStringList& arguments);
  // Stops a batch still running (its workers remove what they had begun)
  // and waits for it to end.
  ~BatchProcess();
  BatchProcess(const BatchProcess&) = delete;
  BatchProcess& operator=(const BatchProcess&) = delete;

  // Whether the program could be started at all.
  bool started() const { return started_; }

  // Runs the window's message loop until the batch ends, calling `told` for
  // each export's outcome in the order given. False when the loop was ended
  // first (the program is quitting): the batch is then stopped.
  bool waitEach(const std::function<void(const launch::BatchFileOutcome&)>& told);

  // Why the batch ended before every export was told, in Russian.
  QString endedEarly() const;

 private:
  void readOutcomes(const std::function<void(const launch::BatchFileOutcome&)>& told);
  void stop();

  QProcess process_;
  std::string received_;
  QString lastError_;
  bool damaged_ = false;
  bool started_ = false;
  bool reading_ = false;
};

}  // namespace korvald::ui
