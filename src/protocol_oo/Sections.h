// The sections of the OpenOffice protocol, each written over the shared frame
// in the order the protocol prints them.
#pragma once

#include <optional>
#include <vector>

#include "protocol_oo/ProtocolFrame.h"
#include "report/Excursions.h"
#include "report/Histogram.h"
#include "report/SampleSeries.h"

namespace korvald::protocol::oo {

// What the sections print, computed before the document is touched, in the
// order the sections would compute it: a conversion error ends the run with
// the same message, before the office has done any work.
struct ProtocolContent {
  std::vector<report::ExcursionInterval> intervals;
  report::ExcursionTotals totals;
  std::optional<report::HistogramSelection> histogram;  // with showHistogram
  std::optional<report::GraphSeries> graph;             // with showGraph
};
ProtocolContent computeContent(const RunInputs& run);

// A row below every row the protocol can write: the rows above it get their
// height before anything is placed, so charts placed by cell positions keep
// their rows.
int lastReachableRow(const ProtocolContent& content, const RunInputs& run);

void writeTitleBlock(ProtocolFrame& frame);
void writeSettingsSection(ProtocolFrame& frame);
// True when the section drew its bar chart.
bool writeExcursionSection(ProtocolFrame& frame, const ProtocolContent& content);
void writeHistogramSection(ProtocolFrame& frame, const report::HistogramSelection& histogram,
                           bool excursionChartDrawn);
void writeGraphSection(ProtocolFrame& frame, const report::GraphSeries& graph);

// The value title of the histogram's third column and chart data.
const char* histogramValueTitle(const ReportOptions& options);

}  // namespace korvald::protocol::oo
