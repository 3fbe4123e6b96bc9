// The printed table of the graph: every step-th sample of the window, with its
// time and value texts.
#include "report/TableThinning.h"

#include <mutex>

#include "report/OptionError.h"
#include "report/ReportError.h"
#include "report/SampleLine.h"
#include "report/SampleSeries.h"
#include "text/FixedText.h"
#include "text/NumberText.h"

namespace korvald::report {

namespace {

std::string correctedTableText(std::string_view line, std::string_view field, const Correction& c,
                               int decimals) {
  // The correction is computed here as a·value+b in long double; checkCorrectedTemperature gets
  // the line and the field for its error text.
  const long double value = c.a * text::readNumberTextExtended(field) + c.b;
  checkCorrectedTemperature(line, field, value);
  return text::fixedText(value, decimals, 8, '.');
}

}  // namespace

size_t tableStep(std::string_view sampleStep) {
  const long step =
      readOption(ReportOption::SampleStep, [&] { return text::readWholeNumber(sampleStep); });
  // A step of 0 or less is refused: thinSeries's `i += step` would never move forward.
  if (step < 1) throw ReportError("Поле \"Шаг в отсчетах\" - заполнено неверно!");
  return static_cast<size_t>(step);
}

std::vector<WindowSample> thinSeries(const std::vector<WindowSample>& windowSeries,
                                     std::string_view sampleStep) {
  const size_t step = tableStep(sampleStep);
  std::vector<WindowSample> table;
  // E.g. 10 samples with step 3 keep indices 0, 3, 6 and 9: 4 rows, which is 10/3+1.
  table.reserve(windowSeries.size() / step + 1);
  for (size_t i = 0; i < windowSeries.size(); i += step) table.push_back(windowSeries[i]);
  return table;
}

std::string tableTimeText(const WindowSample& sample) { return shortTableTimeText(sample.line); }

std::string tableValueText(const WindowSample& sample, const Correction& c, bool showMkt,
                           int decimals) {
  // With the mean kinetic temperature, the table shows the running text already stored in
  // plotText.
  if (showMkt) return sample.plotText;
  return correctedTableText(sample.line, SampleLine(sample.line).tableValue(), c, decimals);
}

size_t GraphSeries::tableSize() const {
  // This matches the count thinSeries keeps: 10 samples with step 3 give 9/3+1=4. An empty window
  // gives 0, so size()-1 is never taken on zero.
  return windowSeries.empty() ? 0 : (windowSeries.size() - 1) / tableStep + 1;
}

TableRow GraphSeries::tableRow(size_t row) const& {
  // Row r is the window sample at index r·tableStep; `row` must be below tableSize().
  const WindowSample& sample = windowSeries[row * tableStep];
  if (showMkt) return {shortTableTimeText(sample.line), sample.plotText};
  const SampleLine line(sample.line);
  const std::string* valueText = nullptr;
  {
    // valueTexts_ is filled lazily from a const method, so lookups and insertions are serialized
    // on this lock; each distinct field text is converted and formatted once.
    const std::lock_guard lock(valueTextsLock_.mutex);
    valueText = &valueTexts_.get(line.tableValue(), [&](std::string_view field) {
      return correctedTableText(sample.line, field, correction, tableDecimals);
    });
  }
  return {shortTableTimeText(sample.line), *valueText};
}

}  // namespace korvald::report
