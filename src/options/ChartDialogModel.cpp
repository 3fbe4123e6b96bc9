/*
 * Keeps the chart settings dialog as a ControlBoard of states and moves values between it and the
 * window's ChartOptions. The constructor sets defaults without notice, and show() copies options
 * in through the same setters a user reaches, so check-box rules run. ok() converts the boxes into
 * options and decides whether to close, and close() writes back marker, time kind and grid and
 * leaves bounds ordered or automatic. Check-box pairs keep each other opposite through runRule,
 * and every later change goes through controls_.update, so observers hear of it.
 */
#include "options/ChartDialogModel.h"

#include <charconv>
#include <stdexcept>

#include "export/ExportReader.h"
#include "text/FixedText.h"
#include "text/NumberText.h"

namespace korvald::options {

using enum ChartControl;

namespace {

// Entries "1" to last as text; last 3 gives "1", "2", "3".
std::vector<std::string> numbersFromOne(int last) {
  std::vector<std::string> numbers;
  for (int n = 1; n <= last; ++n) numbers.push_back(std::to_string(n));
  return numbers;
}

// A list position stored as text; nothing when it is no valid entry.
std::optional<int> storedEntry(const std::string& text, std::size_t count) {
  // Only a whole decimal string naming an entry counts: with count 23, "3" gives 3, while "23",
  // "-1", "3x" and "" give nothing.
  int entry = -1;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), entry);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size() || entry < 0 ||
      entry >= static_cast<int>(count))
    return std::nullopt;
  return entry;
}

constexpr std::initializer_list<ChartControl> kBoundControls = {maxLabel, maxBox, minLabel, minBox};

}  // namespace

ChartDialogModel::ChartDialogModel(MainWindowModel& window) : window_(window) {
  // initial() sets state without notifying, so none of these defaults reach an observer; each
  // control first takes its caption from the table.
  for (std::size_t i = 0; i < kChartControlCount; ++i) {
    const auto id = static_cast<ChartControl>(i);
    controls_.initial(id).caption = std::string(initialCaption(id));
  }
  auto& markers = controls_.initial(markerChoice);
  // Ten blank marker entries, the last one named as the no-marker choice.
  markers.items.assign(kMarkerItems, "");
  markers.items.back() = "без маркера";
  markers.selected = ChartOptions::kNoMarker;
  controls_.initial(boundsAuto).checked = true;
  for (ChartControl id : kBoundControls) controls_.initial(id).enabled = false;
  controls_.initial(divisionAuto).checked = true;
  controls_.initial(divisionBox).text = "1";
  controls_.initial(divisionBox).enabled = false;
  auto& kinds = controls_.initial(timeChoice);
  kinds.items = {"Автоматически", "Часы", "Сутки"};
  kinds.selected = 0;
  // Both lists start at entry 0 with text "1" and disabled, matching the automatic time kind
  // selected above.
  for (auto [list, last] : {std::pair{hoursList, 23}, std::pair{daysList, 31}}) {
    auto& c = controls_.initial(list);
    c.items = numbersFromOne(last);
    c.selected = 0;
    c.text = "1";
    c.enabled = false;
  }
}

void ChartDialogModel::show() {
  const ChartOptions& chart = window_.chartOptions();
  // A stored no-colour value leaves the swatch as it was.
  if (chart.lineColor != ChartOptions::kNoColor)
    controls_.update(swatch, [&](ControlState& c) { c.color = chart.lineColor; });
  // A marker or time kind outside its list (from a hand-edited template)
  // shows as "без маркера" and "Автоматически", the values meaning "none".
  const bool knownMarker = chart.marker >= 0 && chart.marker < kMarkerItems;
  selectMarker(knownMarker ? chart.marker : ChartOptions::kNoMarker);
  const bool knownKind = chart.timeUnitKind >= 0 && chart.timeUnitKind < kTimeKinds;
  selectTimeKind(knownKind ? chart.timeUnitKind : 0);
  controls_.update(grid, [&](ControlState& c) { c.checked = chart.gridLines == "true"; });
  if (chart.axisMin != ChartOptions::kAutomatic) {
    // Checking manual first runs its rule, which may fill empty boxes from the device range; the
    // stored bounds then overwrite them.
    setChecked(boundsManual, true);
    setBoxText(minBox, text::generalText(chart.axisMin));
    setBoxText(maxBox, text::generalText(chart.axisMax));
  }
  if (chart.tempMajorUnit != 0) {
    setChecked(divisionManual, true);
    setBoxText(divisionBox, std::to_string(chart.tempMajorUnit));
  }
  // An index that names no entry shows the list's first one.
  if (knownKind && chart.timeUnitKind != 0) {
    // Kind 1 is hours and 2 is days; pickEntry also sets the list's text to the entry's number.
    const ChartControl list = chart.timeUnitKind == 1 ? hoursList : daysList;
    pickEntry(list, storedEntry(chart.timeUnitIndex, controls_[list].items.size()).value_or(0));
  }
  open_ = true;
}

