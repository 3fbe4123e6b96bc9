/*
 * Turns the report options and the chart options into ordered JSON for the "options" section of
 * inspect, so its keys print in the order they are set here. Most fields go out as they are; the
 * three histogram radio pairs become one of two names or null, and the chart options sit as one
 * object under "chartOptions".
 */
#include "shell/cli/OptionsJson.h"

#include <optional>
#include <string_view>

namespace korvald::cli {

namespace {

// A radio pair with neither button selected is null.
template <typename Choice>
nlohmann::ordered_json choiceJson(const std::optional<Choice>& choice, std::string_view first,
                                  std::string_view second) {
  // Neither button selected prints null, so a reader can tell it apart from either choice.
  if (!choice) return nullptr;
  // The enumerator whose value is 0 prints the first name and any other value the second; a
  // histogramChart of value 0 prints "Bar", of value 1 "Pie".
  return static_cast<int>(*choice) == 0 ? first : second;
}

// One key per chart field, with nothing changed; optionsJson nests the result under
// "chartOptions", after every report option.
nlohmann::ordered_json chartJson(const ChartOptions& c) {
  nlohmann::ordered_json j;
  j["lineColor"] = c.lineColor;
  j["marker"] = c.marker;
  j["gridLines"] = c.gridLines;
  j["axisMin"] = c.axisMin;
  j["axisMax"] = c.axisMax;
  j["tempMajorUnit"] = c.tempMajorUnit;
  j["timeUnitKind"] = c.timeUnitKind;
  j["timeMajorUnit"] = c.timeMajorUnit;
  j["timeUnitIndex"] = c.timeUnitIndex;
  return j;
}

}  // namespace

nlohmann::ordered_json optionsJson(const ReportOptions& o, const ChartOptions& chart) {
  nlohmann::ordered_json j;
  j["sourceFile"] = o.sourceFile;
  j["outputDirectory"] = o.outputDirectory;
  j["openWhenDone"] = o.openWhenDone;
  j["pdfCopy"] = o.pdfCopy;
  j["titleLine1"] = o.titleLine1;
  j["titleLine2"] = o.titleLine2;
  j["showSetup"] = o.showSetup;
  j["showLabel"] = o.showLabel;
  j["showStatus"] = o.showStatus;
  j["showProtocolSettings"] = o.showProtocolSettings;
  j["showExcursions"] = o.showExcursions;
  j["excursionsUpper"] = o.excursionsUpper;
  j["excursionsLower"] = o.excursionsLower;
  j["minExcursionMinutes"] = o.minExcursionMinutes;
  j["showHistogram"] = o.showHistogram;
  j["minBinMinutes"] = o.minBinMinutes;
  // Each radio pair is printed by name, first name for its first button, rather than as a number.
  j["histogramChart"] = choiceJson(o.histogramChart, "Bar", "Pie");
  j["histogramValues"] = choiceJson(o.histogramValues, "Time", "Share");
  j["histogramRange"] = choiceJson(o.histogramRange, "Full", "Partial");
  j["rangeFrom"] = o.rangeFrom;
  j["rangeTo"] = o.rangeTo;
  j["showGraph"] = o.showGraph;
  j["sampleStep"] = o.sampleStep;
  j["compress"] = o.compress;
  j["coefA"] = o.coefA;
  j["coefB"] = o.coefB;
  j["showMkt"] = o.showMkt;
  j["activationEnergy"] = o.activationEnergy;
  j["windowStartDate"] = o.windowStartDate;
  j["windowStartHour"] = o.windowStartHour;
  j["windowStartMinute"] = o.windowStartMinute;
  j["windowEndDate"] = o.windowEndDate;
  j["windowEndHour"] = o.windowEndHour;
  j["windowEndMinute"] = o.windowEndMinute;
  j["chartOptions"] = chartJson(chart);
  return j;
}

}  // namespace korvald::cli
