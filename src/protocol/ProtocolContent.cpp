#include "protocol/ProtocolContent.h"

namespace korvald::protocol {

std::vector<std::string> printedBlockLines(const std::vector<std::string>& lines) {
  auto end = lines.end();
  if (!lines.empty()) {
    const std::string& last = lines.back();
    const size_t kept = last.find_last_not_of(" \t\r");
    if (kept != std::string::npos && last[kept] == ':') --end;
  }
  return {lines.begin(), end};
}

ExcursionContent excursionContent(const LoggerExport& loaded, const ReportOptions& options) {
  ExcursionContent content;
  content.intervals =
      report::excursionIntervals(loaded.excursionLines, options.minExcursionMinutes);
  content.rowTexts.reserve(content.intervals.size());
  for (const report::ExcursionInterval& interval : content.intervals)
    content.rowTexts.push_back(report::intervalRowTexts(interval));
  content.totals = report::excursionTotals(content.intervals);
  const bool noneShown = !options.showExcursions || content.intervals.empty();
  content.summaryLines =
      report::noExcursionTexts(options, loaded.upperBoundText, loaded.lowerBoundText,
                               noneShown && !loaded.excursionLines.empty());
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
