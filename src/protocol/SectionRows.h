// The rows each section of the protocol sheet takes, from its heading to
// its last row, so that both generators decide alike whether it goes on
// below the previous one or on the next page. The generators place a few
// blocks a row apart (the OpenOffice charts keep a blank row under them):
// each count is the larger of the two.
#pragma once

#include "protocol/ProtocolContent.h"
#include "report/ReportOptions.h"

namespace korvald::protocol {

// More rows than any page holds: the section begins on a page of its own.
inline constexpr int kLongerThanAPage = 1 << 20;

// Rows a chart stands over, and the row under it an OpenOffice chart keeps
// free.
inline constexpr int kSectionChartRows = 18;

int excursionSectionRows(const ExcursionContent& excursions, const ReportOptions& options);
int histogramSectionRows(const HistogramContent& histogram);
int graphSectionRows(const GraphContent& graph);

// The sign-off lines with a blank row under each to sign on, then the
// source line; two blank rows above them.
inline constexpr int kSignOffRows = 7;
inline constexpr int kSignOffBlankRows = 2;

}  // namespace korvald::protocol
