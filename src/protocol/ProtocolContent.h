// What a protocol prints, computed from the loaded export and the options
// before a section writes it: both generators render this content and
// `korvald inspect` prints it, so what one shows is what the others print.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "export/LoggerExport.h"
#include "report/Excursions.h"
#include "report/Histogram.h"
#include "report/ReportOptions.h"
#include "report/SampleSeries.h"

namespace korvald::protocol {

// The excursion section: the joined intervals long enough to show, their
// totals, and the lines printed in place of the tables when none is shown.
struct ExcursionContent {
  std::vector<report::ExcursionInterval> intervals;
  // Start, end and duration of each interval as its table row prints them.
  std::vector<std::array<std::string, 3>> rowTexts;
  report::ExcursionTotals totals;
  std::array<std::string, 4> summaryLines;
};

// The title of a histogram's values, in shares or in times.
inline const char* histogramValueTitle(bool inShares) {
  return inShares ? "Доля, %" : "Время, сут:ч:м";
}

// The title of the histogram chart's value axis. In times its labels count
// whole hours, so the title says hours, not the table's d:hh:mm.
inline const char* histogramAxisTitle(bool inShares) { return inShares ? "Доля, %" : "Время, ч"; }

// The histogram section: the bins shown, with shares in share mode, and the
// two lines under its heading.
struct HistogramContent {
  report::HistogramSelection selection;
  std::string rangeText;
  std::string skipText;

  bool inShares() const { return selection.total.has_value(); }
  // The title of the bins' value in the chart data.
  const char* valueTitle() const { return histogramValueTitle(inShares()); }
  const char* axisTitle() const { return histogramAxisTitle(inShares()); }
};

// The graph section in the generator's form (its window rule, compression
// and decimals): the plotted samples, the printed table and the window line.
struct GraphContent {
  std::string windowText;
  report::GraphSeries series;

  // The title of the printed table's value columns.
  const char* tableValueTitle() const { return series.showMkt ? "СКТ,°C" : "Темпер.,°C"; }
};

// The status or label lines as page 1 prints them: the export closes such a
// block with the heading of the next one ("Выходы за пределы:", "Ярлык:"),
// which the reader keeps but which, printed, reads like an empty list.
std::vector<std::string> printedBlockLines(const std::vector<std::string>& lines);

// Each section's content alone. A text that is no number, or an option the
// computations refuse, throws the error the run shows (text::ConversionError,
// report::ReportError). The graph's samples view `loaded.sampleLines`, which
// must outlive them.
ExcursionContent excursionContent(const LoggerExport& loaded, const ReportOptions& options);
HistogramContent histogramContent(const LoggerExport& loaded, const ReportOptions& options);
GraphContent graphContent(const LoggerExport& loaded, const ReportOptions& options,
                          const report::GraphForm& form);

// One run's content: the sections the options show, each computed once.
struct ProtocolContent {
  ExcursionContent excursions;
  std::optional<HistogramContent> histogram;  // with showHistogram
  std::optional<GraphContent> graph;          // with showGraph
};

// The whole content, in the order the protocol prints its sections, so the
// first section that cannot be computed gives the run's error, as writing
// the sections one by one would.
ProtocolContent protocolContent(const LoggerExport& loaded, const ReportOptions& options,
                                const report::GraphForm& form);

}  // namespace korvald::protocol
