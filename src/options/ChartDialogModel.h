// The chart settings dialog as a model: its controls, the rules between them,
// and how showing, "OK" and closing move values to and from ChartOptions.
// Colour, marker, time kind and grid take effect on any close; bounds and
// divisions only through "OK".
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "options/ChartControl.h"
#include "options/Control.h"
#include "options/MainWindowModel.h"

namespace korvald::options {

class ChartDialogModel {
 public:
  using Listener = std::function<void(ChartControl)>;

  static constexpr int kMarkerItems = 10;
  static constexpr int kTimeKinds = 3;

  // The dialog edits the window's ChartOptions and fills manual bounds from
  // the window's loaded device.
  explicit ChartDialogModel(MainWindowModel& window);

  const ControlState& control(ChartControl id) const { return controls_[id]; }
  Subscription observe(Listener listener) { return controls_.observe(std::move(listener)); }
  bool isOpen() const { return open_; }

  // Shows the dialog with the current ChartOptions. Controls whose value is
  // automatic keep what they held when the dialog last closed.
  void show();

  // The colour dialog was confirmed with this colour (red in the low byte).
  void chooseColor(std::int32_t rgb);

  // A check box changes state; its rule runs when the state changed.
  void setChecked(ChartControl checkBox, bool checked);
  void selectMarker(int item);
  void selectTimeKind(int kind);
  void pick(ChartControl list, int entry);
  // Text of the bound and division boxes; the swatch never holds text.
  void setText(ChartControl box, std::string text);

  struct OkOutcome {
    std::vector<std::string> messages;  // to show in turn
    bool closed = false;
  };
  // "OK". A division or bound that does not convert throws
  // text::ConversionError; the dialog stays open and the values taken
  // before that step stand.
  OkOutcome ok();

  // Closing, after "OK" or by the close box.
  void close();

 private:
  void runRule(ChartControl id);
  void boundsAutoChanged();
  void boundsManualChanged();
  void divisionAutoChanged();
  void divisionManualChanged();
  void timeKindChanged();
  void setEnabled(ChartControl id, bool enabled);
  void setBoxText(ChartControl id, std::string text);
  void pickEntry(ChartControl list, int entry);

  ControlBoard<ChartControl, kChartControlCount> controls_;
  MainWindowModel& window_;
  bool open_ = false;
};

}  // namespace korvald::options