void ChartDialogModel::chooseColor(std::int32_t rgb) {
  window_.chartOptions().lineColor = rgb;
  // 909090 is no colour, however it was chosen: the swatch says so.
  controls_.update(swatch, [&](ControlState& c) {
    c.color = rgb == ChartOptions::kNoColor ? std::nullopt : std::optional(rgb);
  });
}

void ChartDialogModel::setChecked(ChartControl id, bool checked) {
  // Returning on an unchanged state ends the rule chain: checking boundsAuto runs its rule, which
  // unchecks boundsManual and runs that rule, whose setChecked(boundsAuto, true) finds nothing to
  // change and stops.
  if (controls_[id].checked == checked) return;
  controls_.update(id, [&](ControlState& c) { c.checked = checked; });
  runRule(id);
}

void ChartDialogModel::selectMarker(int item) {
  if (item < 0 || item >= kMarkerItems) throw std::out_of_range("marker " + std::to_string(item));
  controls_.update(markerChoice, [&](ControlState& c) { c.selected = item; });
}

void ChartDialogModel::selectTimeKind(int kind) {
  if (kind < 0 || kind >= kTimeKinds) throw std::out_of_range("time kind " + std::to_string(kind));
  controls_.update(timeChoice, [&](ControlState& c) { c.selected = kind; });
  timeKindChanged();
}

// Only the two number lists can be picked; other controls throw std::invalid_argument, and entries
// out of range throw std::out_of_range from pickEntry.
void ChartDialogModel::pick(ChartControl list, int entry) {
  if (list != hoursList && list != daysList)
    throw std::invalid_argument(std::string(controlName(list)) + " is no list");
  pickEntry(list, entry);
}

void ChartDialogModel::setText(ChartControl box, std::string text) {
  // Other controls are ignored without error.
  if (box != minBox && box != maxBox && box != divisionBox) return;
  setBoxText(box, std::move(text));
}

ChartDialogModel::OkOutcome ChartDialogModel::ok() {
  ChartOptions& chart = window_.chartOptions();
  OkOutcome outcome;
  // The division is read first, so a throw here leaves every option unchanged, while a throw in
  // the bounds below leaves the division already stored.
  chart.tempMajorUnit = controls_[divisionManual].checked
                            ? static_cast<int>(text::readWholeNumber(controls_[divisionBox].text))
                            : 0;
  if (controls_[boundsManual].checked) {
    const std::string& minText = controls_[minBox].text;
    const std::string& maxText = controls_[maxBox].text;
    // Empty boxes keep the previous bounds and queue a message; the closing check below still runs
    // on those previous bounds.
    if (minText.empty() || maxText.empty()) {
      outcome.messages.push_back("Значение оси не задано.");
    } else {
      // Both bounds are read before either is stored, so a maxBox that fails to convert leaves
      // axisMin as it was as well.
      const double axisMin = text::readNumberText(minText);
      const double axisMax = text::readNumberText(maxText);
      chart.axisMin = axisMin;
      chart.axisMax = axisMax;
    }
  } else {
    chart.axisMin = chart.axisMax = ChartOptions::kAutomatic;
  }
  const int kind = controls_[timeChoice].selected;
  if (kind == 1 || kind == 2) {
    const ControlState& list = controls_[kind == 1 ? hoursList : daysList];
    const int number = std::stoi(list.items.at(static_cast<std::size_t>(list.selected)));
    chart.timeUnitIndex = std::to_string(list.selected);
    // Hours become days: hours entry "6" gives 6 / 24 = 0.25, while days entry "3" gives 3. The
    // selected position, not the number, is stored as text.
    chart.timeMajorUnit = kind == 1 ? number / 24.0 : number;
  } else {
    chart.timeMajorUnit = ChartOptions::kAutomatic;
  }
  const bool automatic =
      chart.axisMin == ChartOptions::kAutomatic && chart.axisMax == ChartOptions::kAutomatic;
  // Manual bounds must be strictly ordered: min 10 with max 10 keeps the dialog open with a
  // message, as does min 20 with max 10.
  if (automatic || chart.axisMin < chart.axisMax) {
    close();
    outcome.closed = true;
  } else {
    outcome.messages.push_back("Значение оси задано неверно.");
  }
  return outcome;
}

