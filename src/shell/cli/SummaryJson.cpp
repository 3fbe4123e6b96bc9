/*
 * Builds the summary figures of one logger export and renders them as a JSON object. The export's
 * lines and bound texts go into a SummarySource, the report functions compute full or partial
 * figures from it, and summaryJson writes them with the export's digest, serial and model.
 */
#include "shell/cli/SummaryJson.h"

#include <exception>

#include "shell/cli/JsonOrNull.h"

namespace korvald::cli {
namespace {

report::SummarySource summarySource(const LoggerExport& loaded) {
  // Aggregate initialisation is positional: the five values must stay in the order of
  // SummarySource's members.
  return {loaded.sampleLines, loaded.excursionLines, loaded.statusLines, loaded.upperBoundText,
          loaded.lowerBoundText};
}

}  // namespace

report::SummaryFigures shipmentFigures(const LoggerExport& loaded, const ReportOptions& options,
                                       const report::GraphForm& form) {
  return report::summaryFigures(summarySource(loaded), options, form);
}

report::SummaryFigures partialShipmentFigures(const LoggerExport& loaded,
                                              const ReportOptions& options,
                                              const report::GraphForm& form) {
  return report::partialSummaryFigures(summarySource(loaded), options, form);
}

nlohmann::ordered_json summaryJson(const report::SummaryFigures& f, const std::string& exportSha256,
                                   const LoggerExport& loaded) {
  // ordered_json keeps keys in insertion order, so output lists them as written here; optional
  // figures become null through orNull.
  nlohmann::ordered_json json;
  json["exportSha256"] = exportSha256;
  json["serial"] = loaded.deviceSerial;
  json["model"] = loaded.deviceModel;
  json["firstSample"] = orNull(f.firstSample);
  json["lastSample"] = orNull(f.lastSample);
  json["samples"] = f.samples;
  json["intervalMinutes"] = orNull(f.intervalMinutes);
  json["tMin"] = orNull(f.tMin);
  json["tMinAt"] = orNull(f.tMinAt);
  json["tMax"] = orNull(f.tMax);
  json["tMaxAt"] = orNull(f.tMaxAt);
  json["tMean"] = orNull(f.tMean);
  json["mkt"] = orNull(f.mkt);
  json["activationEnergy"] = f.activationEnergy;
  json["upperBound"] = orNull(f.upperBound);
  json["lowerBound"] = orNull(f.lowerBound);
  json["minutesAbove"] = f.minutesAbove;
  json["minutesBelow"] = f.minutesBelow;
  json["excursions"] = f.excursions;
  json["verdict"] = report::verdictKey(f);
  return json;
}

nlohmann::ordered_json summarySectionJson(const LoggerExport& loaded, const ReportOptions& options,
                                          const report::GraphForm& form,
                                          const std::string& exportSha256) {
  // Any std::exception from the computation becomes {"error": message}, so the caller always gets
  // an object.
  try {
    return summaryJson(shipmentFigures(loaded, options, form), exportSha256, loaded);
  } catch (const std::exception& e) {
    return {{"error", e.what()}};
  }
}

}  // namespace korvald::cli
