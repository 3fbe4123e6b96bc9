/*
 * Builds the conclusion lines from summary figures and formats counts, durations, moments and
 * coefficients in Russian. It also writes the source line and reads it back. conclusionContent
 * computes the figures from the export, then hands them to conclusionLines. printedWrittenTime
 * turns the record's ISO time into the printed form, and printedSource turns it back, so a source
 * line can be parsed from a page. runSourceLine starts from the run's own record and swaps in
 * recorded values when the run carries them.
 */
#include "protocol/Conclusion.h"

#include <cstdio>
#include <filesystem>

#include "protocol/ConclusionTexts.h"
#include "protocol/ProtocolContent.h"
#include "protocol/RunInputs.h"
#include "text/FixedText.h"
#include "text/NumberText.h"

namespace korvald::protocol {
namespace {

// "yyyy-mm-dd hh:mm" as the protocol writes a moment: "dd.mm.yyyy hh:mm".
std::string dottedFromIso(const std::string& iso) {
  // The day comes from offset 8, the month from 5, the year from 0, and substr(10) keeps the space
  // and the time; any other length, including an empty text, passes through unchanged.
  if (iso.size() != 16) return iso;
  return iso.substr(8, 2) + "." + iso.substr(5, 2) + "." + iso.substr(0, 4) + iso.substr(10);
}

}  // namespace

std::string readingsText(long count) {
  // Russian plural by the last digits: 21 gives "отсчёт", 11 and 12 give "отсчётов", 23 gives
  // "отсчёта".
  const long lastTwo = count % 100;
  const long last = count % 10;
  const char* word = "отсчётов";
  if (last == 1 && lastTwo != 11) word = "отсчёт";
  if (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14)) word = "отсчёта";
  return std::to_string(count) + " " + word;
}

namespace {

std::string degrees(double value, int decimals) { return printedNumber(value, decimals) + " °C"; }

// A coefficient as typed, in the general number form with the decimal comma
// and a true minus sign.
std::string coefficientText(long double value) {
  std::string text = text::generalText(value, 15, ',');
  // The ASCII hyphen is replaced by the multi-byte minus sign, so the text grows by the extra
  // bytes.
  if (!text.empty() && text.front() == '-') text.replace(0, 1, "−");
  return text;
}

std::string correctionText(const ReportOptions& options) {
  const report::Correction correction = report::readCorrection(options.coefA, options.coefB);
  // The identity correction a = 1, b = 0 prints as "без поправки" without any coefficients.
  if (correction.a == 1 && correction.b == 0) return kNoCorrection;
  return std::string(kCorrectionApplied) + " a = " + coefficientText(correction.a) +
         ", b = " + coefficientText(correction.b);
}

// "Выше верхней границы 8 °C" or, with no bound given, without the value.
std::string boundLead(const char* lead, const std::string& boundText) {
  // An empty bound text drops both the value and the unit, leaving only the lead words.
  if (boundText.empty()) return lead;
  return std::string(lead) + " " + printedNumberText(boundText) + " °C";
}

std::string verdictLine(const report::SummaryFigures& f) {
  if (f.withinBounds) return kWithinBoundsVerdict;
  // Out of bounds with no logged excursion means readings beyond a bound that the excursion log
  // does not list.
  if (f.excursions == 0) return kReadingsBeyondBoundsVerdict;
  return kExcursionVerdictLead + std::to_string(f.excursions) + ", всего " +
         durationText(f.minutesAbove + f.minutesBelow);
}

}  // namespace

std::string durationText(long minutes) {
  char text[64];
  // 2810 minutes gives 2810/1440 = 1 day, 1370/60 = 22 hours and 2810%60 = 50 minutes: "1 сут. 22
  // ч. 50 мин.".
  std::snprintf(text, sizeof text, "%ld сут. %02ld ч. %02ld мин.", minutes / 1440,
                minutes % 1440 / 60, minutes % 60);
  return text;
}

ConclusionContent conclusionLines(const report::SummaryFigures& f, const LoggerExport& loaded,
                                  const ReportOptions& options) {
  ConclusionContent content;
  content.withinBounds = f.withinBounds;
  std::vector<std::string>& lines = content.lines;
  // Any missing figure gives the single no-readings line, but the bound line and the verdict still
  // follow.
  if (f.samples == 0 || !f.firstSample || !f.lastSample || !f.tMin || !f.tMax || !f.tMean) {
    lines.push_back(kNoReadingsLine);
  } else {
    std::string period = "Показания: с " + dottedFromIso(*f.firstSample) + " по " +
                         dottedFromIso(*f.lastSample) + ", " + readingsText(f.samples);
    if (f.intervalMinutes) period += " через " + std::to_string(*f.intervalMinutes) + " мин.";
    lines.push_back(std::move(period));
    const int decimals = temperatureDecimals(loaded);
    // A missing time of the minimum or maximum prints as empty parentheses, because dottedFromIso
    // returns "" unchanged.
    lines.push_back("Минимум " + degrees(*f.tMin, decimals) + " (" +
                    dottedFromIso(f.tMinAt.value_or("")) + "), максимум " +
                    degrees(*f.tMax, decimals) + " (" + dottedFromIso(f.tMaxAt.value_or("")) +
                    "), среднее " + degrees(*f.tMean, kMktDecimals));
    // The MKT line appears only when the figures carry an MKT; the mean uses the MKT's decimals,
    // not the export's.
    if (f.mkt)
      lines.push_back("Средняя кинетическая температура (СКТ): " + degrees(*f.mkt, kMktDecimals) +
                      "; ΔH = " + printedNumber(f.activationEnergy, 3) + " кДж/моль; " +
                      readingsText(f.samples) + "; " + correctionText(options));
  }
  lines.push_back(boundLead("Выше верхней границы", loaded.upperBoundText) + ": " +
                  durationText(f.minutesAbove) + "; " +
                  boundLead("ниже нижней границы", loaded.lowerBoundText) + ": " +
                  durationText(f.minutesBelow));
  lines.push_back(verdictLine(f));
  return content;
}

