/*
 * Builds the window samples the reference way, one line at a time: each temperature field is read,
 * corrected and checked, then turned into plot text. That text is the running mean kinetic text
 * after the sample is counted, or else the fixed text of the corrected value.
 */
#include "report/SeriesBuilder.h"

#include "text/FixedText.h"
#include "text/NumberText.h"

namespace korvald::report {

std::string plainPlotText(double T, int decimals) { return text::fixedText(T, decimals, 8, '.'); }

std::vector<WindowSample> buildSeriesPlain(const std::vector<std::string_view>& lines,
                                           const Correction& correction, bool showMkt,
                                           std::string_view activationEnergy, int plotDecimals) {
  std::optional<MktAccumulator> mkt;
  if (showMkt) mkt = startMkt(activationEnergy);
  SampleTimeReader times;
  std::vector<WindowSample> series;
  for (std::string_view text : lines) {
    const SampleLine line(text);
    const std::string_view field = line.temperature();
    const long double t = text::readNumberTextExtended(field);
    const double T = correctTemperature(t, correction);
    checkCorrectedTemperature(line.text(), field, T);
    // The running value comes from addSample after this sample is added, so the first sample's
    // text reflects that reading alone.
    std::string plotText =
        mkt ? mktText(addSample(*mkt, T), plotDecimals) : plainPlotText(T, plotDecimals);
    // The time is read only after the temperature, so a line with both fields bad throws the
    // temperature error.
    series.push_back(WindowSample{line.text(), times.read(line.timeText()), static_cast<double>(t),
                                  T, std::move(plotText)});
  }
  return series;
}

}  // namespace korvald::report
