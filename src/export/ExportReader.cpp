#include "export/ExportReader.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>
#include <unordered_set>
#include <utility>

#include "export/ExportFile.h"
#include "export/Sha256.h"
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
constexpr size_t kDateWidth = 11;            // a sample line's date is its first 11 characters

// The text between the first `marker` and the first "°C", without blanks and "°C".
std::string boundValue(std::string_view line, std::string_view marker) {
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
  out.deviceSerial = cut(line, 14, position(line, "  ") - 14);
  if (out.deviceSerial.empty()) out.deviceSerial = cut(line, 14, 16);
  const int model = position(line, "DS1921");
  const int colon = position(line, ":");
  out.deviceModel = colon == 0 ? text::cutFrom(line, model) : cut(line, model, colon - model);
  out.deviceLine = line;
}

// Where the section rules send one line.
enum class Destination { Nowhere, Status, Excursions, Label, Histogram, Samples };

// Runs the recognition and section rules on one line, in their fixed order
// (the order decides which section a heading line itself falls into), and
// tells which section collects the line.
Destination readLine(const std::string& line, ExportSection& state, LoggerExport& out) {
  // Every marker begins with a Cyrillic letter: a line that begins with an
  // ASCII character (every sample line does) is tested for none of them, and
  // only the current section decides about it.
  const bool unmarked = line.empty() || static_cast<unsigned char>(line[0]) < 0x80;
  auto begins = [&](std::string_view marker) { return !unmarked && beginsWith(line, marker); };
  Destination destination = Destination::Nowhere;
  if (!unmarked) {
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
  }
  if (state == ExportSection::Label && !line.empty()) destination = Destination::Label;
  if (begins(kHistogram) || begins(kSamples)) state = ExportSection::None;
  if (state == ExportSection::Status && !line.empty()) destination = Destination::Status;
  if (state == ExportSection::Excursions && text::longerThan(line, 50))
    destination = Destination::Excursions;
  if (state == ExportSection::Histogram && !line.empty()) destination = Destination::Histogram;
  if (state == ExportSection::Samples && text::longerThan(line, 6))
    destination = Destination::Samples;
  if (!unmarked) {
    if (begins(kExcursions)) state = ExportSection::Excursions;
    if (begins(kLabel)) state = ExportSection::Label;
    if (begins(kHistogram)) state = ExportSection::Histogram;
    if (begins(kSamples)) state = ExportSection::Samples;
  }
  return destination;
}

// Collects the distinct dates of the sample lines, in order of first appearance.
class SampleDates {
 public:
  explicit SampleDates(std::vector<std::string>& dates) : dates_(dates) {}

  void add(std::string_view sampleLine) {
    // Consecutive samples mostly share their date. When the first 11 bytes are
    // plain ASCII they are the line's first 11 characters, so an equal run of
    // them is the same date and needs neither a cut nor a lookup.
    if (previousIsWholeDate_ && sampleLine.size() >= kDateWidth &&
        std::memcmp(sampleLine.data(), previousPrefix_.data(), kDateWidth) == 0)
      return;
    const std::string_view prefix = sampleLine.substr(0, kDateWidth);
    previousIsWholeDate_ = prefix.size() == kDateWidth && text::isPlainAscii(prefix);
    if (previousIsWholeDate_) std::copy(prefix.begin(), prefix.end(), previousPrefix_.begin());
    std::string date = removeBlanks(cut(sampleLine, 1, kDateWidth));
    if (seen_.insert(date).second) dates_.push_back(std::move(date));
  }

 private:
  std::vector<std::string>& dates_;
  std::unordered_set<std::string> seen_;
  std::array<char, kDateWidth> previousPrefix_{};
  bool previousIsWholeDate_ = false;
};

std::string hourBeforeColon(std::string_view line, int colon) { return cut(line, colon - 2, 2); }
std::string minuteAfterColon(std::string_view line, int colon) { return cut(line, colon + 1, 2); }

}  // namespace

bool isHistogramRow(std::string_view line) {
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
  for (const auto& rule : rules)
    if (model.find(rule.contains) != std::string_view::npos) range = rule.range;
  return std::string(range);
}

RangeEnds deviceRangeEnds(std::string_view range) {
  auto clean = [](std::string s) {
    for (std::string_view x : {" ", "С", "°", "+"}) s = text::removeAll(s, x);
    return s;
  };
  const int p = position(range, " - ");
  return {clean(cut(range, 2, p - 1)), clean(cut(range, p + 2, length(range) - p - 2))};
}

LoggerExport parseLoggerExport(std::vector<std::string> lines) {
  LoggerExport out;
  ExportSection state = ExportSection::None;
  std::vector<std::string> histogramLines;
  std::vector<long> histogramNumbers;
  long lineNumber = 0;
  SampleDates dates(out.sampleDates);

  // Sample lines are most of an export, so their list is sized once. Packing
  // them in place inside `lines` saves the copy but gives the heap a shape that
  // glibc trims after a load, and the next load pays for every page again.
  out.sampleLines.reserve(lines.size());
  for (std::string& line : lines) {
    ++lineNumber;
    switch (readLine(line, state, out)) {
      case Destination::Samples:
        out.sampleLines.push_back(std::move(line));
        dates.add(out.sampleLines.back());
        break;
      case Destination::Status:
        out.statusLines.push_back(std::move(line));
        break;
      case Destination::Excursions:
        out.excursionLines.push_back(std::move(line));
        out.excursionLineNumbers.push_back(lineNumber);
        break;
      case Destination::Label:
        out.labelLines.push_back(std::move(line));
        break;
      case Destination::Histogram:
        histogramLines.push_back(std::move(line));
        histogramNumbers.push_back(lineNumber);
        break;
      case Destination::Nowhere:
        break;
    }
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
  if (!out.sampleDates.empty()) {
    out.firstSampleDate = out.sampleDates.front();
    out.lastSampleDate = out.sampleDates.back();
  }

  for (size_t i = 0; i < histogramLines.size(); ++i) {
    if (!isHistogramRow(histogramLines[i])) continue;
    out.histogramRows.push_back(std::move(histogramLines[i]));
    out.histogramLineNumbers.push_back(histogramNumbers[i]);
  }

  out.deviceRange = deviceRangeForModel(out.deviceModel);
  return out;
}

NotAnExportError::NotAnExportError(const std::filesystem::path& path, std::string sha256)
    : text::FileInputError("Файл «" + path.string() +
                           "» не является выгрузкой логгера: в нём нет ни строки «Устройство -», "
                           "ни значений температуры."),
      sha256_(std::move(sha256)) {}

std::string noSamplesMessage(const std::string& path) {
  return "В выгрузке «" + path + "» нет значений температуры: протокол по ней не составить.";
}

LoggerExport parseExportFile(const std::filesystem::path& path, std::string_view bytes) {
  LoggerExport out = parseLoggerExport(text::splitLines(text::decodeCp1251(bytes)));
  std::string digest = sha256Hex(bytes);
  if (out.deviceLine.empty() && out.sampleLines.empty())
    throw NotAnExportError(path, std::move(digest));
  out.sourcePath = path.string();
  out.sha256 = std::move(digest);
  return out;
}

LoggerExport readLoggerExport(const std::filesystem::path& path) {
  return parseExportFile(path, readExportBytes(path));
}

}  // namespace korvald
