// The window's protocol runs: "Open Office", "Microsoft Office" and batch
// work, each in the run frame, with the gauges painted while a run works.
#pragma once

#include <QElapsedTimer>
#include <QStringList>
#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "options/Control.h"
#include "protocol/GeneratorRegistry.h"
#include "shell/launch/RunFrame.h"
#include "shell/launch/RunTally.h"

namespace korvald::ui {

class TForm1;
class TForm4;

// The program that runs a batch in worker processes (`korvald report`), and
// how many workers it may start.
struct BatchWorkers {
  std::string program;
  int jobs = 1;
};

class ReportLaunch {
 public:
  // Registers the runs with the window, which must outlive this object.
  // `opener` is the desktop's program that opens a finished protocol. With
  // `workers`, a batch of several exports runs on them, as `korvald report`
  // runs one; without, one export after another in the window's generators.
  ReportLaunch(TForm1& window, protocol::GeneratorRegistry generators,
               std::string opener = "xdg-open", std::optional<BatchWorkers> workers = {});
  ~ReportLaunch();
  ReportLaunch(const ReportLaunch&) = delete;
  ReportLaunch& operator=(const ReportLaunch&) = delete;

  TForm4& batchChooser() { return *chooser_; }

 private:
  void openOffice();
  void microsoftOffice();
  // One run, then the word of what it wrote.
  void single(const std::function<launch::RunOutcome()>& start);
  void openFinished(const std::filesystem::path& file);
  void batch(const QStringList& files);
  // The batch in worker processes, when they can give the window's own
  // results (options a template carries whole, a usable output folder, an
  // office for OpenOffice); false, having done nothing, otherwise. The
  // protocols are the ones of the batch in turn: each worker applies the
  // window's options (checked to come back whole from the template) to the
  // defaults and loads the export as the window loads it, and the failures
  // are named where they are thrown, as in turn. Sets `stopped` when the
  // program quits before the batch is done.
  bool batchOnWorkers(const std::vector<std::filesystem::path>& files, const std::string& mode,
                      launch::RunTally& record, bool& stopped);
  // Runs the program with `arguments` and notes each export's outcome as it
  // comes. Stopped when the program quits first; NotStarted, having noted
  // nothing, when it cannot be started.
  enum class WorkersEnd { Done, Stopped, NotStarted };
  WorkersEnd workOnWorkers(const std::vector<std::filesystem::path>& files,
                           const QStringList& arguments, launch::RunTally& record);
  // The window shows the export a batch loaded last, as after one in turn.
  void showLastLoaded(const std::vector<std::filesystem::path>& files);
  // Runs an action with the window busy; errors reach the error report.
  void whileBusy(const std::function<void()>& action);
  void paintGauges(bool newStage);
  // Both gauges full for a moment once the files are written.
  void showFullGauges();

  TForm1& window_;
  protocol::GeneratorRegistry generators_;
  launch::RunFrame frame_;
  TForm4* chooser_;
  std::string opener_;
  std::optional<BatchWorkers> workers_;
  options::Subscription gaugeWatch_;
  QElapsedTimer sincePaint_;
  // Read by the threads that wait for a desktop opener.
  std::shared_ptr<std::atomic<bool>> alive_ = std::make_shared<std::atomic<bool>>(true);
};

}  // namespace korvald::ui
