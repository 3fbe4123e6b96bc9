// What page 1 concludes and the last page asks to be signed: the readings'
// figures with the verdict, the sign-off lines and the line that names the
// data the protocol was made from. The figures are those of the shipment
// summary's row, from the same computation, so a printed protocol and the
// summary of its shipment never tell two stories.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "export/LoggerExport.h"
#include "protocol/ProtocolRecord.h"
#include "protocol/RunInputs.h"
#include "report/ReportOptions.h"
#include "report/SampleSeries.h"
#include "report/ShipmentSummary.h"

namespace korvald::protocol {

struct ConclusionContent {
  // The lines under the heading, in order, the verdict last.
  std::vector<std::string> lines;
  bool withinBounds = true;
};

// Over every sample of the graph window (the generator's window rule),
// corrected, neither thinned nor compressed; the MKT with the options' ΔH,
// whether or not the graph shows it. Throws the error a run shows for a
// coefficient, the activation energy or a reading that is no number.
ConclusionContent conclusionContent(const LoggerExport& loaded, const ReportOptions& options,
                                    const report::GraphForm& form);

// The lines of given figures, for the conclusion above and its tests.
ConclusionContent conclusionLines(const report::SummaryFigures& figures, const LoggerExport& loaded,
                                  const ReportOptions& options);

// "1 отсчёт", "4 отсчёта", "2048 отсчётов".
std::string readingsText(long count);

// "1 сут. 22 ч. 50 мин." of a number of minutes.
std::string durationText(long minutes);

// The lines of the sign-off block, in order.
std::vector<std::string> signOffLines();

// The source line of a record: the export's name and SHA-256, "Korvald" with
// the version and, when the record has it, the time of writing
// ("Источник: x.txt; SHA-256 …; Korvald 0.1.0; составлен 15.12.2026
// 13:20:05 (UTC+03:00)"). A record without a time gives the line without it.
std::string sourceLine(const ProtocolRecord& record);

// The record's ISO time of writing ("2026-12-15T13:20:05+03:00") as the
// source line prints it ("15.12.2026 13:20:05 (UTC+03:00)"); a text of
// another form is printed as it is.
std::string printedWrittenTime(std::string_view iso);

// What a printed source line names of its record: the export's name, the
// version and the time of writing (back in the record's ISO form); none
// when `line` holds no source line. A PDF copy carries no such record of its
// own, so a check of its pages takes them from the page.
std::optional<RecordedSource> printedSource(std::string_view line);

// The record's values known before a run, without a time of writing: the
// export's file name and digest and this program's version.
ProtocolRecord unwrittenRecord(const LoggerExport& loaded);

// The source line of a run of `generator` written at `written`: its own
// record's values, or the recorded ones it was given to print.
std::string runSourceLine(const RunInputs& run, std::string_view generator,
                          std::chrono::system_clock::time_point written);

}  // namespace korvald::protocol
