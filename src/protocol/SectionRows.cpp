#include "protocol/SectionRows.h"

#include <algorithm>

namespace korvald::protocol {
namespace {

// A list's blank row, its title, its column headings and its rows, or the
// one row that says it holds none.
int listRows(const ExcursionContent& excursions, std::string_view kind) {
  const auto rows = std::count_if(excursions.intervals.begin(), excursions.intervals.end(),
                                  [&](const auto& interval) { return interval.kind == kind; });
  return 3 + std::max<int>(1, static_cast<int>(rows));
}

// The printed sample table's first page: three blocks side by side.
constexpr int kFirstPageBlockRows = 35;
constexpr int kFirstPageBlocks = 3;

}  // namespace

int excursionSectionRows(const ExcursionContent& excursions, const ReportOptions& options) {
  const int heading = 1 + (excursions.periodText ? 1 : 0);
  if (!options.showExcursions || excursions.intervals.empty())
    return heading + static_cast<int>(excursions.summaryLines.size());
  // The chart, the row under it, the totals' heading and their three rows.
  int rows =
      heading + kSectionChartRows + 1 + 1 + 3 + static_cast<int>(excursions.totalsNotes().size());
  if (options.excursionsUpper) rows += listRows(excursions, report::kUpperKind);
  if (options.excursionsLower) rows += listRows(excursions, report::kLowerKind);
  return rows;
}

int histogramSectionRows(const HistogramContent& histogram) {
  // The heading, the range and the skip lines.
  const int lines = 3 + (histogram.skippedText ? 1 : 0) + (histogram.periodText ? 1 : 0);
  const int bins = static_cast<int>(histogram.selection.bins.size());
  // No bin: the line that says so. Else the chart, the table's headings and
  // a row per bin.
  if (bins == 0) return lines + 1;
  return lines + kSectionChartRows + 1 + bins;
}

int graphSectionRows(const GraphContent& graph) {
  const size_t listed = graph.series.tableSize();
  if (listed > static_cast<size_t>(kFirstPageBlocks * kFirstPageBlockRows)) return kLongerThanAPage;
  // The heading, the chart and the window line under it.
  const int head = 1 + kSectionChartRows + 1;
  if (listed == 0) return head;
  // A blank row, the table's headings and its longest block.
  return head + 2 + std::min(static_cast<int>(listed), kFirstPageBlockRows);
}

}  // namespace korvald::protocol
