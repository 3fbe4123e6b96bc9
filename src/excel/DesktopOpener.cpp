#include "excel/DesktopOpener.h"

#include "excel/ChildProcess.h"
#include "excel/ExcelError.h"

namespace korvald::excel {

void openWithDesktopApplication(const std::filesystem::path& file) {
  // xdg-open hands the file to the desktop's viewer and returns at once.
  ChildProcessRun run;
  run.arguments = {"/usr/bin/xdg-open", file.string()};
  run.timeout = std::chrono::seconds(30);
  if (runChildProcess(run) != 0) {
    throw AutomationError("The desktop could not open " + file.string());
  }
}

}  // namespace korvald::excel
