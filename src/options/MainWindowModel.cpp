/*
 * Holds every main-window control's state in a ControlBoard and applies the window's rules
 * whenever a check box, radio button, date chooser or load changes that state. setChecked, select,
 * clear, setText and pick change a control and then call runRule. runRule dispatches to helpers,
 * and those helpers change further controls through the same entry points, so one change can
 * cascade. Loading goes through startLoad, which empties the window, and then fillFrom, which
 * copies a LoggerExport into loaded_ and the controls. reportOptions reads the final state back
 * out as ReportOptions.
 */
#include "options/MainWindowModel.h"

#include <algorithm>
#include <exception>
#include <initializer_list>
#include <stdexcept>

#include "export/ExportReader.h"
#include "options/WindowNumbers.h"

namespace korvald::options {

using enum MainControl;

namespace {

// The three pairs of radio buttons are hard-wired here. A control with no partner is no radio
// button, which is how isRadioButton, select and clear decide.
std::optional<MainControl> radioPartner(MainControl id) {
  switch (id) {
    case chartBar:
      return chartPie;
    case chartPie:
      return chartBar;
    case valuesTime:
      return valuesShare;
    case valuesShare:
      return valuesTime;
    case rangeFull:
      return rangePartial;
    case rangePartial:
      return rangeFull;
    default:
      return std::nullopt;
  }
}

bool isRadioButton(MainControl id) { return radioPartner(id).has_value(); }

bool isDateChooser(MainControl id) { return id == windowStartDate || id == windowEndDate; }

// With last = 23 this returns the 24 texts "00" to "23", and with 59 it returns "00" to "59".
// Numbers below 10 get a leading zero so they match the hour and minute texts of an export.
std::vector<std::string> twoDigitNumbers(int last) {
  std::vector<std::string> numbers;
  for (int n = 0; n <= last; ++n) numbers.push_back((n < 10 ? "0" : "") + std::to_string(n));
  return numbers;
}

// Returns the position of the first equal entry, or -1 when the text is absent. -1 is the
// ControlState.selected value meaning that nothing is picked.
int indexOf(const std::vector<std::string>& items, const std::string& text) {
  const auto found = std::find(items.begin(), items.end(), text);
  return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

// The first button wins if both are checked. It gives nullopt when neither is checked, which
// clear() can bring about.
template <typename T>
std::optional<T> radioChoice(const ControlState& first, T firstValue, const ControlState& second,
                             T secondValue) {
  if (first.checked) return firstValue;
  if (second.checked) return secondValue;
  return std::nullopt;
}

constexpr std::initializer_list<MainControl> kSetupParts = {showLabel, showStatus,
                                                            showProtocolSettings};
constexpr std::initializer_list<MainControl> kRangeBoxesAndLabels = {
    rangeFromLabel, rangeFrom, rangeToLabel, rangeTo, rangeUnit};
constexpr std::initializer_list<MainControl> kHistogramDetails = {
    minBinLabel, minBinMinutes, minBinUnit, chartKindGroup, valuesGroup, rangeGroup};
constexpr std::initializer_list<MainControl> kGraphDetails = {
    sampleStepLabel, sampleStep, windowGroup, compress, coefficientLabel, coefALabel,
    coefA,           coefBLabel, coefB,       showMkt,  activationEnergy, activationEnergyUnit};

}  // namespace

// Sets the starting state through initial() inside the constructor, before any listener can have
// subscribed. Every caption is taken from the X-macro list first, and the checks and texts below
// then override it.
MainWindowModel::MainWindowModel(OfficeCheck officeCheck) : officeCheck_(std::move(officeCheck)) {
  for (std::size_t i = 0; i < kMainControlCount; ++i) {
    const auto id = static_cast<MainControl>(i);
    controls_.initial(id).caption = std::string(initialCaption(id));
  }
  for (MainControl id : {openWhenDone, showSetup, showLabel, showStatus, showProtocolSettings,
                         showExcursions, excursionsUpper, excursionsLower, showHistogram, chartBar,
                         valuesTime, rangeFull, showGraph})
    controls_.initial(id).checked = true;
  controls_.initial(minExcursionMinutes).text = "1";
  controls_.initial(minBinMinutes).text = "1";
  controls_.initial(sampleStep).text = "1";
  controls_.initial(activationEnergy).text = "83,14472";
  controls_.initial(titleLine1).maxLength = kTitleMaxLength;
  controls_.initial(titleLine2).maxLength = kTitleMaxLength;
  // rangeFull starts checked, so the boxes for a partial range start disabled to match, as
  // rangeChoiceSelected(false) would leave them.
  for (MainControl id : kRangeBoxesAndLabels) controls_.initial(id).enabled = false;
  controls_.initial(openOffice).enabled = false;
  controls_.initial(microsoftOffice).enabled = false;
  controls_.initial(stageGauge).visible = false;
  controls_.initial(stepGauge).visible = false;
}

void MainWindowModel::setChecked(MainControl id, bool checked) {
  // Radio buttons bypass the check-box rule path. A true value selects the button and clears its
  // partner, while a false value only clears the button itself.
  if (isRadioButton(id)) {
    checked ? select(id) : clear(id);
    return;
  }
  // Skipping unchanged states is what ends rule cascades. setupPartChanged can call
  // setChecked(showSetup) from inside setupGroupChanged, and that call returns here once the state
  // already matches.
  if (controls_[id].checked == checked) return;
  controls_.update(id, [&](ControlState& c) { c.checked = checked; });
  runRule(id);
}

void MainWindowModel::select(MainControl id) {
  const auto partner = radioPartner(id);
  if (!partner) throw std::invalid_argument(std::string(controlName(id)) + " is no radio button");
  // No equality check here, so selecting an already selected button still writes both states and
  // reruns the range rule below.
  controls_.update(id, [](ControlState& c) { c.checked = true; });
  controls_.update(*partner, [](ControlState& c) { c.checked = false; });
  if (id == rangeFull) rangeChoiceSelected(false);
  if (id == rangePartial) rangeChoiceSelected(true);
}

void MainWindowModel::clear(MainControl id) {
  if (!isRadioButton(id))
    throw std::invalid_argument(std::string(controlName(id)) + " is no radio button");
  controls_.update(id, [](ControlState& c) { c.checked = false; });
}

void MainWindowModel::setText(MainControl id, std::string text) {
  if (controls_[id].text == text) return;
  controls_.update(id, [&](ControlState& c) {
    // The index is recomputed from the new text, so typing a text that is in the list selects that
    // entry, and any other text gives -1.
    c.selected = indexOf(c.items, text);
    c.text = std::move(text);
  });
  if (isDateChooser(id)) runRule(id);
}

void MainWindowModel::pick(MainControl id, int entry) {
  const auto& items = controls_[id].items;
  // Throws out_of_range before any state changes, naming the control and the entry.
  if (entry < 0 || entry >= static_cast<int>(items.size()))
    throw std::out_of_range(std::string(controlName(id)) + " has no entry " +
                            std::to_string(entry));
  controls_.update(id, [&](ControlState& c) {
    c.selected = entry;
    c.text = c.items[static_cast<std::size_t>(entry)];
  });
  // No equality check precedes this, so picking the date already shown still refills the hour and
  // minute choosers with their defaults.
  if (isDateChooser(id)) runRule(id);
}

void MainWindowModel::clearTitles() {
  setText(titleLine1, "");
  setText(titleLine2, "");
}

void MainWindowModel::showFullRange() {
  // Sets the six texts directly: the date rules would reset the times.
  auto put = [this](MainControl id, const std::string& text) {
    controls_.update(id, [&](ControlState& c) {
      c.text = text;
      c.selected = indexOf(c.items, text);
    });
  };
  put(windowStartDate, loaded_.firstSampleDate);
  put(windowStartHour, loaded_.firstSampleHour);
  put(windowStartMinute, loaded_.firstSampleMinute);
  put(windowEndDate, loaded_.lastSampleDate);
  put(windowEndHour, loaded_.lastSampleHour);
  put(windowEndMinute, loaded_.lastSampleMinute);
}

void MainWindowModel::PuskFile(const std::filesystem::path& fileName) {
  LoggerExport loaded;
  try {
    // Reading into a local first leaves the window untouched if the read throws.
    loaded = readLoggerExport(fileName);
  } catch (const NotAnExportError&) {
    throw;  // refused whole: the window keeps the export it shows
  } catch (...) {
    // Any failure other than NotAnExportError empties the window and shows the path before
    // rethrowing.
    startLoad(fileName.string());
    throw;
  }
  startLoad(fileName.string());
  fillFrom(std::move(loaded));
}

void MainWindowModel::applyExport(LoggerExport loaded) {
  startLoad(loaded.sourcePath);
  fillFrom(std::move(loaded));
}

// Clears the label list, the loaded export and all six graph-window choosers, then records the
// path in loaded_, sourcePath_ and the file box. fillFrom relies on loaded_.sourcePath having been
// set here.
void MainWindowModel::startLoad(const std::string& fileName) {
  setItems(labelList, {});
  loaded_ = LoggerExport{};
  loaded_.sourcePath = fileName;
  for (MainControl id : {windowStartDate, windowStartHour, windowStartMinute, windowEndDate,
                         windowEndHour, windowEndMinute})
    emptyChooser(id);
  sourcePath_ = fileName;
  setText(sourceFile, fileName);
}

void MainWindowModel::fillFrom(LoggerExport loaded) {
  // The path recorded by startLoad replaces whatever sourcePath the loaded export carries.
  const std::string fileName = loaded_.sourcePath;
  loaded_ = std::move(loaded);
  loaded_.sourcePath = fileName;

  // Without coefficients, or without either bound, the coefficient boxes or bound captions keep
  // their previous texts.
  if (loaded_.hasCoefficients) {
    setText(coefA, coefficientText(loaded_.coefficientA));
    setText(coefB, coefficientText(loaded_.coefficientB));
  }
  if (loaded_.hasUpperBound)
    setCaption(excursionsUpper, "Верхняя " + boundText(loaded_.upperBoundText) + " °C");
  if (loaded_.hasLowerBound)
    setCaption(excursionsLower, "Нижняя " + boundText(loaded_.lowerBoundText) + " °C");

  const auto& dates = loaded_.sampleDates;
  setItems(windowStartDate, dates);
  setItems(windowEndDate, dates);
  // With no dates the choosers keep empty items, texts and -1 from startLoad. The date rules below
  // still fill the time choosers.
  if (!dates.empty()) {
    const int last = static_cast<int>(dates.size()) - 1;
    controls_.update(windowStartDate, [&](ControlState& c) {
      c.selected = 0;
      c.text = dates.front();
    });
    controls_.update(windowEndDate, [&](ControlState& c) {
      c.selected = last;
      c.text = dates.back();
    });
  }
  // These rules refill the time choosers with 00:00 and 23:59. The export's own times are written
  // over those defaults at the end of this method.
  runRule(windowStartDate);
  runRule(windowEndDate);

  setItems(labelList, loaded_.labelLines);
  // Selecting rangeFull disables the range boxes and fills them from the device range of the
  // export just stored.
  select(rangeFull);
  setEnabled(microsoftOffice, true);
  setCaption(window, "Korvald - " + loaded_.deviceSerial + " " + loaded_.deviceModel + " " +
                         loaded_.deviceRange);
  fillRangeBoxes();
  checkOffice();

  // Stores the dates the choosers now show, which are the first and last sample dates, or empty
  // texts when there were none, so that showFullRange can restore them.
  loaded_.firstSampleDate = controls_[windowStartDate].text;
  loaded_.lastSampleDate = controls_[windowEndDate].text;
  // setText on an hour or minute box runs no rule, so these texts are not reset afterwards.
  setText(windowStartHour, loaded_.firstSampleHour);
  setText(windowStartMinute, loaded_.firstSampleMinute);
  setText(windowEndHour, loaded_.lastSampleHour);
  setText(windowEndMinute, loaded_.lastSampleMinute);
}

void MainWindowModel::checkOffice() {
  // Only ever enables. A check that fails or gets no answer never disables a button enabled
  // earlier.
  if (officeAnswers()) setEnabled(openOffice, true);
}

bool MainWindowModel::officeAnswers() {
  if (!officeCheck_) return false;
  try {
    return officeCheck_();
  } catch (const std::exception&) {
    return false;  // a failed connection leaves "Open Office" as it was
  }
}

void MainWindowModel::setVisible(MainControl id, bool visible) {
  controls_.update(id, [&](ControlState& c) { c.visible = visible; });
}

void MainWindowModel::setEnabled(MainControl id, bool enabled) {
  controls_.update(id, [&](ControlState& c) { c.enabled = enabled; });
}

void MainWindowModel::setHighlighted(MainControl id, bool highlighted) {
  controls_.update(id, [&](ControlState& c) { c.highlighted = highlighted; });
}

void MainWindowModel::setProgress(MainControl gauge, int position, int maximum) {
  controls_.update(gauge, [&](ControlState& c) {
    c.position = position;
    c.maximum = maximum;
  });
}

// Copies each control's current text or check state into the matching field. Each radio pair
// becomes an optional value through radioChoice.
ReportOptions MainWindowModel::reportOptions() const {
  auto text = [this](MainControl id) { return controls_[id].text; };
  auto checked = [this](MainControl id) { return controls_[id].checked; };
  ReportOptions o;
  o.sourceFile = text(sourceFile);
  o.outputDirectory = text(outputDirectory);
  o.openWhenDone = checked(openWhenDone);
  o.pdfCopy = checked(pdfCopy);
  o.titleLine1 = text(titleLine1);
  o.titleLine2 = text(titleLine2);
  o.showSetup = checked(showSetup);
  o.showLabel = checked(showLabel);
  o.showStatus = checked(showStatus);
  o.showProtocolSettings = checked(showProtocolSettings);
  o.showExcursions = checked(showExcursions);
  o.excursionsUpper = checked(excursionsUpper);
  o.excursionsLower = checked(excursionsLower);
  o.minExcursionMinutes = text(minExcursionMinutes);
  o.showHistogram = checked(showHistogram);
  o.minBinMinutes = text(minBinMinutes);
  o.histogramChart = radioChoice(controls_[chartBar], HistogramChart::Bar, controls_[chartPie],
                                 HistogramChart::Pie);
  o.histogramValues = radioChoice(controls_[valuesTime], HistogramValues::Time,
                                  controls_[valuesShare], HistogramValues::Share);
  o.histogramRange = radioChoice(controls_[rangeFull], HistogramRange::Full,
                                 controls_[rangePartial], HistogramRange::Partial);
  o.rangeFrom = text(rangeFrom);
  o.rangeTo = text(rangeTo);
  o.showGraph = checked(showGraph);
  o.sampleStep = text(sampleStep);
  o.compress = checked(compress);
  o.coefA = text(coefA);
  o.coefB = text(coefB);
  o.showMkt = checked(showMkt);
  o.activationEnergy = text(activationEnergy);
  o.windowStartDate = text(windowStartDate);
  o.windowStartHour = text(windowStartHour);
  o.windowStartMinute = text(windowStartMinute);
  o.windowEndDate = text(windowEndDate);
  o.windowEndHour = text(windowEndHour);
  o.windowEndMinute = text(windowEndMinute);
  return o;
}

// Only the controls listed here have rules; every other id ends without a further change.
void MainWindowModel::runRule(MainControl id) {
  switch (id) {
    case showSetup:
      return setupGroupChanged();
    case showLabel:
    case showStatus:
    case showProtocolSettings:
      return setupPartChanged();
    case showExcursions:
      return excursionsChanged();
    case showHistogram:
      for (MainControl detail : kHistogramDetails)
        setVisible(detail, controls_[showHistogram].checked);
      return;
    case showGraph:
      for (MainControl detail : kGraphDetails) setVisible(detail, controls_[showGraph].checked);
      return;
    case windowStartDate:
      return refillTimeChoosers(windowStartHour, windowStartMinute, "00", "00");
    case windowEndDate:
      return refillTimeChoosers(windowEndHour, windowEndMinute, "23", "59");
    default:
      return;
  }
}

// Turning showSetup off clears and hides the three parts one by one. Each part's rule sees two,
// then one, then no checked parts, and only the last count calls setChecked(showSetup, false),
// which returns at once because the state is already false.
void MainWindowModel::setupGroupChanged() {
  const bool on = controls_[showSetup].checked;
  for (MainControl part : kSetupParts) {
    setChecked(part, on);
    setVisible(part, on);
  }
}

// A mixed state, for example two of the three parts checked, leaves showSetup as it is. Only all
// three or none move it.
void MainWindowModel::setupPartChanged() {
  const auto checkedParts = std::count_if(kSetupParts.begin(), kSetupParts.end(),
                                          [this](MainControl p) { return controls_[p].checked; });
  if (checkedParts == static_cast<long>(kSetupParts.size())) setChecked(showSetup, true);
  if (checkedParts == 0) setChecked(showSetup, false);
}

void MainWindowModel::excursionsChanged() {
  const bool on = controls_[showExcursions].checked;
  for (MainControl bound : {excursionsUpper, excursionsLower}) {
    setChecked(bound, on);
    setVisible(bound, on);
  }
  for (MainControl id : {minExcursionLabel, minExcursionMinutes, minExcursionUnit})
    setVisible(id, on);
}

// Enabling follows the partial choice, and both choices reset the boxes to the device range ends.
void MainWindowModel::rangeChoiceSelected(bool partial) {
  for (MainControl id : kRangeBoxesAndLabels) setEnabled(id, partial);
  fillRangeBoxes();
}

void MainWindowModel::fillRangeBoxes() {
  const RangeEnds ends = deviceRangeEnds(loaded_.deviceRange);
  setText(rangeFrom, ends.from);
  setText(rangeTo, ends.to);
}

// The lists are refilled before the texts are set, so setText finds "00", "23" or "59" among the
// new items and sets a valid selection.
void MainWindowModel::refillTimeChoosers(MainControl hour, MainControl minute, const char* hourText,
                                         const char* minuteText) {
  setItems(hour, twoDigitNumbers(23));
  setItems(minute, twoDigitNumbers(59));
  setText(hour, hourText);
  setText(minute, minuteText);
}

void MainWindowModel::setCaption(MainControl id, std::string caption) {
  controls_.update(id, [&](ControlState& c) { c.caption = std::move(caption); });
}

// The current text is kept, and its index is looked up in the new items, giving -1 when it is
// absent.
void MainWindowModel::setItems(MainControl id, std::vector<std::string> items) {
  controls_.update(id, [&](ControlState& c) {
    c.items = std::move(items);
    c.selected = indexOf(c.items, c.text);
  });
}

// Sets selected to -1 directly, matching the empty item list.
void MainWindowModel::emptyChooser(MainControl id) {
  controls_.update(id, [](ControlState& c) {
    c.items.clear();
    c.text.clear();
    c.selected = -1;
  });
}

}  // namespace korvald::options