void ChartDialogModel::close() {
  ChartOptions& chart = window_.chartOptions();
  chart.marker = controls_[markerChoice].selected;
  chart.timeUnitKind = controls_[timeChoice].selected;
  chart.gridLines = controls_[grid].checked ? "true" : "false";
  // However the dialog closes, bounds that are not ordered are not kept: both become automatic.
  if (!(chart.axisMin < chart.axisMax)) chart.axisMin = chart.axisMax = ChartOptions::kAutomatic;
  open_ = false;
}

void ChartDialogModel::runRule(ChartControl id) {
  // Only the four radio buttons of the two groups carry rules; the grid box and every other
  // control change nothing else.
  switch (id) {
    case boundsAuto:
      return boundsAutoChanged();
    case boundsManual:
      return boundsManualChanged();
    case divisionAuto:
      return divisionAutoChanged();
    case divisionManual:
      return divisionManualChanged();
    default:
      return;
  }
}

void ChartDialogModel::boundsAutoChanged() {
  const bool manual = !controls_[boundsAuto].checked;
  setChecked(boundsManual, manual);
  for (ChartControl id : kBoundControls) setEnabled(id, manual);
}

void ChartDialogModel::boundsManualChanged() {
  const bool manual = controls_[boundsManual].checked;
  // Leaving manual empties both boxes, so the next switch to manual refills them from the device
  // range.
  if (!manual) {
    setBoxText(minBox, "");
    setBoxText(maxBox, "");
  }
  setChecked(boundsAuto, !manual);
  for (ChartControl id : kBoundControls) setEnabled(id, manual);
  if (manual) {
    // Only empty boxes are filled: for "(-40°С - +85°С)" min gets "-40" and max gets "85", and an
    // empty range leaves both empty.
    const RangeEnds ends = deviceRangeEnds(window_.loadedExport().deviceRange);
    if (controls_[minBox].text.empty()) setBoxText(minBox, ends.from);
    if (controls_[maxBox].text.empty()) setBoxText(maxBox, ends.to);
  }
}

void ChartDialogModel::divisionAutoChanged() {
  const bool manual = !controls_[divisionAuto].checked;
  setChecked(divisionManual, manual);
  setEnabled(divisionBox, manual);
}

void ChartDialogModel::divisionManualChanged() {
  const bool manual = controls_[divisionManual].checked;
  setChecked(divisionAuto, !manual);
  setEnabled(divisionBox, manual);
}

void ChartDialogModel::timeKindChanged() {
  const int kind = controls_[timeChoice].selected;
  // Each list is enabled only for its own kind; kind 0, automatic, disables both.
  setEnabled(hoursList, kind == 1);
  setEnabled(daysList, kind == 2);
}

void ChartDialogModel::setEnabled(ChartControl id, bool enabled) {
  controls_.update(id, [&](ControlState& c) { c.enabled = enabled; });
}

void ChartDialogModel::setBoxText(ChartControl id, std::string text) {
  controls_.update(id, [&](ControlState& c) { c.text = std::move(text); });
}

void ChartDialogModel::pickEntry(ChartControl list, int entry) {
  controls_.update(list, [&](ControlState& c) {
    // The throw happens on update's copy before it is stored, so a bad entry changes nothing and
    // notifies no one.
    if (entry < 0 || entry >= static_cast<int>(c.items.size()))
      throw std::out_of_range(std::string(controlName(list)) + " has no entry " +
                              std::to_string(entry));
    c.selected = entry;
    c.text = c.items[static_cast<std::size_t>(entry)];
  });
}

}  // namespace korvald::options
