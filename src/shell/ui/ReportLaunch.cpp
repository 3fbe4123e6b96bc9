#include "shell/ui/ReportLaunch.h"

#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>
#include <QThread>
#include <filesystem>
#include <string_view>
#include <vector>

#include "export/ExportReader.h"
#include "options/SettingsTemplate.h"
#include "protocol/DesktopOpen.h"
#include "shell/launch/BatchWork.h"
#include "shell/launch/RunTally.h"
#include "shell/launch/WindowRunEffects.h"
#include "shell/launch/WorkerBatch.h"
#include "shell/ui/BatchChooser.h"
#include "shell/ui/BatchProcess.h"
#include "shell/ui/ErrorReport.h"
#include "shell/ui/InputDuringRun.h"
#include "shell/ui/MainWindow.h"
#include "shell/ui/UserMessages.h"
#include "shell/ui/WidgetPaint.h"

namespace korvald::ui {

using options::MainControl;

namespace {

// The row gauge is repainted at most this often while a run works.
constexpr qint64 kPaintIntervalMs = 40;
// How long both gauges stand full before the buttons return.
constexpr qint64 kFullGaugesMs = 300;

// The buttons give way to the gauges while a batch runs in workers, and come
// back however it ends.
class LockedForBatch {
 public:
  explicit LockedForBatch(options::MainWindowModel& window) : effects_(window) {
    effects_.lockForRun();
  }
  ~LockedForBatch() {
    effects_.unlockAfterRun();
    effects_.checkOffice();
  }
  LockedForBatch(const LockedForBatch&) = delete;
  LockedForBatch& operator=(const LockedForBatch&) = delete;

