// Counts the office round trips of the layer's common operations and times
// them against the cheapest call, in one office started for this run.
//
// A round trip is counted as one message the process sends to the office: the
// bridge sends each request (and each release of an office object) in one
// send() on the pipe's socket. The program counts those calls by standing in
// for send() itself (it exports its symbols, so the office's client library
// binds to this definition).

#include <dlfcn.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>

#include "uOpenOffice/OpenOffice.h"

namespace {

using namespace uoo;
using Clock = std::chrono::steady_clock;

std::atomic<long> gSends{0};

long WriteCalls() { return gSends.load(); }

struct Measure {
  double writes;
  double micros;
};

Measure Run(int repeats, const std::function<void()>& operation) {
  operation();  // the first call may load types and cache interfaces
  const long writesBefore = WriteCalls();
  const auto start = Clock::now();
  for (int i = 0; i < repeats; ++i) operation();
  const auto micros = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
  return {static_cast<double>(WriteCalls() - writesBefore) / repeats, micros / repeats};
}

TOpenCellArray Block(int rows) {
  TOpenCellArray block;
  for (int row = 0; row < rows; ++row) {
    block.push_back({std::string("14.12.26 06:") + std::to_string(row % 60), 4.5 + row % 7});
  }
  return block;
}

}  // namespace

extern "C" ssize_t send(int socket, const void* buffer, size_t length, int flags) {
  using SendFunction = ssize_t (*)(int, const void*, size_t, int);
  static const auto next = reinterpret_cast<SendFunction>(::dlsym(RTLD_NEXT, "send"));
  ++gSends;
  return next(socket, buffer, length, flags);
}

int main() {
  OfficeSettings settings = OfficeSettings::FromEnvironment();
  settings.pipeName = "korvald_bench_" + std::to_string(::getpid());
  TOOCalc calc(settings);
  calc.Connect(true);
  if (!calc.Connect()) {
    std::fprintf(stderr, "no office answers; nothing measured\n");
    return 1;
  }
  calc.OpenDocument("", oomHidden, ommAlways);
  TOOCalcSheets& sheets = calc.Sheets();

  constexpr int kRows = 2048;
  const TOpenCellArray block = Block(kRows);

  const Measure floor = Run(200, [&] { sheets.Count(); });
  const Measure cellText = Run(200, [&] { sheets.GetSheet(0).GetCell(0, 0).AsText("x"); });
  const Measure cellFont = Run(200, [&] { sheets.GetSheet(0).GetCell(0, 0).Font().Height(10); });
  const Measure border = Run(100, [&] {
    sheets.GetSheet(0).GetCellRange(0, 0, 1, 34).Border().Left({0, 1, 1, 0});
  });
  const Measure arrayWrite =
      Run(5, [&] { sheets.GetSheet(1).GetCellRange(0, 0, 1, kRows - 1).AsArray(block); });
  const Measure cellByCell = Run(1, [&] {
    for (int row = 0; row < kRows; ++row) {
      sheets.GetSheet(1).GetCell(0, row).AsText(std::get<std::string>(block[row][0]));
      sheets.GetSheet(1).GetCell(1, row).AsNumber(std::get<double>(block[row][1]));
    }
  });
  sheets.GetSheet(0).LineCharts().Append("Graph", MakeOpenRect(0, 0, 14000, 7000),
                                         {MakeOpenRangeAddress(1, 0, 0, 1, kRows - 1)}, false,
                                         false);
  const Measure chartLookup = Run(20, [&] { sheets.GetSheet(0).LineCharts().GetLineChart(0); });

  std::printf("%-44s %10s %12s %10s\n", "operation", "sends/op", "us/op", "x floor");
  const auto line = [&](const char* name, const Measure& m) {
    std::printf("%-44s %10.1f %12.1f %10.1f\n", name, m.writes, m.micros, m.micros / floor.micros);
  };
  line("Sheets.Count (floor: one plain call)", floor);
  line("GetSheet.GetCell.AsText", cellText);
  line("GetSheet.GetCell.Font.Height", cellFont);
  line("GetCellRange(2x35).Border.Left", border);
  line("AsArray of 2048x2, one block", arrayWrite);
  line("the same 2048x2 cell by cell", cellByCell);
  line("LineCharts.GetLineChart(0), one chart", chartLookup);
  std::printf("cell by cell / block: %.1f times the messages, %.1f times the time\n",
              cellByCell.writes / arrayWrite.writes, cellByCell.micros / arrayWrite.micros);

  calc.CloseDocument();
  return 0;
}
