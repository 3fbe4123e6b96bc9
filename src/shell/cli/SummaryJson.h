// The "summary" section of `korvald inspect`: the figures of the export's row
// in a shipment summary.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "export/LoggerExport.h"
#include "report/ReportOptions.h"
#include "report/SampleSeries.h"
#include "report/ShipmentSummary.h"

namespace korvald::cli {

// The figures of `loaded` under `options`, by the generator's window rule.
// Throws what the computation throws.
report::SummaryFigures shipmentFigures(const LoggerExport& loaded, const ReportOptions& options,
                                       const report::GraphForm& form);
// Every figure that can be computed, for an export whose protocol failed.
report::SummaryFigures partialShipmentFigures(const LoggerExport& loaded,
                                              const ReportOptions& options,
                                              const report::GraphForm& form);

// Temperatures and the mean kinetic temperature unrounded, times as
// "yyyy-mm-dd hh:mm", null for what the window gives none of.
nlohmann::ordered_json summaryJson(const report::SummaryFigures& figures,
                                   const std::string& exportSha256, const LoggerExport& loaded);

// {"error": message} when the figures cannot be computed.
nlohmann::ordered_json summarySectionJson(const LoggerExport& loaded, const ReportOptions& options,
                                          const report::GraphForm& form,
                                          const std::string& exportSha256);

}  // namespace korvald::cli