ConclusionContent conclusionContent(const LoggerExport& loaded, const ReportOptions& options,
                                    const report::GraphForm& form) {
  const report::SummarySource source{loaded.sampleLines, loaded.excursionLines, loaded.statusLines,
                                     loaded.upperBoundText, loaded.lowerBoundText};
  return conclusionLines(report::summaryFigures(source, options, form), loaded, options);
}

std::vector<std::string> signOffLines() { return {kCompiledBy, kCheckedBy, kDecision}; }

std::string printedWrittenTime(std::string_view iso) {
  // yyyy-mm-ddThh:mm:ss±hh:mm
  if (iso.size() != 25 || iso[10] != 'T') return std::string(iso);
  const std::string text(iso);
  // A 25-character text with 'T' at offset 10 is taken apart by position: the time hh:mm:ss starts
  // at 11 and the offset at 19.
  return text.substr(8, 2) + "." + text.substr(5, 2) + "." + text.substr(0, 4) + " " +
         text.substr(11, 8) + " (UTC" + text.substr(19) + ")";
}

std::optional<RecordedSource> printedSource(std::string_view line) {
  const size_t lead = line.find(kSourceLead);
  if (lead == std::string_view::npos) return std::nullopt;
  // Whatever precedes the lead is dropped, so a line with a prefix still parses; trailing spaces
  // and line ends are trimmed next.
  line.remove_prefix(lead + std::string_view(kSourceLead).size());
  while (!line.empty() && (line.back() == ' ' || line.back() == '\r' || line.back() == '\n'))
    line.remove_suffix(1);
  constexpr std::string_view kDigest = "; SHA-256 ";
  constexpr std::string_view kVersion = "; Korvald ";
  const std::string written = std::string("; ") + kSourceWrittenLead;
  const size_t digest = line.find(kDigest);
  // The version marker is searched only after the digest marker; a line lacking either one gives
  // no source at all.
  const size_t version = line.find(kVersion, digest == std::string_view::npos ? 0 : digest);
  if (digest == std::string_view::npos || version == std::string_view::npos) return std::nullopt;
  RecordedSource source;
  // The export name is everything before the digest marker; the digest itself is not kept.
  source.exportName = std::string(line.substr(0, digest));
  std::string_view rest = line.substr(version + kVersion.size());
  const size_t time = rest.find(written);
  source.version = std::string(rest.substr(0, time));
  // Without the "составлен " part, the version runs to the end of the line and no time is set.
  if (time == std::string_view::npos) return source;
  // "dd.mm.yyyy hh:mm:ss (UTC±hh:mm)" back to "yyyy-mm-ddThh:mm:ss±hh:mm".
  const std::string_view printed = rest.substr(time + written.size());
  // The printed form is 31 characters: the date and time in 0–18, " (UTC" in 19–23, the offset in
  // 24–29 and ')' at 30; a text of any other form is kept as printed.
  if (printed.size() != 31 || printed.substr(19, 5) != " (UTC" || printed.back() != ')') {
    source.written = std::string(printed);
    return source;
  }
  const std::string text(printed);
  // Reassembles the 25-character ISO form, so an ISO time written by sourceLine reads back
  // unchanged.
  source.written = text.substr(6, 4) + "-" + text.substr(3, 2) + "-" + text.substr(0, 2) + "T" +
                   text.substr(11, 8) + text.substr(24, 6);
  return source;
}

std::string sourceLine(const ProtocolRecord& record) {
  std::string line = std::string(kSourceLead) + record.exportName + "; SHA-256 " +
                     record.exportSha256 + "; Korvald " + record.version;
  // A record with an empty time gives the line without the "составлен" part.
  if (!record.written.empty())
    line += "; " + std::string(kSourceWrittenLead) + printedWrittenTime(record.written);
  return line;
}

ProtocolRecord unwrittenRecord(const LoggerExport& loaded) {
  ProtocolRecord record;
  // Only the file name goes into the record, not its folder; an empty source path leaves the name
  // empty.
  if (!loaded.sourcePath.empty())
    record.exportName = std::filesystem::path(loaded.sourcePath).filename().string();
  record.exportSha256 = loaded.sha256;
  record.serial = loaded.deviceSerial;
  record.version = KORVALD_VERSION;
  return record;
}

std::string runSourceLine(const RunInputs& run, std::string_view generator,
                          std::chrono::system_clock::time_point written) {
  ProtocolRecord record = makeProtocolRecord(run, generator, written);
  // The recorded values replace the name, version and time, but the digest stays the run's own.
  if (run.recordedSource) {
    record.exportName = run.recordedSource->exportName;
    record.version = run.recordedSource->version;
    record.written = run.recordedSource->written;
  }
  return sourceLine(record);
}

}  // namespace korvald::protocol
