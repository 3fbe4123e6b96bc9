// "Korvald": the main window, TForm1. Its widgets mirror the window model of
// options/, which holds every option and rule; the window adds the
// platform's dialogs, the office document object and start-up and exit.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>

#include "options/MainWindowModel.h"
#include "options/ProgramFolders.h"
#include "shell/ui/Dialogs.h"

class QAbstractButton;
class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QVBoxLayout;

namespace uoo {
class TOOCalc;
}

namespace korvald::launch {
class OfficePresence;
}

namespace korvald::options {
class ChartDialogModel;
class TemplateSlots;
}  // namespace korvald::options

namespace korvald::ui {

class TForm3;
template <typename Model, typename Id>
class ControlBinder;

class TForm1 : public QMainWindow {
  Q_OBJECT
 public:
  struct Services {
    options::ProgramFolders folders;
    Dialogs dialogs = platformDialogs();
    // Makes the office document object `OC` when the window is first shown.
    std::function<std::unique_ptr<uoo::TOOCalc>()> makeDocument;
    // Asks the office through `OC` whether it answers; the default sets
    // Connect to true and reads it back.
    std::function<bool(uoo::TOOCalc&)> connect;
    // The office may take seconds to start: the window asks it on a worker
    // thread and enables "Open Office" when it answers. Off: it waits.
    bool askOfficeInBackground = true;
    // Exports the program was started with (a desktop's "open with"): once
    // slot 0 is applied, opened as if chosen in the open dialog.
    QStringList exportsAtStart;
  };
  // Where the report runs and batch work come in: "Open Office",
  // "Microsoft Office", and several files chosen in the open dialog.
  struct Runs {
    std::function<void()> openOffice;
    std::function<void()> microsoftOffice;
    std::function<void(const QStringList&)> batch;
  };

  explicit TForm1(Services services, QWidget* parent = nullptr);
  ~TForm1() override;

  options::MainWindowModel& model() { return *model_; }
  uoo::TOOCalc* OC() const { return oc_.get(); }
  TForm3& chartDialog() { return *chartDialog_; }
  void setRuns(Runs runs) { runs_ = std::move(runs); }

  // Sets the office's Connect to true through `OC` and reads it back, after
  // an office check under way has ended.
  bool connectOffice();
  // While a run works the window ignores its close box and asks the office
  // nothing of its own accord.
  void setRunning(bool running) { running_ = running; }
  bool running() const { return running_; }

  // The line under the gauges that tells what the last run or batch wrote.
  void setRunWord(const QString& text);
  QLabel* runWord() const { return runWord_; }

  // The widget that shows a control, for tests and for the run frame.
  QWidget* widget(options::MainControl id) const;

 protected:
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  class TemplateChooser;
  using Binder = ControlBinder<options::MainWindowModel, options::MainControl>;

  // The window's sections, top to bottom: the file boxes, the setup and
  // excursion column, the histogram and graph boxes, templates with gauges
  // and buttons, and the status line.
  void buildWidgets();
  void buildFileRow(QVBoxLayout* root);
  void buildLeftColumn(QHBoxLayout* body);
  QGroupBox* buildHistogramBox();
  QGroupBox* buildGraphBox();
  void buildBottomRow(QVBoxLayout* root);
  void buildStatusLine();
  void bindWidgets();
  void startUp();
  bool officeAnswers();
  // The tooltip of "Open Office" follows its state and the office check's.
  void paintOfficeHint();
  void askOfficeOnceExposed();
  void openExportFiles();
  void openExports(const QStringList& files);
  void chooseOutputDirectory();
  void showAbout();
  void exitSaving();
  void centreOnScreen();

  Services services_;
  Runs runs_;
  std::unique_ptr<uoo::TOOCalc> oc_;
  std::unique_ptr<options::MainWindowModel> model_;
  std::unique_ptr<options::ChartDialogModel> chartModel_;
  std::unique_ptr<TemplateChooser> templateChooser_;
  std::unique_ptr<options::TemplateSlots> slots_;
  std::unique_ptr<Binder> binder_;
  TForm3* chartDialog_ = nullptr;
  QLabel* runWord_ = nullptr;
  std::map<options::MainControl, QWidget*> widgets_;
  bool shownOnce_ = false;
  bool startingUp_ = false;
  bool officeCheckPending_ = false;
  bool running_ = false;
  // The office check on its worker thread; made before the model, whose
  // loads ask it, and gone after it.
  std::unique_ptr<launch::OfficePresence> presence_;
  options::Subscription officeButtonWatch_;
  QPointer<QWidget> lastAbout_;
};

}  // namespace korvald::ui
