#include "protocol/ProtocolContent.h"

namespace korvald::protocol {

ExcursionContent excursionContent(const LoggerExport& loaded, const ReportOptions& options) {
  ExcursionContent content;
  content.intervals =
      report::excursionIntervals(loaded.excursionLines, options.minExcursionMinutes);
  content.rowTexts.reserve(content.intervals.size());
  for (const report::ExcursionInterval& interval : content.intervals)
    content.rowTexts.push_back(report::intervalRowTexts(interval));
  content.totals = report::excursionTotals(content.intervals);
  content.summaryLines =
      report::noExcursionTexts(options, loaded.upperBoundText, loaded.lowerBoundText);
  return content;
}

HistogramContent histogramContent(const LoggerExport& loaded, const ReportOptions& options) {
  return {.selection = report::histogramBins(loaded.histogramRows, options),
          .rangeText = report::rangeText(options),
          .skipText = report::skipText(options)};
}

GraphContent graphContent(const LoggerExport& loaded, const ReportOptions& options,
                          const report::GraphForm& form) {
  return {.windowText = report::windowText(options),
          .series = report::graphSeries(loaded.sampleLines, options, form)};
}

ProtocolContent protocolContent(const LoggerExport& loaded, const ReportOptions& options,
                                const report::GraphForm& form) {
  ProtocolContent content;
  content.excursions = excursionContent(loaded, options);
  if (options.showHistogram) content.histogram = histogramContent(loaded, options);
  if (options.showGraph) content.graph = graphContent(loaded, options, form);
  return content;
}

}  // namespace korvald::protocol
