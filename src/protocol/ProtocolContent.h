// What a protocol prints, computed from the loaded export and the options
// before a section writes it: both generators render this content and
// `korvald inspect` prints it, so what one shows is what the others print.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "export/LoggerExport.h"
#include "protocol/Conclusion.h"
#include "protocol/ProtocolTexts.h"
#include "report/Excursions.h"
#include "report/Histogram.h"
#include "report/ReportOptions.h"
#include "report/SampleSeries.h"

namespace korvald::protocol {

// The periods the sections cover. The excursion log and the histogram are
// kept by the logger for its whole mission, the readings only as far as its
// memory goes: when the mission began before the first reading held, each
// section says which period it covers. Times are "dd.mm.yyyy hh:mm".
struct PeriodsContent {
  std::optional<std::array<std::string, 2>> mission;   // absent when the export tells nothing
  std::optional<std::array<std::string, 2>> readings;  // absent without readings
  // When the periods differ: the line of the excursion and histogram
  // sections, and that of the graph and its table.
  std::optional<std::string> missionText;
  std::optional<std::string> readingsText;
};
PeriodsContent periodsContent(const LoggerExport& loaded);

// Intervals a list leaves out, and the line under the totals that says so.
struct LeftOutIntervals {
  long intervals = 0;
  long minutes = 0;
  std::optional<std::string> text;  // absent when none is left out
};

// The excursion section: the joined intervals long enough to show, the
// totals of every recorded interval (the time out does not shrink with the
// minimum or a list switched off), what the lists leave out, and the lines
// printed in place of the tables when none is shown.
struct ExcursionContent {
  std::vector<report::ExcursionInterval> intervals;
  // Start, end and duration of each interval as its table row prints them.
  std::vector<std::array<std::string, 3>> rowTexts;
  report::ExcursionTotals totals;
  // The intervals of the shown lists shorter than the minimum.
  LeftOutIntervals hidden;
  // The recorded intervals of a kind whose list is switched off.
  LeftOutIntervals upperListOff, lowerListOff;
  std::array<std::string, 4> summaryLines;
  // The period the section covers, when the sections' periods differ.
  std::optional<std::string> periodText;

  // The lines printed under the totals, in order.
  std::vector<std::string> totalsNotes() const;
};

// The histogram section: the bins shown, with shares in share mode, and the
// lines under its heading.
struct HistogramContent {
  report::HistogramSelection selection;
  std::string rangeText;
  std::string skipText;
  // How many bins the minimum leaves out and their time; absent when none.
  std::optional<std::string> skippedText;
  // The period the section covers, when the sections' periods differ.
  std::optional<std::string> periodText;

  bool inShares() const { return selection.total.has_value(); }
  // The title of the bins' value in the chart data.
  const char* valueTitle() const { return texts::histogramValueTitle(inShares()); }
  const char* axisTitle() const { return texts::histogramAxisTitle(inShares()); }
};

// The decimals a protocol prints a temperature with: those the logger
// resolves. The models of the narrow ranges read to 0,125 °C, the others to
// 0,5 °C; a model the range table does not know prints three, so that no
// reading loses a digit it has.
int temperatureDecimals(const LoggerExport& loaded);

// A mean kinetic temperature is printed with two decimals.
inline constexpr int kMktDecimals = 2;

// A value as the protocol itself writes it: fixed decimals, decimal comma.
std::string printedNumber(double value, int decimals);

// The number format of a spreadsheet cell that shows `decimals` decimals, in
// the local form ("0,0" for one).
std::string localDecimalFormat(int decimals);

// The graph window's line, "Интервал с dd.mm.yyyy hh:mm по dd.mm.yyyy hh:mm",
// with dots in its dates whatever the export wrote.
std::string printedWindowText(const ReportOptions& options);

// A number the export or the window gives as text (a bound, a range end),
// written with the decimal comma.
std::string printedNumberText(std::string text);

// A bin as a pie names it: "4…5 °C", and with its share "4…5 °C — 57,52 %".
std::string binName(const report::HistogramBin& bin);
std::string pieLabel(const report::HistogramBin& bin, bool withShare);

// A chart's time labels: "dd.mm.yyyy hh:mm" in the office's and the
// workbook's local notation.
inline constexpr const char* kAxisDateTimeFormat = "DD.MM.YYYY HH:MM";

// A row of the printed sample table: "dd.mm.yy hh:mm" and the value.
struct PrintedRow {
  std::string timeText;
  std::string valueText;
};

// The graph section in the generator's form (its window rule, compression
// and decimals): the plotted samples, the printed table and the window line.
struct GraphContent {
  std::string windowText;
  report::GraphSeries series;
  // The period the readings cover, when the sections' periods differ.
  std::optional<std::string> periodText;
  // The decimals of the printed table's values: the logger's for readings,
  // two for the mean kinetic temperature.
  int valueDecimals = 1;

  // The title of the printed table's value columns.
  const char* tableValueTitle() const {
    return series.showMkt ? texts::kMktColumnTitle : texts::kTemperatureColumnTitle;
  }
  // The listed sample number `row` (from 0) as the table prints it, in both
  // generators alike.
  PrintedRow printedRow(size_t row) const;
};

// The status or label lines as page 1 prints them: the export closes such a
// block with the heading of the next one ("Выходы за пределы:", "Ярлык:"),
// which the reader keeps but which, printed, reads like an empty list.
// The next block's heading is left out with or without its colon.
std::vector<std::string> printedBlockLines(const std::vector<std::string>& lines);

// The label block's heading over its printed lines: "Ярлык", or "Ярлык: нет"
// when there is no label, rather than a heading over nothing.
std::string labelHeading(const std::vector<std::string>& printedLabel);

// Each section's content alone. A text that is no number, or an option the
// computations refuse, throws the error the run shows (text::ConversionError,
// report::ReportError). The graph's samples view `loaded.sampleLines`, which
// must outlive them.
ExcursionContent excursionContent(const LoggerExport& loaded, const ReportOptions& options);
HistogramContent histogramContent(const LoggerExport& loaded, const ReportOptions& options);
GraphContent graphContent(const LoggerExport& loaded, const ReportOptions& options,
                          const report::GraphForm& form);

// One run's content: the sections the options show, each computed once.
struct ProtocolContent {
  ExcursionContent excursions;
  std::optional<HistogramContent> histogram;  // with showHistogram
  std::optional<GraphContent> graph;          // with showGraph
  // Printed whatever the options show.
  ConclusionContent conclusion;
};

// The whole content, in the order the protocol prints its sections, so the
// first section that cannot be computed gives the run's error, as writing
// the sections one by one would.
ProtocolContent protocolContent(const LoggerExport& loaded, const ReportOptions& options,
                                const report::GraphForm& form);

}  // namespace korvald::protocol
