/*
 * Turns one logger export's report content into ordered JSON sections for the inspect command.
 * Each computed section (excursions, histogram, graph, conclusion) runs inside sectionOrError, so
 * a conversion or report failure becomes {"error": message} for that section alone while the other
 * sections still appear. Periods, sign-off lines and the source line are computed without that
 * guard. addReportSections is the entry point: it fills the result's keys in a fixed order and
 * derives the graph form once per use from the generator name, so the conclusion and the graph
 * always get the same form.
 */
#include "shell/cli/ReportJson.h"

#include "protocol/Conclusion.h"
#include "protocol/GeneratorRegistry.h"
#include "report/ReportError.h"
#include "text/NumberText.h"

namespace korvald::cli {

namespace {

using nlohmann::ordered_json;

// Runs `compute`; a failure of the computation becomes the section's error.
template <typename Compute>
ordered_json sectionOrError(Compute compute) {
  // Only text::ConversionError and report::ReportError are caught here; any other exception leaves
  // the section and reaches the caller of addReportSections.
  try {
    return compute();
  } catch (const text::ConversionError& e) {
    return {{"error", e.what()}};
  } catch (const report::ReportError& e) {
    return {{"error", e.what()}};
  }
}

ordered_json optionalNumber(const std::optional<long>& value) {
  // An absent value becomes JSON null rather than a missing key, so every section keeps the same
  // set of keys.
  return value ? ordered_json(*value) : ordered_json(nullptr);
}

}  // namespace

ordered_json contentJson(const protocol::ExcursionContent& content) {
  ordered_json list = ordered_json::array();
  // rowTexts is indexed with the same i as intervals, so it must hold at least as many entries as
  // there are intervals.
  for (size_t i = 0; i < content.intervals.size(); ++i) {
    const report::ExcursionInterval& interval = content.intervals[i];
    list.push_back({{"kind", interval.kind},
                    {"startText", interval.startText},
                    {"endText", interval.endText},
                    {"minutes", interval.minutes},
                    {"rowTexts", content.rowTexts[i]}});
  }
  const report::ExcursionTotals& totals = content.totals;
  // An absent hidden.text is written as null, like the other optional values.
  return {{"intervals", std::move(list)},
          {"upperTotal", totals.upperTotal},
          {"lowerTotal", totals.lowerTotal},
          {"upperTotalTexts", totals.upperTotalTexts},
          {"lowerTotalTexts", totals.lowerTotalTexts},
          {"hidden",
           {{"intervals", content.hidden.intervals},
            {"minutes", content.hidden.minutes},
            {"text",
             content.hidden.text ? ordered_json(*content.hidden.text) : ordered_json(nullptr)}}},
          {"summary", content.summaryLines}};
}

ordered_json contentJson(const protocol::HistogramContent& content) {
  const report::HistogramSelection& selection = content.selection;
  ordered_json bins = ordered_json::array();
  // A bin's share is null whenever the selection has no total, so no share is shown without the
  // figure it would be a part of.
  for (const auto& bin : selection.bins)
    bins.push_back({{"lowText", bin.lowText},
                    {"highText", bin.highText},
                    {"timeText", bin.timeText},
                    {"share", selection.total ? ordered_json(bin.share) : ordered_json(nullptr)}});
  return {{"bins", std::move(bins)},
          {"total", optionalNumber(selection.total)},
          {"rangeText", content.rangeText},
          {"skipText", content.skipText},
          {"skipped",
           {{"bins", selection.skipped.bins},
            {"minutes", selection.skipped.minutes},
            {"share", selection.skipped.share},
            {"text",
             content.skippedText ? ordered_json(*content.skippedText) : ordered_json(nullptr)}}}};
}

ordered_json contentJson(const protocol::GraphContent& content) {
  const report::GraphSeries& graph = content.series;
  ordered_json samples = ordered_json::array();
  for (const auto& sample : graph.windowSeries)
    samples.push_back({{"time", report::isoMinuteText(sample.time)},
                       {"t", sample.t},
                       {"T", sample.T},
                       {"plotText", sample.plotText}});
  ordered_json table = ordered_json::array();
  // The table is built from printedRow(i) for each i below tableSize(); its texts are moved out of
  // the temporary row instead of being copied.
  for (size_t i = 0; i < graph.tableSize(); ++i) {
    protocol::PrintedRow row = content.printedRow(i);
    table.push_back(
        {{"timeText", std::move(row.timeText)}, {"valueText", std::move(row.valueText)}});
  }
  return {{"windowText", content.windowText},
          {"samples", std::move(samples)},
          {"table", std::move(table)}};
}

ordered_json excursionsJson(const LoggerExport& loaded, const ReportOptions& options) {
  // Every section wrapper takes the same loaded export and options, so each section can fail on
  // its own without stopping the rest.
  return sectionOrError([&] { return contentJson(protocol::excursionContent(loaded, options)); });
}

ordered_json histogramJson(const LoggerExport& loaded, const ReportOptions& options) {
  return sectionOrError([&] { return contentJson(protocol::histogramContent(loaded, options)); });
}

ordered_json graphJson(const LoggerExport& loaded, const ReportOptions& options,
                       const report::GraphForm& form) {
  return sectionOrError([&] { return contentJson(protocol::graphContent(loaded, options, form)); });
}

report::GraphForm graphFormOf(const std::string& generator) {
  // Any name other than the OpenOffice generator's, including an empty or unknown one, gets the
  // Excel graph form.
  return generator == protocol::kOpenOfficeGenerator ? report::kOpenOfficeGraph
                                                     : report::kExcelGraph;
}

ordered_json periodsJson(const LoggerExport& loaded) {
  const protocol::PeriodsContent periods = protocol::periodsContent(loaded);
  // The lambda is generic because the period fields are optionals of different types; an empty one
  // becomes null.
  auto optional = [](const auto& value) {
    return value ? ordered_json(*value) : ordered_json(nullptr);
  };
  return {{"mission", optional(periods.mission)},
          {"readings", optional(periods.readings)},
          {"text", optional(periods.missionText)},
          {"readingsText", optional(periods.readingsText)}};
}

ordered_json conclusionJson(const LoggerExport& loaded, const ReportOptions& options,
                            const report::GraphForm& form) {
  return sectionOrError([&] {
    const protocol::ConclusionContent content = protocol::conclusionContent(loaded, options, form);
    // The verdict is "within" when withinBounds is true; every other case is reported as
    // "excursion".
    return ordered_json{{"lines", content.lines},
                        {"verdict", content.withinBounds ? "within" : "excursion"}};
  });
}

void addReportSections(ordered_json& result, const LoggerExport& loaded,
                       const ReportOptions& options, const std::string& generator) {
  // ordered_json keeps keys in insertion order, so the order of these assignments is the order of
  // the keys in the output.
  result["excursions"] = excursionsJson(loaded, options);
  result["histogram"] = histogramJson(loaded, options);
  result["periods"] = periodsJson(loaded);
  result["conclusion"] = conclusionJson(loaded, options, graphFormOf(generator));
  result["signOff"] = protocol::signOffLines();
  // Nothing is written here, so the line has no time of writing: the rest
  // is what a protocol of this export, made now, prints before it.
  result["sourceLine"] = protocol::sourceLine(protocol::unwrittenRecord(loaded));
  // graphFormOf is evaluated again here and yields the same form the conclusion got for this
  // generator.
  result["graph"] = graphJson(loaded, options, graphFormOf(generator));
}

}  // namespace korvald::cli
