// The device's temperature histogram: which bins the protocol shows, their
// texts and their shares of the total time.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "report/ReportOptions.h"

namespace korvald::report {

struct HistogramBin {
  std::string line;
  std::string lowText;  // e.g. -40 or 12.5
  std::string highText;
  std::string timeText;  // days:hh:mm, e.g. 7:03:12
  double share = 0;      // per cent of the total time (share mode only)
};

// The bin's time as the minimum test reads it (from position 34). Throws
// text::ConversionError naming a part that is not a whole number.
long binMinutesForFilter(std::string_view line);

// The bin's lower edge, read up to the first "°C". Never throws: a line
// without a readable temperature gives NaN, which lies inside no range.
double binTemperature(std::string_view line);

// A range end as the "от" and "до" boxes hold it: blanks and "+" removed,
// decimal point or comma, an empty box counting as 0 (as the launch check
// reads it). Throws text::ConversionError naming any other text.
double readRangeEnd(std::string_view text);

// The lines of the shown bins: at least `minBinMinutes` of time (a bin of
// exactly the minimum is shown, as the page's "меньше чем" says), some time
// at all unless the minimum is below 0, and, for a partial range, strictly
// between the range ends.
std::vector<std::string> selectBins(const std::vector<std::string>& histogramRows,
                                    const ReportOptions& options);

// The bins of the range that hold time but fewer minutes than the minimum:
// their count, their time and its per cent of the whole histogram's time.
struct SkippedBins {
  long bins = 0;
  long minutes = 0;
  double share = 0;
};
SkippedBins skippedBins(const std::vector<std::string>& histogramRows,
                        const ReportOptions& options);

// "Пропущено карманов: 3, всего 0 сут. 01 ч. 20 мин., 0,9 %"; absent when
// no bin is skipped.
std::optional<std::string> skippedText(const SkippedBins& skipped);

// The time of every row, shown or not, in minutes.
long histogramTotal(const std::vector<std::string>& histogramRows);

struct BinTexts {
  std::string lowText;
  std::string highText;
  std::string timeText;
};
BinTexts binTexts(std::string_view line);

// Per cent of `histogramTotal`; 0 when the total is 0 (no time at all).
double binShare(std::string_view timeText, long histogramTotal);

std::string rangeText(const ReportOptions& options);
std::string skipText(const ReportOptions& options);

struct HistogramSelection {
  std::vector<HistogramBin> bins;
  std::optional<long> total;  // share mode only
  SkippedBins skipped;
};

// Select, total (share mode), texts and shares, as a protocol run does.
HistogramSelection histogramBins(const std::vector<std::string>& histogramRows,
                                 const ReportOptions& options);

}  // namespace korvald::report
