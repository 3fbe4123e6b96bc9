// Building the window's samples from their lines: the builder a protocol run
// uses, and the plain reference it must always agree with.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "report/FieldMemo.h"
#include "report/MeanKinetic.h"
#include "report/SampleLine.h"
#include "report/SampleSeries.h"
#include "report/SampleTime.h"

namespace korvald::report {

// Builds the window's samples one line at a time, in window order, quickly
// (SeriesBuilderQuick.cpp says how, and why the samples are those of
// buildSeriesPlain).
class SeriesBuilder {
 public:
  SeriesBuilder(std::vector<WindowSample>& series, const Correction& correction, bool showMkt,
                std::string_view activationEnergy, int plotDecimals);

  // Appends the sample of `line`; `knownTime`: its time when the caller has
  // read it already. A line that is not `plotted` (compressed away) appends
  // nothing, but its reading still counts in the running mean kinetic
  // temperature: dropping repeated readings must not change the weights.
  void add(const SampleLine& line, const SampleTime* knownTime = nullptr, bool plotted = true);
  // Plots `line`, added last as not plotted, after all: the window's last
  // reading is always plotted, so that the graph ends at it and its running
  // value is that of the whole window.
  void plotLastAdded(const SampleLine& line);
  // Writes the running texts still waiting; once, after the last line.
  void finish() { writeRunningTexts(); }

 private:
  struct Reading {
    long double t;
    double T;
    std::string plotText;  // without the mean kinetic temperature
    double mktTerm;        // with it
  };

  void writeRunningTexts();

  static constexpr std::size_t kWaiting = 64;
  // The waiting place of a reading that is counted but not plotted.
  static constexpr std::size_t kNotPlotted = static_cast<std::size_t>(-1);
  std::vector<WindowSample>& series_;
  Correction correction_;
  int plotDecimals_;
  std::optional<MktAccumulator> mkt_;
  FieldMemo<Reading> readings_;
  SampleTimeReader times_;
  double waitingTerms_[kWaiting];
  std::size_t waitingSamples_[kWaiting];
  std::size_t waiting_ = 0;
  std::string notPlottedText_;  // where the running text of such a reading goes
};

// The same samples the plain way: every line read, corrected and written on
// its own, as the export describes it. The reference of the builder's tests.
std::vector<WindowSample> buildSeriesPlain(const std::vector<std::string_view>& lines,
                                           const Correction& correction, bool showMkt,
                                           std::string_view activationEnergy, int plotDecimals);

// The plotted text of a corrected temperature without the mean kinetic one.
std::string plainPlotText(double T, int decimals);

}  // namespace korvald::report
