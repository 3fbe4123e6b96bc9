// The main window as a model: every control's state and the rules that tie the
// controls together. The rules run on every change, whether a user's click or
// a change made by the program (a load, a template), so a view binds widgets
// to this model and adds no rule of its own.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "report/ChartOptions.h"
#include "report/ReportOptions.h"
#include "export/LoggerExport.h"
#include "options/Control.h"
#include "options/MainControl.h"

namespace korvald::options {

class MainWindowModel {
 public:
  using Listener = std::function<void(MainControl)>;
  // Asks the office suite to connect and tells whether it answered.
  using OfficeCheck = std::function<bool()>;

  static constexpr int kTitleMaxLength = 25;

  explicit MainWindowModel(OfficeCheck officeCheck = {});

  const ControlState& control(MainControl id) const { return controls_[id]; }
  Subscription observe(Listener listener) { return controls_.observe(std::move(listener)); }

  // A check box changes state; its rule runs when the state changed.
  void setChecked(MainControl checkBox, bool checked);
  // A radio button is selected (its partner cleared) and its rule runs, also
  // when it was selected already.
  void select(MainControl radioButton);
  // A radio button is cleared: no rule runs and its partner stays as it is.
  void clear(MainControl radioButton);
  // The text of a box or editable list; a changed date of the graph window
  // refills that row's hour and minute choosers.
  void setText(MainControl id, std::string text);
  // An entry of a list is picked; picking a date always counts as a change.
  void pick(MainControl list, int entry);

  void clearTitles();    // "X"
  void showFullRange();  // "Весь диапазон"

  // Reads the export file and fills the window from it. Throws
  // text::FileInputError when the file cannot be read; the window is then
  // left emptied, with the path in the file box. A file that is no export
  // (NotAnExportError) leaves the window as it was.
  void PuskFile(const std::filesystem::path& fileName);
  // The same for an export read already.
  void applyExport(LoggerExport loaded);

  // Asks the office suite to connect and enables "Open Office" when it
  // answers; a failed connection leaves the button as it was.
  void checkOffice();

  // Changes that carry no rule: the run frame, start-up and template marks.
  void setVisible(MainControl id, bool visible);
  void setEnabled(MainControl id, bool enabled);
  void setHighlighted(MainControl id, bool highlighted);
  void setProgress(MainControl gauge, int position, int maximum);

  const LoggerExport& loadedExport() const { return loaded_; }
  const std::string& sourcePath() const { return sourcePath_; }
  void setSourcePath(std::string path) { sourcePath_ = std::move(path); }

  ChartOptions& chartOptions() { return chart_; }
  const ChartOptions& chartOptions() const { return chart_; }

  ReportOptions reportOptions() const;

 private:
  void startLoad(const std::string& fileName);
  void fillFrom(LoggerExport loaded);
  bool officeAnswers();
  void runRule(MainControl id);
  void setupGroupChanged();
  void setupPartChanged();
  void excursionsChanged();
  void rangeChoiceSelected(bool partial);
  void fillRangeBoxes();
  void refillTimeChoosers(MainControl hour, MainControl minute, const char* hourText,
                          const char* minuteText);
  void setCaption(MainControl id, std::string caption);
  void setItems(MainControl id, std::vector<std::string> items);
  void emptyChooser(MainControl id);

  ControlBoard<MainControl, kMainControlCount> controls_;
  OfficeCheck officeCheck_;
  LoggerExport loaded_;
  std::string sourcePath_;
  ChartOptions chart_;
};

}  // namespace korvald::options
