// The OpenOffice protocol of the 2048-sample sample export with its PDF copy,
// timed against the floor: the office's own work on the finished protocol
// (load it, store it as .ods, export its PDF with the chart data hidden), in
// the same office and the same run. Also counts the messages the protocol
// sends to the office (its round trips): the program stands in for send(),
// through which the bridge sends every request.

#include <dlfcn.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <vector>

#include "export/ExportReader.h"
#include "protocol_oo/OpenOfficeProtocol.h"
#include "uOpenOffice/OpenOffice.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

std::atomic<long> gSends{0};

struct Sample {
  double seconds;
  long sends;
};

Sample measure(const std::function<void()>& work) {
  const long before = gSends.load();
  const auto start = Clock::now();
  work();
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  return {seconds, gSends.load() - before};
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

extern "C" ssize_t send(int socket, const void* buffer, size_t length, int flags) {
  using SendFunction = ssize_t (*)(int, const void*, size_t, int);
  static const auto next = reinterpret_cast<SendFunction>(::dlsym(RTLD_NEXT, "send"));
  ++gSends;
  return next(socket, buffer, length, flags);
}

int main(int argc, char** argv) {
  using namespace korvald;
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  uoo::OfficeSettings settings = uoo::OfficeSettings::FromEnvironment();
  settings.pipeName += "_bench_" + std::to_string(::getpid());
  uoo::TOOCalc calc(settings);
  calc.Connect(true);
  if (!calc.Connect()) {
    std::fprintf(stderr, "no office answers; nothing measured\n");
    return 1;
  }

  const LoggerExport loaded =
      readLoggerExport(fs::path(KORVALD_SOURCE_ROOT) / "examples/sample-export.txt");
  const fs::path folder =
      fs::temp_directory_path() / ("korvald-oo-bench-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  ReportOptions options;
  options.outputDirectory = folder.string();
  options.openWhenDone = false;
  options.pdfCopy = true;
  options.titleLine1 = "ООО «Холод»";
  options.titleLine2 = "Протокол температуры";
  options.windowStartDate = loaded.firstSampleDate;
  options.windowStartHour = loaded.firstSampleHour;
  options.windowStartMinute = loaded.firstSampleMinute;
  options.windowEndDate = loaded.lastSampleDate;
  options.windowEndHour = loaded.lastSampleHour;
  options.windowEndMinute = loaded.lastSampleMinute;
  options.coefA = loaded.coefficientA;
  options.coefB = loaded.coefficientB;
  options.rangeFrom = "-40";
  options.rangeTo = "85";
  protocol::NoGauges gauges;
  const protocol::RunInputs inputs{loaded, options, ChartOptions{}, gauges, std::nullopt, false};

  // One protocol and one floor first: the office loads its filters and
  // chart code once.
  protocol::ProtocolFiles files = protocol::writeOpenOfficeProtocol(calc, inputs);
  const fs::path finished = files.protocol;
  int copy = 0;
  const auto floorWork = [&] {
    const fs::path base = folder / ("floor-" + std::to_string(copy++));
    calc.OpenDocument(finished.string(), uoo::oomHidden, uoo::ommAlways);
    calc.SaveDocument(base.string(), ".ods");
    calc.Sheets().GetSheet(1).Visible(false);
    calc.ExportToArchivalPDF(base.string());
    calc.CloseDocumentKeepOffice();
  };
  floorWork();

  std::vector<double> protocolTimes, floorTimes;
  long sends = 0;
  for (int round = 0; round < rounds; ++round) {
    const Sample run = measure([&] { protocol::writeOpenOfficeProtocol(calc, inputs); });
    protocolTimes.push_back(run.seconds);
    sends = run.sends;
    floorTimes.push_back(measure(floorWork).seconds);
  }
  const double protocolTime = median(protocolTimes);
  const double floorTime = median(floorTimes);
  std::printf("protocol of the sample export with PDF: %.3f s (median of %d)\n", protocolTime,
              rounds);
  std::printf("floor: load, store .ods, export PDF:      %.3f s\n", floorTime);
  std::printf("ratio protocol / floor:                  %.2f\n", protocolTime / floorTime);
  std::printf("messages to the office per protocol:     %ld\n", sends);

  std::error_code ignored;
  fs::remove_all(folder, ignored);
  return 0;
}
