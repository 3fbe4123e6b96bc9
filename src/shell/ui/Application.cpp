#include "shell/ui/Application.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QApplication>
#include <QSocketNotifier>
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <memory>
#include <utility>

#include "options/ProgramFolders.h"
#include "shell/launch/StandardGenerators.h"
#include "shell/launch/WorkerBatch.h"
#include "shell/ui/ErrorReport.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/QtRussian.h"
#include "shell/ui/ReportLaunch.h"

namespace korvald::ui {

namespace {

// The last line of the general error report: an error that escapes a handler
// is shown and the window goes on.
class ReportingApplication : public QApplication {
 public:
  using QApplication::QApplication;

  bool notify(QObject* receiver, QEvent* event) override {
    try {
      return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
      reportError(activeWindow(), error);
    } catch (...) {
      reportError(activeWindow(), QStringLiteral("Unknown error"));
    }
    return false;
  }
};

// A termination signal ends the message loop, so the window, its document
// object and an office it started are let go in order. It ends it even while
// a run holds the window, whose close box does nothing then: a batch on
// workers stops at once (its workers remove what they had begun), a run in
// the window ends first.
int gSignalPipe[2] = {-1, -1};

void onTerminationSignal(int) {
  const char byte = 1;
  [[maybe_unused]] const auto written = ::write(gSignalPipe[1], &byte, 1);
}

class TerminationSignals {
 public:
  TerminationSignals() {
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, gSignalPipe) != 0) return;
    notifier_ = std::make_unique<QSocketNotifier>(gSignalPipe[0], QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated,
                     [] { QCoreApplication::exit(0); });
    struct sigaction action {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(signal, &action, nullptr);
  }
  TerminationSignals(const TerminationSignals&) = delete;
  TerminationSignals& operator=(const TerminationSignals&) = delete;
  ~TerminationSignals() {
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) std::signal(signal, SIG_DFL);
    notifier_.reset();
    for (int& end : gSignalPipe)
      if (end >= 0) ::close(std::exchange(end, -1));
  }

 private:
  std::unique_ptr<QSocketNotifier> notifier_;
};

// Qt ends the program with exit() from inside the message loop when its
// connection to the display breaks. The window, its document object and the
// threads of the office bridge are all still alive then, and the static
// objects that exit() destroys under them corrupt the heap. Such an end is
// made immediate instead; the office watch ends an office this program
// started, as it does for any other abrupt end.
std::atomic<bool> gInsideMessageLoop{false};

void endAtOnceFromInsideTheLoop() {
  if (gInsideMessageLoop.load()) std::_Exit(1);
}

// Registered last, so that it runs before the static objects registered
// before it are destroyed; returning from the loop normally clears it.
class AbruptEndGuard {
 public:
  AbruptEndGuard() {
    static const bool registered = std::atexit(endAtOnceFromInsideTheLoop) == 0;
    (void)registered;
    gInsideMessageLoop = true;
  }
  ~AbruptEndGuard() { gInsideMessageLoop = false; }
  AbruptEndGuard(const AbruptEndGuard&) = delete;
  AbruptEndGuard& operator=(const AbruptEndGuard&) = delete;
};

}  // namespace

int runWindow(int argc, char** argv) {
  ReportingApplication application(argc, argv);
  const TerminationSignals termination;
  // The window speaks Russian, so Qt's own dialogs do too.
  installRussianQtTexts(application);
  QApplication::setApplicationName(QStringLiteral("Korvald"));
  TForm1::Services services;
  services.folders = options::programFolders();
  // What Qt leaves of the arguments are the exports to open.
  services.exportsAtStart = QApplication::arguments().mid(1);
  TForm1 window(std::move(services));
  protocol::GeneratorRegistry generators;
  launch::addStandardGenerators(generators, [&window] { return window.OC(); });
  // A batch runs as `korvald report` does, on a worker per core: the program
  // runs itself, as a new process (this one has threads, which a fork would
  // not carry over).
  const ReportLaunch launch(window, std::move(generators), "xdg-open",
                            BatchWorkers{"/proc/self/exe", launch::defaultJobs()});
  window.show();
  const AbruptEndGuard abruptEnd;
  return QApplication::exec();
}

}  // namespace korvald::ui
