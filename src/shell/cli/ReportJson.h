// The "excursions", "histogram" and "graph" sections of `korvald inspect`:
// what the report computations make of the loaded export and the options.
#pragma once

#include <nlohmann/json.hpp>

#include "report/ReportOptions.h"
#include "report/SampleSeries.h"
#include "shell/cli/InspectCommand.h"
#include "export/LoggerExport.h"

namespace korvald::cli {

// Each section is {"error": message} when its computation fails, with the
// message a protocol run would show.
nlohmann::ordered_json excursionsJson(const LoggerExport& loaded, const ReportOptions& options);
nlohmann::ordered_json histogramJson(const LoggerExport& loaded, const ReportOptions& options);
nlohmann::ordered_json graphJson(const LoggerExport& loaded, const ReportOptions& options,
                                 const report::GraphForm& form);

// The window rule and number forms of a generator's graph.
report::GraphForm graphFormOf(Generator generator);

// Adds the three sections to `result`, in the schema's order.
void addReportSections(nlohmann::ordered_json& result, const LoggerExport& loaded,
                       const ReportOptions& options, Generator generator);

}  // namespace korvald::cli
