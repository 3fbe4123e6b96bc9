// The "excursions", "histogram" and "graph" sections of `korvald inspect`:
// the content a protocol prints, as the generators get it.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "export/LoggerExport.h"
#include "protocol/ProtocolContent.h"
#include "report/ReportOptions.h"
#include "report/SampleSeries.h"

namespace korvald::cli {

// A section's content as JSON.
nlohmann::ordered_json contentJson(const protocol::ExcursionContent& content);
nlohmann::ordered_json contentJson(const protocol::HistogramContent& content);
nlohmann::ordered_json contentJson(const protocol::GraphContent& content);

// Each section computed alone, whatever the options show; {"error": message}
// when its computation fails, with the message a protocol run would show.
nlohmann::ordered_json excursionsJson(const LoggerExport& loaded, const ReportOptions& options);
nlohmann::ordered_json histogramJson(const LoggerExport& loaded, const ReportOptions& options);
nlohmann::ordered_json graphJson(const LoggerExport& loaded, const ReportOptions& options,
                                 const report::GraphForm& form);

// The conclusion block's lines and verdict, as the protocol prints them.
nlohmann::ordered_json conclusionJson(const LoggerExport& loaded, const ReportOptions& options,
                                      const report::GraphForm& form);
// The window rule and number forms of the named generator's graph.
report::GraphForm graphFormOf(const std::string& generator);

// Adds the content sections to `result`, in the schema's order.
void addReportSections(nlohmann::ordered_json& result, const LoggerExport& loaded,
                       const ReportOptions& options, const std::string& generator);

}  // namespace korvald::cli