 private:
  launch::WindowRunEffects effects_;
};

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

ReportLaunch::ReportLaunch(TForm1& window, protocol::GeneratorRegistry generators,
                           std::string opener, std::optional<BatchWorkers> workers)
    : window_(window),
      generators_(std::move(generators)),
      frame_(
          window.model(), generators_, [&window] { return window.connectOffice(); },
          [&window](const std::string& message) { showMessage(&window, qtText(message)); }),
      chooser_(new TForm4(&window)),
      opener_(std::move(opener)),
      workers_(std::move(workers)) {
  gaugeWatch_ = window.model().observe([this](MainControl id) {
    if (id == MainControl::stageGauge || id == MainControl::stepGauge)
      paintGauges(id == MainControl::stageGauge);
  });
  window.setRuns({[this] { openOffice(); }, [this] { microsoftOffice(); },
                  [this](const QStringList& files) { batch(files); }});
  frame_.setOpener([this](const std::filesystem::path& file) { openFinished(file); });
  frame_.setFinishedPause([this] { showFullGauges(); });
}

ReportLaunch::~ReportLaunch() {
  *alive_ = false;
  window_.setRuns({});
}

void ReportLaunch::openOffice() {
  single([this] { return frame_.openOfficeRun(); });
}

void ReportLaunch::microsoftOffice() {
  single([this] { return frame_.microsoftOfficeRun(); });
}

void ReportLaunch::single(const std::function<launch::RunOutcome()>& start) {
  launch::RunTally record;
  const std::string source = window_.model().loadedExport().sourcePath;
  bool said = true;
  whileBusy([&] {
    try {
      switch (start()) {
        case launch::RunOutcome::Written:
          record.written.push_back(*frame_.lastFiles());
          break;
        case launch::RunOutcome::NotConnected:
          record.failed.push_back({source, "Error! Not connected!"});
          break;
        case launch::RunOutcome::Refused:
          // The checks have said what is wrong; a refusal of the frame is
          // also noted on the line.
          said = !frame_.lastRefusal().empty();
          if (said) record.failed.push_back({source, frame_.lastRefusal()});
          break;
      }
    } catch (const std::exception& error) {
      record.failed.push_back({source, error.what()});
      throw;
    }
  });
  if (said) window_.setRunWord(qtText(launch::runTallyText(record)));
}

void ReportLaunch::openFinished(const std::filesystem::path& file) {
  const QString failed =
      QStringLiteral("Не удалось открыть файл «%1»: ").arg(qtText(file.string()));
  QPointer<TForm1> window(&window_);
  auto tell = [window](const QString& text) {
    if (!window) return;
    window->setRunWord(window->runWord()->text() + QLatin1Char(' ') + text);
    showMessage(window, text);
  };
  try {
    const QString opener = qtText(opener_);
    protocol::openWith(opener_, file, [alive = alive_, failed, tell, opener](int status) {
      // The opener may end long after the program (a viewer it waited for).
      if (status == 0 || !*alive) return;
      QMetaObject::invokeMethod(
          QCoreApplication::instance(),
          [failed, tell, status, opener] {
            tell(failed + QStringLiteral("на рабочем столе нет программы для него (%1: код %2).")
                              .arg(opener)
                              .arg(status));
          },
          Qt::QueuedConnection);
    });
  } catch (const std::exception& error) {
    tell(failed + QString::fromUtf8(error.what()));
  }
}

void ReportLaunch::batch(const QStringList& files) {
  const std::string mode = chooser_->ask(static_cast<int>(files.size()));
  if (mode.empty()) return;
  std::vector<std::filesystem::path> paths;
  for (const QString& file : files) paths.emplace_back(file.toStdString());
  launch::RunTally record;
  bool stopped = false;
  whileBusy([&] {
    if (!batchOnWorkers(paths, mode, record, stopped))
      launch::runBatch(frame_, window_.model(), paths, mode, &record);
  });
  window_.setRunWord(qtText(launch::runTallyText(record)));
  // The program is quitting: no message is left waiting for an answer.
  if (stopped) return;
  // One message for the whole batch, however many files failed.
  const QString closing = qtText(launch::batchClosingText(record));
  if (record.failed.empty())
    showNotice(&window_, closing);
  else
    showMessage(&window_, closing);
}

bool ReportLaunch::batchOnWorkers(const std::vector<std::filesystem::path>& files,
                                  const std::string& mode, launch::RunTally& record,
                                  bool& stopped) {
  const char* generator = mode == launch::kBatchExcel        ? protocol::kExcelGenerator
                          : mode == launch::kBatchOpenOffice ? protocol::kOpenOfficeGenerator
                                                             : nullptr;
  if (!workers_ || workers_->jobs < 2 || files.size() < 2 || !generator) return false;
  options::MainWindowModel& model = window_.model();
  // Where the workers could not do what the window does, the window does it.
  const std::string folder = model.control(MainControl::outputDirectory).text;
  if (!launch::outputFolderUsable(folder) || !launch::optionsTravelByTemplate(model)) return false;
  const QTemporaryDir settings;  // readable by this user alone
  if (!settings.isValid()) return false;
  const std::filesystem::path templatePath =
      QFile::encodeName(settings.filePath(QStringLiteral("options.ini"))).toStdString();
  try {
    options::saveTemplate(model, templatePath);
  } catch (const std::exception&) {
    return false;  // a text Windows-1251 cannot hold
  }
  QStringList arguments;
  for (const std::string& argument :
       launch::workerBatchArguments(files, generator, templatePath, folder, workers_->jobs))
    arguments << QFile::decodeName(argument.c_str());
  {
    // The gauges show at once, before an office that starts keeps the
    // window from painting.
    const LockedForBatch locked(model);
    const int total = static_cast<int>(files.size());
    model.setProgress(MainControl::stepGauge, 0, total);
    model.setProgress(MainControl::stageGauge, 0, total);
    if (generator == std::string_view(protocol::kOpenOfficeGenerator) && !window_.connectOffice())
      return false;  // each export is then told in turn that no office answers
    const WorkersEnd end = workOnWorkers(files, arguments, record);
    if (end == WorkersEnd::NotStarted) return false;
    stopped = end == WorkersEnd::Stopped;
  }
  if (!stopped) showLastLoaded(files);
  return true;
}

ReportLaunch::WorkersEnd ReportLaunch::workOnWorkers(
    const std::vector<std::filesystem::path>& files, const QStringList& arguments,
    launch::RunTally& record) {
  options::MainWindowModel& model = window_.model();
  const bool openEach = model.reportOptions().openWhenDone;
  const int total = static_cast<int>(files.size());
  std::size_t told = 0;
  BatchProcess process(QFile::decodeName(workers_->program.c_str()), arguments);
  if (!process.started()) return WorkersEnd::NotStarted;
  const bool ended = process.waitEach([&](const launch::BatchFileOutcome& outcome) {
    if (told == files.size()) return;
    launch::noteBatchOutcome(record, files[told].string(), outcome);
    ++told;
    // Files done of all, on both gauges.
    model.setProgress(MainControl::stepGauge, static_cast<int>(told), total);
    model.setProgress(MainControl::stageGauge, static_cast<int>(told), total);
    if (openEach && !outcome.reason) openFinished(outcome.written.front());
  });
  const std::string rest =
      ended ? process.endedEarly().toStdString() : std::string("обработка пакета остановлена");
  if (told == files.size()) showFullGauges();
  for (; told < files.size(); ++told) record.failed.push_back({files[told].string(), rest});
  return ended ? WorkersEnd::Done : WorkersEnd::Stopped;
}

void ReportLaunch::showLastLoaded(const std::vector<std::filesystem::path>& files) {
  for (auto file = files.rbegin(); file != files.rend(); ++file) {
    try {
      window_.model().PuskFile(*file);
      return;
    } catch (const NotAnExportError&) {
      // Refused whole: the window kept the export before it.
    } catch (const std::exception&) {
      return;  // the window shows it as a failed load leaves it
    }
  }
}

void ReportLaunch::whileBusy(const std::function<void()>& action) {
  const InputDuringRun dropped(window_);
  const BusyWindow busy(window_);
  sincePaint_.start();
  runReported(&window_, action);
}

void ReportLaunch::paintGauges(bool newStage) {
  // A new stage always shows; rows show at a pace the eye can follow.
  if (!window_.running() || (!newStage && sincePaint_.elapsed() < kPaintIntervalMs)) return;
  sincePaint_.restart();
  // Paint and other window-system events only: no click or key reaches the
  // window before the run ends. A gauge just shown is laid out by the first
  // pass and painted by the second.
  for (int pass = 0; pass < (newStage ? 2 : 1); ++pass)
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void ReportLaunch::showFullGauges() {
  paintGauges(true);
  QElapsedTimer shown;
  shown.start();
  while (shown.elapsed() < kFullGaugesMs) {
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
    QThread::msleep(10);
  }
}

}  // namespace korvald::ui
