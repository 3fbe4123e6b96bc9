// Time from creating the main window to its first exposure, offscreen, with a
// template in slot 0 that reloads an export. No office is asked: start-up must
// not wait for one. The floor is an empty main window shown the same way.
#include <unistd.h>

#include <QApplication>
#include <QMainWindow>
#include <QTest>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>

#include "options/SettingsTemplate.h"
#include "shell/ui/MainWindow.h"
#include "support/BestTime.h"
#include "uOpenOffice/TOOCalc.h"

namespace {

// Wall time: showing a window waits on the display server.
double bestMilliseconds(int runs, const std::function<void()>& show) {
  return 1e3 * korvald::bench::bestSeconds(runs, show, korvald::bench::Timed::Wall);
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  namespace fs = std::filesystem;
  const fs::path folder =
      fs::temp_directory_path() / ("korvald-ui-bench-" + std::to_string(::getpid()));
  fs::create_directories(folder);

  korvald::ui::TForm1::Services services;
  services.folders = {folder, folder};
  services.makeDocument = [] { return std::make_unique<uoo::TOOCalc>(); };
  services.connect = [](uoo::TOOCalc&) { return false; };
  {
    korvald::options::MainWindowModel model;
    model.PuskFile(fs::path(KORVALD_TEST_DATA) / "ui-export.txt");
    korvald::options::saveTemplate(model, folder / "Korvald_0.ini");
  }

  const double floor = bestMilliseconds(10, [] {
    QMainWindow window;
    window.show();
    (void)QTest::qWaitForWindowExposed(&window);
  });
  const double window = bestMilliseconds(10, [&] {
    korvald::ui::TForm1 form(services);
    form.show();
    (void)QTest::qWaitForWindowExposed(&form);
  });
  std::printf("empty window %.2f ms, main window with slot 0 %.2f ms, ratio %.1f\n", floor, window,
              window / floor);
  fs::remove_all(folder);
  return 0;
}
