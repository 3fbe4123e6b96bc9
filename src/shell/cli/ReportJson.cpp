#include "shell/cli/ReportJson.h"

#include "report/Excursions.h"
#include "report/Histogram.h"
#include "report/ReportError.h"
#include "text/NumberText.h"

namespace korvald::cli {

namespace {

using nlohmann::ordered_json;

// Runs `compute`; a failure of the computation becomes the section's error.
template <typename Compute>
ordered_json sectionOrError(Compute compute) {
  try {
    return compute();
  } catch (const text::ConversionError& e) {
    return {{"error", e.what()}};
  } catch (const report::ReportError& e) {
    return {{"error", e.what()}};
  }
}

ordered_json intervalJson(const report::ExcursionInterval& interval) {
  const auto rowTexts = report::intervalRowTexts(interval);
  return {{"kind", interval.kind},
          {"startText", interval.startText},
          {"endText", interval.endText},
          {"minutes", interval.minutes},
          {"rowTexts", rowTexts}};
}

ordered_json optionalNumber(const std::optional<long>& value) {
  return value ? ordered_json(*value) : ordered_json(nullptr);
}

}  // namespace

ordered_json excursionsJson(const LoggerExport& loaded, const ReportOptions& options) {
  return sectionOrError([&] {
    const auto intervals =
        report::excursionIntervals(loaded.excursionLines, options.minExcursionMinutes);
    const report::ExcursionTotals totals = report::excursionTotals(intervals);
    ordered_json list = ordered_json::array();
    for (const auto& interval : intervals) list.push_back(intervalJson(interval));
    return ordered_json{
        {"intervals", std::move(list)},
        {"upperTotal", totals.upperTotal},
        {"lowerTotal", totals.lowerTotal},
        {"upperTotalTexts", totals.upperTotalTexts},
        {"lowerTotalTexts", totals.lowerTotalTexts},
        {"summary",
         report::noExcursionTexts(options, loaded.upperBoundText, loaded.lowerBoundText)},
    };
  });
}

ordered_json histogramJson(const LoggerExport& loaded, const ReportOptions& options) {
  return sectionOrError([&] {
    const report::HistogramSelection selection =
        report::histogramBins(loaded.histogramRows, options);
    ordered_json bins = ordered_json::array();
    for (const auto& bin : selection.bins)
      bins.push_back(
          {{"lowText", bin.lowText},
           {"highText", bin.highText},
           {"timeText", bin.timeText},
           {"share", selection.total ? ordered_json(bin.share) : ordered_json(nullptr)}});
    return ordered_json{{"bins", std::move(bins)},
                        {"total", optionalNumber(selection.total)},
                        {"rangeText", report::rangeText(options)},
                        {"skipText", report::skipText(options)}};
  });
}

ordered_json graphJson(const LoggerExport& loaded, const ReportOptions& options,
                       const report::GraphForm& form) {
  return sectionOrError([&] {
    const report::GraphSeries graph = report::graphSeries(loaded.sampleLines, options, form);
    ordered_json samples = ordered_json::array();
    for (const auto& sample : graph.windowSeries)
      samples.push_back({{"time", report::isoMinuteText(sample.time)},
                         {"t", sample.t},
                         {"T", sample.T},
                         {"plotText", sample.plotText}});
    ordered_json table = ordered_json::array();
    for (size_t i = 0; i < graph.tableSize(); ++i) {
      report::TableRow row = graph.tableRow(i);
      table.push_back({{"timeText", std::move(row.timeText)}, {"valueText", row.valueText}});
    }
    return ordered_json{{"windowText", report::windowText(options)},
                        {"samples", std::move(samples)},
                        {"table", std::move(table)}};
  });
}

report::GraphForm graphFormOf(Generator generator) {
  return generator == Generator::OpenOffice ? report::kOpenOfficeGraph : report::kExcelGraph;
}

void addReportSections(ordered_json& result, const LoggerExport& loaded,
                       const ReportOptions& options, Generator generator) {
  result["excursions"] = excursionsJson(loaded, options);
  result["histogram"] = histogramJson(loaded, options);
  result["graph"] = graphJson(loaded, options, graphFormOf(generator));
}

}  // namespace korvald::cli
