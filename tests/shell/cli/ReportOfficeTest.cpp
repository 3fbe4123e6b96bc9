// `korvald report --generator openoffice` whose office dies part way through
// the exports: the files after it start a new office and get their protocols.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "shell/cli/ReportCommand.h"
#include "shell/launch/StandardGenerators.h"
#include "support/GaugesWithAction.h"
#include "support/OfficeFaults.h"
#include "support/OfficePresence.h"
#include "support/TempFolder.h"
#include "uOpenOffice/OfficeConnection.h"
#include "uOpenOffice/OfficeProcess.h"
#include "uOpenOffice/TOOCalc.h"

namespace korvald::cli {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

const std::string kExport = std::string(KORVALD_TEST_DATA) + "/oo-protocol-export.txt";

// getline splits on '\n': a last line without a newline is still kept, and empty text gives no
// lines.
std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> result;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) result.push_back(line);
  return result;
}

// ASSERT in a void helper returns only from the helper; the test itself goes on.
void killOfficeOf(const uoo::TOOCalc& OC) {
  const pid_t office = testing::startedOfficePid(OC);
  ASSERT_GT(office, 0) << "no office of this process runs";
  testing::killOffice(office);
}

TEST(ReportOffice, TheExportsAfterADeadOfficeStartANewOne) {
  uoo::OfficeSettings settings = uoo::OfficeSettings::FromEnvironment();
  KORVALD_SKIP_WITHOUT_OFFICE_AT(settings.binary);
  struct Case {
    const char* what;
    // status is the expected exit status; written is how many protocols must appear.
    bool killedInRun;  // false: once the first export is written; true: in the second export's run
    int status;
    std::size_t written;
  };
  for (const Case c :
       {Case{"between two exports", false, 0, 3}, Case{"during an export", true, 1, 2}}) {
    SCOPED_TRACE(c.what);
    // A pipe name per process and per case keeps the two cases, and test processes running side by
    // side, from sharing an office.
    settings.pipeName = uoo::OfficeSettings::FromEnvironment().pipeName + "_report_" +
                        std::to_string(::getpid()) + "_" + std::to_string(int{c.killedInRun});
    // A busy machine may take long to start an office.
    settings.answerTimeout = 120s;
    uoo::TOOCalc OC(settings);
    protocol::GeneratorRegistry standard;
    launch::addStandardGenerators(standard, OC);
    int file = 0;
    protocol::GeneratorRegistry generators;
    // Wraps the standard generator: it counts the files and kills the office at the point chosen
    // by the case.
    generators.add(protocol::kOpenOfficeGenerator, [&](const protocol::RunInputs& run) {
      ++file;
      testing::GaugesWithAction gauges(run.gauges, protocol::RunStage::Histogram, [&] {
        if (c.killedInRun && file == 2) killOfficeOf(OC);
      });
      // The same run inputs, with only the gauges swapped for ones that run the action at the
      // histogram stage.
      const protocol::RunInputs inputs{run.loggerExport, run.options, run.chart,
                                       gauges,           run.now,     run.mayOpen};
      protocol::ProtocolFiles files = (*standard.find(protocol::kOpenOfficeGenerator))(inputs);
      if (file == 1 && !c.killedInRun) killOfficeOf(OC);
      return files;
    });
    korvald::testing::TempFolder folder;
    ReportRequest request;
    request.exports = {kExport, kExport, kExport};
    request.generator = protocol::kOpenOfficeGenerator;
    request.outDir = folder.path().string();
    request.pdf = false;
    std::ostringstream out, err;
    const int status = runReport(request, {generators,
                                           [&OC] {
                                             OC.Connect(true);
                                             return OC.Connect();
                                           },
                                           out, err});
    EXPECT_EQ(status, c.status) << err.str();
    const auto written = lines(out.str());
    EXPECT_EQ(written.size(), c.written) << err.str();
    // Every named protocol must exist and be non-empty.
    for (const auto& path : written) EXPECT_GT(fs::file_size(path), 0u) << path;
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder.path())) ++files;
    // The folder holds exactly the written files, so the failed export left nothing behind.
    EXPECT_EQ(files, c.written) << "a failed export left a file";
    const auto messages = lines(err.str());
    // Failures plus the count line: 3 written gives 1 line, 2 written gives 2.
    ASSERT_EQ(messages.size(), 4 - c.written) << err.str();
    if (c.written == 2) {
      EXPECT_EQ(messages[0].rfind(kExport + ": ", 0), 0u) << messages[0];
    }
    // The count line also gives the failures as 3 minus written.
    EXPECT_EQ(messages.back(), std::to_string(c.written) + " protocols written, " +
                                   std::to_string(3 - c.written) + " failed");
  }
}

}  // namespace
}  // namespace korvald::cli
