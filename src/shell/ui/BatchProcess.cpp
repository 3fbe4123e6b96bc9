#include "shell/ui/BatchProcess.h"

#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <QEventLoop>
#include <QScopedValueRollback>
#include <stdexcept>

namespace korvald::ui {

namespace {

// How long a stopped batch may take to end its workers and their offices
// before it is killed (its own stop ends them within a few seconds).
constexpr int kStopWaitMs = 8000;
constexpr int kStartWaitMs = 5000;

}  // namespace

BatchProcess::BatchProcess(const QString& program, const QStringList& arguments) {
  const pid_t window = ::getpid();
  // A window that dies takes its batch with it: the batch stops as on any
  // stop signal, and its workers and offices end with it.
  process_.setChildProcessModifier([window] {
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (::getppid() != window) ::_exit(1);
  });
  process_.setProgram(program);
  process_.setArguments(arguments);
  process_.setStandardInputFile(QProcess::nullDevice());
  process_.start();
  // Only the exec is waited for, which takes no time worth painting.
  started_ = process_.waitForStarted(kStartWaitMs);
}

BatchProcess::~BatchProcess() { stop(); }

bool BatchProcess::waitEach(const std::function<void(const launch::BatchFileOutcome&)>& told) {
  QEventLoop loop;
  bool ended = false;
  QObject::connect(&process_, &QProcess::readyReadStandardOutput, &loop,
                   [this, &told] { readOutcomes(told); });
  QObject::connect(&process_, &QProcess::readyReadStandardError, &loop, [this] {
    // Only its last words matter: why it ended, when it ends early.
    const QByteArray text = process_.readAllStandardError().trimmed();
    if (!text.isEmpty()) lastError_ = QString::fromUtf8(text.split('\n').last());
  });
  QObject::connect(&process_, &QProcess::finished, &loop, [&] {
    ended = true;
    loop.quit();
  });
  if (started_ && process_.state() != QProcess::NotRunning)
    loop.exec();
  else
    ended = true;
  if (!ended) {
    stop();
    return false;
  }
  readOutcomes(told);
  return true;
}

void BatchProcess::readOutcomes(const std::function<void(const launch::BatchFileOutcome&)>& told) {
  // `told` paints the gauges, which may bring more output meanwhile: the
  // loop under way takes it, in order.
  if (damaged_ || reading_) return;
  const QScopedValueRollback<bool> reading(reading_, true);
  try {
    do {
      received_ += process_.readAllStandardOutput().toStdString();
      while (const auto outcome = launch::takeBatchOutcomeLine(received_)) told(*outcome);
    } while (process_.bytesAvailable() > 0);
  } catch (const std::runtime_error&) {
    // Nothing after a damaged line can be placed: the batch ends here.
    damaged_ = true;
    process_.terminate();
  }
}

QString BatchProcess::endedEarly() const {
  if (damaged_) return QStringLiteral("обработка пакета прервана (её вывод повреждён)");
  const QString said =
      lastError_.isEmpty() ? QStringLiteral("код %1").arg(process_.exitCode()) : lastError_;
  return QStringLiteral("обработка пакета прервана (%1)").arg(said);
}

void BatchProcess::stop() {
  if (process_.state() == QProcess::NotRunning) return;
  process_.terminate();
  if (!process_.waitForFinished(kStopWaitMs)) {
    process_.kill();
    process_.waitForFinished(-1);
  }
}

}  // namespace korvald::ui
