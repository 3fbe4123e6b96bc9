/*
 * Turns the histogram lines of a logger export into the bins the protocol shows, each line being
 * one temperature bin with its edges and the time spent in it, read from fixed positions. binPlace
 * sorts each line into one of three places: outside the chosen range, skipped for being under the
 * minimum time, or shown. selectBins keeps the shown lines in their order, and skippedBins counts
 * the skipped ones and sums their minutes. histogramBins brings these together with the printed
 * edge and time texts and, in share mode, each bin's share of the time of all lines. A line's time
 * is read from column 34 for the filter and from the line's tail for totals and texts.
 */
#include "report/Histogram.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "report/OptionError.h"
#include "text/Cut.h"
#include "text/FixedText.h"
#include "text/NumberText.h"

namespace korvald::report {

using text::cut;
using text::length;

namespace {

// Positions of a histogram line (from 1).
constexpr long kFilterTimeFrom = 34;
constexpr long kLowFrom = 1, kHighFrom = 14, kEdgeLength = 9;
// Lines of at least 55 characters carry the days with five digits.
constexpr long kLongLine = 55;
constexpr long kLongTail = 21, kShortTail = 19;

constexpr long kMinutesPerHour = 60;
constexpr long kMinutesPerDay = 1440;

// days:hh:mm from a long or short time text, e.g. "00007:03:12" or "07:03:12".
std::string tailTime(std::string_view line) {
  const long l = length(line);
  // Long lines carry five-digit days, so their tail is two characters longer.
  const long count = l >= kLongLine ? kLongTail : kShortTail;
  std::string tail = cut(line, l - count, count);
  tail = text::replaceIgnoringCase(tail, "сут.", ":");
  tail = text::replaceIgnoringCase(tail, "ч.", ":");
  // "мин." is removed before "мин", so the dot after the unit goes with it.
  for (std::string_view unit : {"мин.", "мин"}) tail = text::removeIgnoringCase(tail, unit);
  return text::removeBlanks(tail);
}

long minutesOf(long days, long hours, long minutes) {
  return minutes + kMinutesPerHour * hours + kMinutesPerDay * days;
}

// The minutes of one row as the total counts them.
long tailMinutes(std::string_view line) {
  const bool longForm = length(line) >= kLongLine;
  const std::string time = tailTime(line);
  const long dayLength = longForm ? 5 : 2;
  // The time is read from its colon form: "07:03:12" gives days "07", hours from position 4 and
  // minutes from position 7, which is 12 + 180 + 10080 = 10272 minutes.
  return minutesOf(text::readWholeNumber(cut(time, 1, dayLength)),
                   text::readWholeNumber(cut(time, dayLength + 2, 2)),
                   text::readWholeNumber(cut(time, dayLength + 5, 2)));
}

// "-40.000" → "-40", "12.500" → "12.5", "0.000" → "0". Zeros are only
// trailing decimals when there is a decimal point: "20" stays "20".
std::string edgeText(std::string_view line, long from) {
  std::string edge = text::removeBlanks(cut(line, from, kEdgeLength));
  if (edge.find('.') == std::string::npos) return edge;
  while (!edge.empty() && edge.back() == '0') edge.pop_back();
  while (!edge.empty() && edge.back() == '.') edge.pop_back();
  return edge;
}

bool isPartial(const ReportOptions& options) {
  return options.histogramRange == HistogramRange::Partial;
}

bool isShareMode(const ReportOptions& options) {
  return options.histogramValues == HistogramValues::Share;
}

}  // namespace

long binMinutesForFilter(std::string_view line) {
  std::string rest = cut(line, kFilterTimeFrom, length(line) - kFilterTimeFrom);
  rest = text::removeBlanks(rest);
  for (std::string_view unit : {"сут", "ч", "мин", "."})
    rest = text::removeIgnoringCase(rest, unit);
  // Units and dots are removed first, so only digits are counted: seven or more mean five-digit
  // days, as in the tail.
  const long dayLength = length(rest) >= 7 ? 5 : 2;
  return minutesOf(text::readWholeNumber(cut(rest, 1, dayLength)),
                   text::readWholeNumber(cut(rest, dayLength + 1, 2)),
                   text::readWholeNumber(cut(rest, dayLength + 3, 2)));
}

double binTemperature(std::string_view line) {
  std::string temperature = cut(line, 1, text::position(line, "°C"));
  // Only the capital: a text such as "1c.5" is no temperature and stays one.
  for (std::string_view x : {"C", "°"}) temperature = text::removeAll(temperature, x);
  // A text that does not read as a number gives NaN. NaN fails both range comparisons in binPlace,
  // so such a bin falls outside a partial range.
  return text::readPointNumber(text::removeBlanks(temperature))
      .value_or(std::numeric_limits<double>::quiet_NaN());
}

double readRangeEnd(std::string_view text) {
  const std::string end = text::removeAll(text::removeBlanks(text), "+");
  // Blanks and plus signs are removed, so "+5" reads as 5. An empty end counts as 0, and a text
  // that is not a point number goes to readNumberText.
  if (end.empty()) return 0;
  if (const auto value = text::readPointNumber(end)) return *value;
  return text::readNumberText(end);
}

namespace {

// The minimum and the range ends, read once per selection.
struct BinRange {
  long minimum = 0;
  bool partial = false;
  double from = 0, to = 0;
};

BinRange binRange(const ReportOptions& options) {
  BinRange range{
      .minimum = readOption(ReportOption::MinBinMinutes,
                            [&] { return text::readWholeNumber(options.minBinMinutes); }),
      .partial = isPartial(options)};
  // The range ends are read only for a partial range. Otherwise they stay 0 and no bin is compared
  // with them.
  if (range.partial) {
    range.from =
        readOption(ReportOption::RangeFrom, [&] { return readRangeEnd(options.rangeFrom); });
    range.to = readOption(ReportOption::RangeTo, [&] { return readRangeEnd(options.rangeTo); });
  }
  return range;
}

// Out of the range (or holding no time), left out by the minimum, or shown.
enum class BinPlace { Outside, Skipped, Shown };

BinPlace binPlace(const std::string& line, const BinRange& range) {
  const long minutes = binMinutesForFilter(line);
  if (range.partial) {
    const double t = binTemperature(line);
    // The range is open: a bin at exactly `from` or `to` is outside it.
    if (!(range.from < t && t < range.to)) return BinPlace::Outside;
  }
  // A bin without time is shown only when the minimum is below 0 (every
  // bin asked for); it is never counted as skipped.
  if (minutes >= range.minimum && (minutes > 0 || range.minimum < 0)) return BinPlace::Shown;
  // With a minimum of 10, a 12-minute bin is shown, a 5-minute bin is skipped and a 0-minute bin
  // is outside; with a minimum of -1, the 0-minute bin is shown.
  return minutes > 0 ? BinPlace::Skipped : BinPlace::Outside;
}

}  // namespace

std::vector<std::string> selectBins(const std::vector<std::string>& histogramRows,
                                    const ReportOptions& options) {
  const BinRange range = binRange(options);
  std::vector<std::string> shown;
  for (const std::string& line : histogramRows)
    if (binPlace(line, range) == BinPlace::Shown) shown.push_back(line);
  return shown;
}

SkippedBins skippedBins(const std::vector<std::string>& histogramRows,
                        const ReportOptions& options) {
  const BinRange range = binRange(options);
  SkippedBins skipped;
  for (const std::string& line : histogramRows) {
    if (binPlace(line, range) != BinPlace::Skipped) continue;
    ++skipped.bins;
    // Whether a bin counts as skipped follows the filter's reading of its time, but its minutes
    // are summed from the tail, as the total's are.
    skipped.minutes += tailMinutes(line);
  }
  // The share is worked out only when some bin was skipped and the total is positive; otherwise it
  // keeps its initial value.
  if (skipped.bins > 0) {
    const long total = histogramTotal(histogramRows);
    if (total > 0)
      skipped.share = static_cast<double>(static_cast<long double>(skipped.minutes) / total * 100);
  }
  return skipped;
}

std::optional<std::string> skippedText(const SkippedBins& skipped) {
  if (skipped.bins == 0) return std::nullopt;
  const long days = skipped.minutes / kMinutesPerDay;
  // 1530 minutes give 1 day, 1 hour and 30 minutes, printed as "1 сут. 01 ч. 30 мин.", with the
  // days left unpadded.
  const long hours = skipped.minutes % kMinutesPerDay / kMinutesPerHour;
  const long minutes = skipped.minutes % kMinutesPerHour;
  char time[64];
  std::snprintf(time, sizeof time, "%ld сут. %02ld ч. %02ld мин.", days, hours, minutes);
  return "Пропущено карманов: " + std::to_string(skipped.bins) + ", всего " + time + ", " +
         text::fixedText(skipped.share, 1) + " %";
}

long histogramTotal(const std::vector<std::string>& histogramRows) {
  long total = 0;
  // Every line counts whatever the range or minimum, so shares are of the whole histogram's time.
  for (const std::string& line : histogramRows) total += tailMinutes(line);
  return total;
}

BinTexts binTexts(std::string_view line) {
  std::string time = tailTime(line);
  // Days without leading zeros, hours and minutes with two digits.
  while (text::beginsWith(time, "00")) time.erase(0, 1);
  if (text::beginsWith(time, "0") && time.size() > 1 && time[1] != ':') time.erase(0, 1);
  return {edgeText(line, kLowFrom), edgeText(line, kHighFrom), time};
}

double binShare(std::string_view timeText, long histogramTotal) {
  const long colon = text::position(timeText, ":");
  // The days are the digits before the first colon: in "7:03:12" the colon is at 2, so the days
  // are "7", the hours start at 3 and the minutes at 6.
  const long minutes = minutesOf(text::readWholeNumber(cut(timeText, 1, colon - 1)),
                                 text::readWholeNumber(cut(timeText, colon + 1, 2)),
                                 text::readWholeNumber(cut(timeText, colon + 4, 2)));
  // A total of 0 means no row holds any time: no bin has a share of it.
  if (histogramTotal == 0) return 0;
  return static_cast<double>(static_cast<long double>(minutes) / histogramTotal * 100);
}

std::string rangeText(const ReportOptions& o) {
  return "Диапазон от " + o.rangeFrom + "°C до " + o.rangeTo + "°C.";
}

std::string skipText(const ReportOptions& o) {
  return "Пропуская карманы, заполненные меньше чем " + o.minBinMinutes + " мин.";
}

HistogramSelection histogramBins(const std::vector<std::string>& histogramRows,
                                 const ReportOptions& options) {
  HistogramSelection selection;
  const std::vector<std::string> shown = selectBins(histogramRows, options);
  // The total is needed only for shares. Outside share mode it stays empty, and every bin's share
  // stays 0.
  if (isShareMode(options)) selection.total = histogramTotal(histogramRows);
  selection.skipped = skippedBins(histogramRows, options);
  selection.bins.reserve(shown.size());
  for (const std::string& line : shown) {
    BinTexts texts = binTexts(line);
    HistogramBin bin{line, std::move(texts.lowText), std::move(texts.highText),
                     std::move(texts.timeText), 0};
    if (selection.total) bin.share = binShare(bin.timeText, *selection.total);
    selection.bins.push_back(std::move(bin));
  }
  return selection;
}

}  // namespace korvald::report
