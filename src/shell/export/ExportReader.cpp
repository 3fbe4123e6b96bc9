/*
 * Parses a logger's text export, read as CP1251 lines, into a LoggerExport. One pass over the
 * lines fills coefficient, device and bound fields from marker lines and, by a section state,
 * files other lines as status, excursion, label, histogram or sample lines. Afterwards the sample
 * times and distinct dates are taken, histogram lines are filtered and the device range is looked
 * up by model. Positions are used as counted from 1.
 */
#include "shell/export/ExportReader.h"

#include <string_view>
#include <unordered_set>

#include "text/Cp1251.h"
#include "text/Cut.h"

namespace korvald {

using text::beginsWith;
using text::cut;
using text::length;
using text::position;
using text::removeBlanks;

namespace {

enum class ExportSection { None, Status, Excursions, Label, Histogram, Samples };

constexpr std::string_view kDevice = "Устройство -";
constexpr std::string_view kCoefficients = "Коэффициенты:";
constexpr std::string_view kMultiplicative = "Мультипликативный:";
constexpr std::string_view kAdditiveWithSemicolon = "; Аддитивный:";
constexpr std::string_view kAdditive = "Аддитивный:";
constexpr std::string_view kStatus = "Данные считаны:";
constexpr std::string_view kExcursions = "Выходы за пределы";
constexpr std::string_view kLabel = "Ярлык";
constexpr std::string_view kHistogram = "Гистограмма температуры";
constexpr std::string_view kSamples = "Значения температуры";
constexpr std::string_view kDegrees = "°C";  // Latin C, as the bound lines write it

// The text between the first `marker` and the first "°C", without blanks and "°C".
std::string boundValue(std::string_view line, std::string_view marker) {
  // The value runs from just past the marker to the first "°C"; blanks are dropped and any "°C"
  // left, in either case, is removed.
  const int m = position(line, marker);
  const int c = position(line, kDegrees);
  const int from = m + length(marker);
  return text::removeIgnoringCase(removeBlanks(cut(line, from, c - from)), kDegrees);
}

void readCoefficients(std::string_view line, LoggerExport& out) {
  const int m = position(line, kMultiplicative);
  const int d = position(line, kAdditiveWithSemicolon);
  out.coefficientA = removeBlanks(cut(line, m + 19, d - m - 19));
  const int q = position(line, kAdditive);
  out.coefficientB = removeBlanks(cut(line, q + 11, length(line) - q - 11));
  out.hasCoefficients = true;
}

void readDevice(const std::string& line, LoggerExport& out) {
  // The serial runs from position 14 to the first double blank; when that gives nothing, 16
  // characters from 14 are taken.
  out.deviceSerial = cut(line, 14, position(line, "  ") - 14);
  if (out.deviceSerial.empty()) out.deviceSerial = cut(line, 14, 16);
  const int model = position(line, "DS1921");
  const int colon = position(line, ":");
  // The model runs from "DS1921" to the first colon, or to the line's end when the colon position
  // is 0.
  out.deviceModel = colon == 0 ? text::cutFrom(line, model) : cut(line, model, colon - model);
  out.deviceLine = line;
}

// With a colon at position 15, the hour is characters 13 and 14 and the minute 16 and 17.
std::string hourBeforeColon(std::string_view line, int colon) { return cut(line, colon - 2, 2); }
std::string minuteAfterColon(std::string_view line, int colon) { return cut(line, colon + 1, 2); }

}  // namespace

bool isHistogramRow(std::string_view line) {
  // A row is dropped only when its 8 characters from 27, without blanks and dashes, are exactly
  // "0"; a blank field gives "" and is kept.
  return text::removeAll(removeBlanks(cut(line, 27, 8)), "-") != "0";
}

std::string deviceRangeForModel(std::string_view model) {
  struct Rule {
    std::string_view contains;
    std::string_view range;
  };
  static constexpr Rule rules[] = {
      {"G", "(-40°С - +85°С)"},     {"Z", "(-5°С - +26°С)"},      {"H", "(+15°С - +46°С)"},
      {"L-F51", "(-10°С - +85°С)"}, {"L-F52", "(-20°С - +85°С)"}, {"L-F53", "(-30°С - +85°С)"},
      {"L-F50", "(-40°С - +85°С)"},
  };
  std::string_view range;
  // Matching does not stop: the last rule found wins, so a model containing both "Z" and "L-F51"
  // gets L-F51's range.
  for (const auto& rule : rules)
    if (model.find(rule.contains) != std::string_view::npos) range = rule.range;
  return std::string(range);
}

RangeEnds deviceRangeEnds(std::string_view range) {
  auto clean = [](std::string s) {
    for (std::string_view x : {" ", "С", "°", "+"}) s = text::removeAll(s, x);
    return s;
  };
  // For "(-40°С - +85°С)" the separator starts at 7; the 6 characters from 2 and those past the
  // separator up to the bracket, stripped of blanks, degree signs, С and plus, give "-40" and
  // "85".
  const int p = position(range, " - ");
  return {clean(cut(range, 2, p - 1)), clean(cut(range, p + 2, length(range) - p - 2))};
}

LoggerExport parseLoggerExport(std::vector<std::string> lines) {
  LoggerExport out;
  ExportSection state = ExportSection::None;
  std::vector<std::string> histogramLines;

  for (std::string& line : lines) {
    // Every marker begins with a Cyrillic letter: a line that begins with an
    // ASCII character (every sample line does) is tested for none of them.
    const bool unmarked = line.empty() || static_cast<unsigned char>(line[0]) < 0x80;
    auto begins = [&](std::string_view marker) { return !unmarked && beginsWith(line, marker); };
    // A line belongs to one section at most; it moves there once every test has seen it.
    std::vector<std::string>* section = nullptr;
    // Section tests read the state before the header tests at the end move it, so a header line is
    // never filed under the section it opens, Status excepted, which is set first.
    if (begins(kCoefficients)) readCoefficients(line, out);
    if (begins(kDevice)) readDevice(line, out);
    if (begins("Верхняя температурная граница:")) {
      out.upperBoundText = boundValue(line, "граница:");
      out.hasUpperBound = true;
    } else if (begins("Верхний температурный предел:")) {
      out.upperBoundText = boundValue(line, "предел:");
      out.hasUpperBound = true;
    }
    if (begins("Нижняя температурная граница:")) {
      out.lowerBoundText = boundValue(line, "граница:");
      out.hasLowerBound = true;
    } else if (begins("Нижний  температурный предел:")) {
      out.lowerBoundText = boundValue(line, "предел:");
      out.hasLowerBound = true;
    }
    if (begins(kStatus)) state = ExportSection::Status;
    // Label is tested before the reset below, so a histogram or samples header ending a label
    // section is kept with the label lines.
    if (state == ExportSection::Label && !line.empty()) section = &out.labelLines;
    if (begins(kHistogram) || begins(kSamples)) state = ExportSection::None;
    if (state == ExportSection::Status && !line.empty()) section = &out.statusLines;
    // Excursion lines must be longer than 50 characters and sample lines longer than 6; shorter
    // ones are dropped.
    if (state == ExportSection::Excursions && length(line) > 50) section = &out.excursionLines;
    if (state == ExportSection::Histogram && !line.empty()) section = &histogramLines;
    if (state == ExportSection::Samples && length(line) > 6) section = &out.sampleLines;
    if (begins(kExcursions)) state = ExportSection::Excursions;
    if (begins(kLabel)) state = ExportSection::Label;
    if (begins(kHistogram)) state = ExportSection::Histogram;
    if (begins(kSamples)) state = ExportSection::Samples;
    if (section) section->push_back(std::move(line));
  }

  // The first sample's time is taken once; every later sample overwrites the last one's.
  if (!out.sampleLines.empty()) {
    const std::string& first = out.sampleLines.front();
    const std::string& last = out.sampleLines.back();
    out.firstSampleHour = hourBeforeColon(first, position(first, ":"));
    out.firstSampleMinute = minuteAfterColon(first, position(first, ":"));
    out.lastSampleHour = hourBeforeColon(last, position(last, ":"));
    out.lastSampleMinute = minuteAfterColon(last, position(last, ":"));
  }

  std::unordered_set<std::string> seenDates;
  std::string_view previousPrefix;
  for (const std::string& line : out.sampleLines) {
    // Consecutive samples mostly share their date: an equal prefix needs no lookup.
    const std::string_view prefix = std::string_view(line).substr(0, 11);
    // A prefix whose length is not 11 characters is always looked up.
    if (prefix == previousPrefix && text::length(prefix) == 11) continue;
    previousPrefix = prefix;
    std::string date = removeBlanks(cut(line, 1, 11));
    // Dates are kept once each, in the order first seen.
    if (seenDates.insert(date).second) out.sampleDates.push_back(std::move(date));
  }
  if (!out.sampleDates.empty()) {
    // The last date is the last new date seen, the last sample's date only when no earlier date
    // comes back.
    out.firstSampleDate = out.sampleDates.front();
    out.lastSampleDate = out.sampleDates.back();
  }

  for (std::string& line : histogramLines)
    if (isHistogramRow(line)) out.histogramRows.push_back(std::move(line));

  // With no rule matching the model, the range is empty.
  out.deviceRange = deviceRangeForModel(out.deviceModel);
  return out;
}

LoggerExport readLoggerExport(const std::filesystem::path& path) {
  LoggerExport out = parseLoggerExport(text::readCp1251Lines(path));
  out.sourcePath = path.string();
  return out;
}

}  // namespace korvald
