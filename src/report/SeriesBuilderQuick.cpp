// The quick series builder. A protocol run builds up to 100,000 samples, and
// the plain way (buildSeriesPlain) spends most of its time reading and
// fixing the same few hundred readings again and writing each running mean
// kinetic text on its own. Two things make it quick, and neither can change
// a sample:
//
// - FieldMemo: a reading's value, corrected value, plotted text and
//   Arrhenius term depend on its field's text alone (the correction and the
//   decimals are fixed for the builder), so they are made once per distinct
//   field and copied after; a field that does not convert throws on its first
//   sample, as the plain way does.
// - The running texts wait for 64 samples and are written together by
//   addTermTexts, whose texts are those of mktText(addTerm(...)) one by one;
//   the terms are added in window order either way, so the sums are the same
//   to the bit. An error flushes the waiting texts first, so every sample
//   before the failing line has its text, as in the plain way.
//
// SeriesBuilderTest pins the builder against buildSeriesPlain.
#include <exception>
#include <span>
#include <stdexcept>
#include <utility>

#include "report/SeriesBuilder.h"
#include "text/NumberText.h"

namespace korvald::report {

SeriesBuilder::SeriesBuilder(std::vector<WindowSample>& series, const Correction& correction,
                             bool showMkt, std::string_view activationEnergy, int plotDecimals)
    : series_(series), correction_(correction), plotDecimals_(plotDecimals) {
  if (showMkt) mkt_ = startMkt(activationEnergy);
}

void SeriesBuilder::add(const SampleLine& line, const SampleTime* knownTime, bool plotted) {
  try {
    const Reading& reading = readings_.get(line.temperature(), [&](std::string_view field) {
      const long double t = text::readNumberTextExtended(field);
      const double T = correctTemperature(t, correction_);
      checkCorrectedTemperature(line.text(), field, T);
      return mkt_ ? Reading{t, T, {}, mktTerm(*mkt_, T)}
                  : Reading{t, T, plainPlotText(T, plotDecimals_), 0};
    });
    if (!plotted) {
      if (!mkt_) return;
      waitingTerms_[waiting_] = reading.mktTerm;
      waitingSamples_[waiting_] = kNotPlotted;
      if (++waiting_ == kWaiting) writeRunningTexts();
      return;
    }
    const SampleTime time = knownTime ? *knownTime : times_.read(line.timeText());
    // Each field written once: the series is fresh memory, and writing it
    // costs more than computing it. (Braces, not emplace_back's parentheses:
    // not every compiler takes those for an aggregate yet.)
    if (!mkt_) {
      series_.push_back(WindowSample{line.text(), time, static_cast<double>(reading.t), reading.T,
                                     reading.plotText});
      return;
    }
    series_.push_back(
        WindowSample{line.text(), time, static_cast<double>(reading.t), reading.T, {}});
    waitingTerms_[waiting_] = reading.mktTerm;
    waitingSamples_[waiting_] = series_.size() - 1;
    if (++waiting_ == kWaiting) writeRunningTexts();
  } catch (...) {
    // The samples before this line come first, with their own errors.
    writeRunningTexts();
    throw;
  }
}

void SeriesBuilder::plotLastAdded(const SampleLine& line) {
  if (!mkt_) {
    add(line);
    return;
  }
  // Its term is counted already: its running text is the last one written.
  writeRunningTexts();
  const Reading& reading = readings_.get(line.temperature(), [](std::string_view) -> Reading {
    throw std::logic_error("a reading plotted last was never added");
  });
  series_.push_back(WindowSample{line.text(), times_.read(line.timeText()),
                                 static_cast<double>(reading.t), reading.T, notPlottedText_});
}

void SeriesBuilder::writeRunningTexts() {
  const size_t n = std::exchange(waiting_, 0);
  std::string* texts[kWaiting];
  for (size_t k = 0; k < n; ++k)
    texts[k] = waitingSamples_[k] == kNotPlotted ? &notPlottedText_
                                                 : &series_[waitingSamples_[k]].plotText;
  if (n > 0)
    addTermTexts(*mkt_, std::span<const double>(waitingTerms_, n), plotDecimals_,
                 std::span<std::string* const>(texts, n));
}

}  // namespace korvald::report
