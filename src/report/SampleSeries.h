// The samples of the temperature graph: the time window, the linear
// correction, the plotted texts and the thinned table.
#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "report/FieldMemo.h"
#include "report/ReportOptions.h"
#include "report/SampleTime.h"

namespace korvald::report {

// A sample borrows its line from the export's lines it was built from: a
// protocol run reads 100,000 samples, and the export outlives the run.
struct WindowSample {
  std::string_view line;  // the sample line as read
  SampleTime time;        // to the minute
  double t = 0;           // as recorded, °C
  double T = 0;           // corrected, a·t + b, °C
  std::string plotText;   // what the graph plots, "." as decimal separator
};

// The graph window as the six choosers of the main window hold it.
struct WindowBounds {
  std::string startDate, startHour, startMinute;
  std::string endDate, endHour, endMinute;
};
WindowBounds windowBounds(const ReportOptions& options);

// The coefficients of T = a·t + b, read once per run.
struct Correction {
  long double a = 1;
  long double b = 0;
};
// Throws text::ConversionError naming a coefficient that is not a number.
Correction readCorrection(std::string_view coefA, std::string_view coefB);

// The window by date and hour: from the first line of the start hour to the
// last line of the end hour; minutes play no part. A line of the end hour is
// taken wherever it stands, even before the start. The result views
// `sampleLines`.
std::vector<std::string_view> selectWindowByHour(const std::vector<std::string>& sampleLines,
                                                 std::string_view windowStartDate,
                                                 std::string_view windowStartHour,
                                                 std::string_view windowEndDate,
                                                 std::string_view windowEndHour);
std::vector<std::string_view> selectWindowByHour(std::vector<std::string>&&, std::string_view,
                                                 std::string_view, std::string_view,
                                                 std::string_view) = delete;

// The window by date-time to the minute, both ends included. With `compress`
// a line is kept only when its temperature field differs from that of the
// line before it in the export (inside the window or not), and the window's
// last line always. The result views `sampleLines`.
std::vector<std::string_view> selectWindowByTime(const std::vector<std::string>& sampleLines,
                                                 const WindowBounds& window, bool compress);
std::vector<std::string_view> selectWindowByTime(std::vector<std::string>&&, const WindowBounds&,
                                                 bool) = delete;

// a·t + b in extended precision, kept as a double.
double correctTemperature(long double t, const Correction& correction);

// A corrected temperature a double cannot hold stops the run: printed, it
// would be "INF" in the graph and a huge number in the table. Throws
// ReportError naming the time of `line` and its reading `field` when `value`
// is beyond the range of a double.
void checkCorrectedTemperature(std::string_view line, std::string_view field, long double value);

// One sample per line, in order. With `showMkt` the plotted text is the
// running mean kinetic temperature (activation energy read from
// `activationEnergy`); otherwise the corrected temperature. A corrected
// temperature beyond the range of a double is refused with ReportError naming
// the sample's time. The samples view `lines`' texts, which must outlive them.
std::vector<WindowSample> buildSeries(const std::vector<std::string_view>& lines,
                                      const Correction& correction, bool showMkt,
                                      std::string_view activationEnergy, int plotDecimals = 3);
std::vector<WindowSample> buildSeries(const std::vector<std::string>& lines,
                                      const Correction& correction, bool showMkt,
                                      std::string_view activationEnergy, int plotDecimals = 3);
std::vector<WindowSample> buildSeries(std::vector<std::string>&& lines, const Correction&, bool,
                                      std::string_view, int = 3) = delete;

// Samples 1, 1 + s, 1 + 2s, ... with s read as a whole number. A step below 1
// would never advance: it is refused with ReportError.
std::vector<WindowSample> thinSeries(const std::vector<WindowSample>& windowSeries,
                                     std::string_view sampleStep);

// dd.mm.yy hh:mm
std::string tableTimeText(const WindowSample& sample);

// The printed value: the plotted text with `showMkt`, otherwise a·t' + b with
// t' read from the 6 characters after the line's first "-".
std::string tableValueText(const WindowSample& sample, const Correction& correction, bool showMkt,
                           int decimals = 4);

std::string windowText(const ReportOptions& options);

// How a generator selects the window and writes the numbers.
enum class WindowRule { ByHour, ByTime };
struct GraphForm {
  WindowRule rule;
  int plotDecimals;
  int tableDecimals;
};
inline constexpr GraphForm kOpenOfficeGraph{WindowRule::ByHour, 3, 4};
inline constexpr GraphForm kExcelGraph{WindowRule::ByTime, 12, 12};

// A row of the printed table. The value text views a text the graph series
// holds (the sample's plotted text, or the corrected text of its reading), so
// a row must not outlive the series it came from.
struct TableRow {
  std::string timeText;
  std::string_view valueText;
};

// A graph as a protocol run needs it: every sample the graph plots, and the
// printed table, which lists every `tableStep`-th of them. The table's texts
// are made as they are written, row by row: a table of 100,000 rows is
// written once, and holding its texts as well would double the run's memory.
struct GraphSeries {
  std::vector<WindowSample> windowSeries;
  size_t tableStep = 1;
  Correction correction;
  bool showMkt = false;
  int tableDecimals = 4;

  size_t tableSize() const;
  // The texts of the listed sample number `row` (from 0). The row views texts
  // of this series: it is valid while the series lives unchanged. A row of a
  // temporary series would dangle at the end of the statement, so rows come
  // from a named series only: `graphSeries(...).tableRow(0)` does not compile.
  // The value texts are made once per reading, under a lock, so several
  // threads may read rows of one series at once.
  TableRow tableRow(size_t row) const&;
  TableRow tableRow(size_t row) const&& = delete;

 private:
  // A lock of its own for every copy, as every copy has a memo of its own.
  struct MemoLock {
    MemoLock() = default;
    MemoLock(const MemoLock&) noexcept {}
    MemoLock& operator=(const MemoLock&) noexcept { return *this; }
    std::mutex mutex;
  };
  // The table's value texts by reading, made once each for `correction` and
  // `tableDecimals` as they stand at the first row.
  mutable FieldMemo<std::string> valueTexts_;
  mutable MemoLock valueTextsLock_;
};

// Select, build, thin, as a protocol run does for its graph section. The
// running mean kinetic temperature counts every reading of the window, also
// those compression leaves out of the plotted samples; the window's last
// reading is always plotted, so the last value is that of the whole window. The samples view
// `sampleLines`, which must outlive them.
GraphSeries graphSeries(const std::vector<std::string>& sampleLines, const ReportOptions& options,
                        const GraphForm& form);
GraphSeries graphSeries(std::vector<std::string>&& sampleLines, const ReportOptions&,
                        const GraphForm&) = delete;

}  // namespace korvald::report
