#include "protocol_oo/Sections.h"

namespace korvald::protocol::oo {

ProtocolContent computeContent(const RunInputs& run) {
  const ReportOptions& options = run.options;
  const LoggerExport& logger = run.loggerExport;
  ProtocolContent content;
  content.intervals =
      report::excursionIntervals(logger.excursionLines, options.minExcursionMinutes);
  content.totals = report::excursionTotals(content.intervals);
  if (options.showHistogram)
    content.histogram = report::histogramBins(logger.histogramRows, options);
  if (options.showGraph) {
    content.graph = report::graphSeries(logger.sampleLines, options, report::kOpenOfficeGraph);
  }
  return content;
}

int lastReachableRow(const ProtocolContent& content, const RunInputs& run) {
  const LoggerExport& logger = run.loggerExport;
  // The first page: title block, settings with every label and status line.
  const int settings = 40 + static_cast<int>(logger.labelLines.size() + logger.statusLines.size());
  // Tables: two rows per interval at most (both tables), one per bin.
  const int intervals = 2 * static_cast<int>(content.intervals.size());
  const int bins = content.histogram ? static_cast<int>(content.histogram->bins.size()) : 0;
  // Graph pages after the first hold three blocks of 57 rows.
  int graphPages = 1;
  if (content.graph) {
    const int table = static_cast<int>(content.graph->tableSize());
    if (table > 105) graphPages += (table - 105 + 170) / 171;
  }
  // Page headers: title, excursions, 21 table breaks, histogram, graph pages;
  // a section starts at most one page below the last row written.
  const int pages = 1 + 1 + 21 + 1 + graphPages;
  return settings + intervals + bins + kSectionRows * (pages + 3);
}

const char* histogramValueTitle(const ReportOptions& options) {
  return options.histogramValues == HistogramValues::Share ? "Доля, %" : "Время, сут:ч:м";
}

}  // namespace korvald::protocol::oo
