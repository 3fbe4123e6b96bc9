// What a protocol run costs over libxlsxwriter itself. The protocol of the
// example export (2048 samples, no PDF) is written by the generator; the
// floor computes the same content and writes the protocol's own file
// straight with libxlsxwriter, from a plan read once from that file (every
// cell, look, row, merge, page setting, chart and property; the language
// put into the core properties as the generator must). Before timing, the
// floor's file is checked to be the generator's, part for part but for the
// moment of writing: a floor that writes more or less than the protocol
// makes the ratio meaningless, and the bench fails then. Prints the best CPU
// time of several runs, the ratio, the peak memory and, separately, the wall
// time a PDF copy adds through the office. Targets: a ratio of at most 1.15,
// under 100 MB.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "export/ExportReader.h"
#include "protocol/ProtocolContent.h"
#include "protocol_excel/ExcelHost.h"
#include "support/BestTime.h"
#include "support/WholeWindowOptions.h"
#include "support/WorkbookPlan.h"

namespace {

using namespace korvald;
namespace fs = std::filesystem;

constexpr int kRepetitions = 9;
constexpr double kRatioTarget = 1.15;

// The best times of two runs taken by turns, so that both see the same
// spells of the machine's other work.
std::pair<double, double> bestByTurns(const std::function<void()>& first,
                                      const std::function<void()>& second) {
  double firstBest = std::numeric_limits<double>::infinity();
  double secondBest = firstBest;
  for (int i = 0; i < kRepetitions; ++i) {
    firstBest = std::min(firstBest, korvald::bench::bestSeconds(1, first));
    secondBest = std::min(secondBest, korvald::bench::bestSeconds(1, second));
  }
  return {firstBest, secondBest};
}

ReportOptions optionsFor(const LoggerExport& loaded, const fs::path& dir) {
  ReportOptions o = korvald::testing::wholeWindowOptions(loaded, dir);
  o.titleLine1 = "Протокол температурного контроля";
  o.titleLine2 = "Склад №2";
  return o;
}

void throughGenerator(const LoggerExport& loaded, const ReportOptions& options, bool pdf) {
  protocol::NoGauges gauges;
  ReportOptions o = options;
  o.pdfCopy = pdf;
  const protocol::RunInputs run{loaded, o, ChartOptions{}, gauges, std::nullopt, false};
  const protocol::ProtocolFiles files = protocol::writeExcelProtocolOn(run, protocol::ExcelHost{});
  fs::remove(files.protocol);
  if (files.pdf) fs::remove(*files.pdf);
}

// Writes the protocol once, at a fixed moment, and keeps it.
fs::path keptProtocol(const LoggerExport& loaded, const ReportOptions& options) {
  protocol::NoGauges gauges;
  const auto moment =
      std::chrono::sys_days{std::chrono::year(2026) / 12 / 15} + std::chrono::hours(9);
  const protocol::RunInputs run{loaded, options, ChartOptions{}, gauges, moment, false};
  return protocol::writeExcelProtocolOn(run, protocol::ExcelHost{}).protocol;
}

// Written through, so that the floor's texts are not optimised away.
volatile size_t printedTextBytes = 0;

// The floor: what the generator computes before it writes anything, then
// the protocol's own file written straight from its plan.
void straight(const LoggerExport& loaded, const ReportOptions& o, const bench::WorkbookPlan& plan,
              const fs::path& path) {
  const protocol::ProtocolContent content =
      protocol::protocolContent(loaded, o, report::kExcelGraph);
  // The sample table's texts, as the generator makes them row by row.
  if (content.graph) {
    for (size_t i = 0; i < content.graph->series.tableSize(); ++i)
      printedTextBytes = printedTextBytes + content.graph->printedRow(i).valueText.size();
  }
  bench::writeStraight(plan, path);
}

}  // namespace

int main() {
  const fs::path dir =
      fs::temp_directory_path() / ("korvald-protocol-bench-" + std::to_string(getpid()));
  fs::create_directories(dir);
  const LoggerExport loaded =
      readLoggerExport(fs::path(KORVALD_SOURCE_ROOT) / "examples" / "sample-export.txt");
  const ReportOptions options = optionsFor(loaded, dir);

  const fs::path protocolFile = keptProtocol(loaded, options);
  const bench::WorkbookPlan plan = bench::readWorkbookPlan(protocolFile);
  const fs::path straightFile = dir / "straight.xlsx";
  straight(loaded, options, plan, straightFile);
  const std::vector<std::string> differ = bench::partsThatDiffer(protocolFile, straightFile);
  if (!differ.empty()) {
    std::printf("the floor does not write the protocol's file; parts that differ:");
    for (const auto& name : differ) std::printf(" %s", name.c_str());
    std::printf(" (both kept in %s)\n", dir.c_str());
    return 1;
  }
  fs::remove(protocolFile);
  fs::remove(straightFile);
  // A new file each time, as the generator's: replacing one costs the file
  // system more.
  const auto [floor, generator] = bestByTurns(
      [&] {
        straight(loaded, options, plan, straightFile);
        fs::remove(straightFile);
      },
      [&] { throughGenerator(loaded, options, false); });
  const double ratio = generator / floor;
  const long peak = korvald::bench::peakMegabytes();
  std::printf("straight libxlsxwriter: %.1f ms\n", floor * 1000);
  std::printf("protocol generator:     %.1f ms\n", generator * 1000);
  std::printf("ratio: %.2f (target at most %.2f) %s\n", ratio, kRatioTarget,
              ratio <= kRatioTarget ? "met" : "MISSED");
  std::printf("peak memory: %ld MB (target under 100) %s\n", peak, peak < 100 ? "met" : "MISSED");

  if (std::getenv("KORVALD_BENCH_PDF") != nullptr) {
    const auto start = std::chrono::steady_clock::now();
    throughGenerator(loaded, options, true);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    std::printf("with the PDF copy (wall): %.0f ms\n", took.count() * 1000);
  }
  fs::remove_all(dir);
  return ratio <= kRatioTarget && peak < 100 ? 0 : 1;
}
