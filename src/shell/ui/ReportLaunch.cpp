#include "shell/ui/ReportLaunch.h"

#include <QCoreApplication>
#include <filesystem>
#include <vector>

#include "shell/launch/BatchWork.h"
#include "shell/ui/BatchChooser.h"
#include "shell/ui/ErrorReport.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/UserMessages.h"
#include "shell/ui/WidgetPaint.h"

namespace korvald::ui {

using options::MainControl;

namespace {

// The row gauge is repainted at most this often while a run works.
constexpr qint64 kPaintIntervalMs = 40;

class BusyWindow {
 public:
  explicit BusyWindow(TForm1& window) : window_(window) { window_.setRunning(true); }
  ~BusyWindow() { window_.setRunning(false); }
  BusyWindow(const BusyWindow&) = delete;
  BusyWindow& operator=(const BusyWindow&) = delete;

 private:
  TForm1& window_;
};

}  // namespace

ReportLaunch::ReportLaunch(TForm1& window, protocol::GeneratorRegistry generators)
    : window_(window),
      generators_(std::move(generators)),
      frame_(
          window.model(), generators_, [&window] { return window.connectOffice(); },
          [&window](const std::string& message) { showMessage(&window, qtText(message)); }),
      chooser_(new TForm4(&window)) {
  gaugeWatch_ = window.model().observe([this](MainControl id) {
    if (id == MainControl::stageGauge || id == MainControl::stepGauge)
      paintGauges(id == MainControl::stageGauge);
  });
  window.setRuns({[this] { openOffice(); }, [this] { microsoftOffice(); },
                  [this](const QStringList& files) { batch(files); }});
}

ReportLaunch::~ReportLaunch() { window_.setRuns({}); }

void ReportLaunch::openOffice() {
  whileBusy([this] { frame_.openOfficeRun(); });
}

void ReportLaunch::microsoftOffice() {
  whileBusy([this] { frame_.microsoftOfficeRun(); });
}

void ReportLaunch::batch(const QStringList& files) {
  const std::string mode = chooser_->ask();
  if (mode.empty()) return;
  std::vector<std::filesystem::path> paths;
  for (const QString& file : files) paths.emplace_back(file.toStdString());
  whileBusy([&] { launch::runBatch(frame_, window_.model(), paths, mode); });
}

void ReportLaunch::whileBusy(const std::function<void()>& action) {
  const BusyWindow busy(window_);
  sincePaint_.start();
  runReported(&window_, action);
}

void ReportLaunch::paintGauges(bool newStage) {
  // A new stage always shows; rows show at a pace the eye can follow.
  if (!window_.running() || (!newStage && sincePaint_.elapsed() < kPaintIntervalMs)) return;
  sincePaint_.restart();
  // Paint and other window-system events only: no click or key reaches the
  // window before the run ends.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace korvald::ui
