// The window's protocol runs: "Open Office", "Microsoft Office" and batch
// work, each in the run frame, with the gauges painted while a run works.
#pragma once

#include <QElapsedTimer>
#include <QStringList>
#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "options/Control.h"
#include "protocol/GeneratorRegistry.h"
#include "shell/launch/RunFrame.h"

namespace korvald::ui {

class TForm1;
class TForm4;

class ReportLaunch {
 public:
  // Registers the runs with the window, which must outlive this object.
  // `opener` is the desktop's program that opens a finished protocol.
  ReportLaunch(TForm1& window, protocol::GeneratorRegistry generators,
               std::string opener = "xdg-open");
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
  options::Subscription gaugeWatch_;
  QElapsedTimer sincePaint_;
  // Read by the threads that wait for a desktop opener.
  std::shared_ptr<std::atomic<bool>> alive_ = std::make_shared<std::atomic<bool>>(true);
};

}  // namespace korvald::ui
