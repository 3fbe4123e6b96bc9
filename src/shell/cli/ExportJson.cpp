/*
 * Turns a loaded logger export into one JSON object, each key named after the export member whose
 * value it holds.
 */
#include "shell/cli/ExportJson.h"

namespace korvald::cli {

// Keys come out in the order written below, because ordered_json keeps insertion order; a plain
// nlohmann::json object would sort them alphabetically.
nlohmann::ordered_json exportJson(const LoggerExport& e) {
  // Each key repeats its member's name, so renaming or reordering a member changes the JSON that
  // readers of this output see.
  return {
      {"deviceLine", e.deviceLine},           {"deviceSerial", e.deviceSerial},
      {"deviceModel", e.deviceModel},         {"deviceRange", e.deviceRange},
      {"upperBoundText", e.upperBoundText},   {"lowerBoundText", e.lowerBoundText},
      {"coefficientA", e.coefficientA},       {"coefficientB", e.coefficientB},
      {"statusLines", e.statusLines},         {"labelLines", e.labelLines},
      {"excursionLines", e.excursionLines},   {"histogramRows", e.histogramRows},
      {"sampleLines", e.sampleLines},         {"sampleDates", e.sampleDates},
      {"firstSampleDate", e.firstSampleDate}, {"lastSampleDate", e.lastSampleDate},
      {"firstSampleHour", e.firstSampleHour}, {"firstSampleMinute", e.firstSampleMinute},
      {"lastSampleHour", e.lastSampleHour},   {"lastSampleMinute", e.lastSampleMinute},
  };
}

}  // namespace korvald::cli
