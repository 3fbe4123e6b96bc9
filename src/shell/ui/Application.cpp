#include "shell/ui/Application.h"

#include <QApplication>

#include "shell/options/ProgramFolders.h"
#include "shell/ui/ErrorReport.h"
#include "shell/ui/MainWindow.h"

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

}  // namespace

int runWindow(int argc, char** argv) {
  ReportingApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Korvald"));
  QApplication::setApplicationDisplayName(QStringLiteral("Korvald"));
  TForm1::Services services;
  services.folders = options::programFolders();
  TForm1 window(std::move(services));
  window.show();
  return QApplication::exec();
}

}  // namespace korvald::ui
