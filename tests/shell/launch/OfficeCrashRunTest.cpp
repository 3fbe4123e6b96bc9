// The office dying in the middle of an "Open Office" run: the run ends with
// an error, the window comes back, and the next run starts a new office.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "shell/launch/RunFrame.h"
#include "shell/launch/StandardGenerators.h"
#include "support/GaugesWithAction.h"
#include "support/OfficeFaults.h"
#include "support/OfficePresence.h"
#include "support/TempFolder.h"
#include "uOpenOffice/OfficeConnection.h"
#include "uOpenOffice/OfficeProcess.h"
#include "uOpenOffice/TOOCalc.h"

namespace korvald::launch {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using enum options::MainControl;

using testing::GaugesWithAction;
using testing::killOffice;
using testing::startedOfficePid;

// The test skips without an office binary. The process id is added to the pipe name so that
// concurrent test processes do not reach one another's office.
TEST(OfficeCrashRun, TheRunFailsTheWindowComesBackAndTheNextRunStartsANewOffice) {
  uoo::OfficeSettings settings = uoo::OfficeSettings::FromEnvironment();
  KORVALD_SKIP_WITHOUT_OFFICE_AT(settings.binary);
  settings.pipeName += "_crash_" + std::to_string(::getpid());
  // A busy machine may take long to start an office.
  settings.answerTimeout = 120s;
  // The same OC serves the connect lambda, the standard generators and startedOfficePid, so the
  // pid that is killed belongs to the office the run uses.
  uoo::TOOCalc OC(settings);
  // The result of the first Connect call is discarded; only the answer of the second call is
  // returned.
  auto connect = [&OC] {
    OC.Connect(true);
    return OC.Connect();
  };
  ASSERT_TRUE(connect()) << "no office answered";

  korvald::testing::TempFolder folder;
  // connect is the window's office check, which the frame also runs after each run.
  options::MainWindowModel window{connect};
  window.PuskFile(fs::path(KORVALD_TEST_DATA) / "oo-protocol-export.txt");
  window.setText(outputDirectory, folder.path().string() + "/");
  // The PDF copy is on, so the second run is expected to write a PDF as well. Opening when done is
  // off, so nothing is opened after the run.
  window.setChecked(pdfCopy, true);
  window.setChecked(openWhenDone, false);

  // The standard registry holds the real generators, and the test's registry wraps only the
  // OpenOffice one.
  protocol::GeneratorRegistry standard;
  addStandardGenerators(standard, OC);
  // While killAtStage3 is true, the office is killed during the run; killed records its pid for
  // the checks below.
  bool killAtStage3 = true;
  pid_t killed = 0;
  protocol::GeneratorRegistry generators;
  generators.add(protocol::kOpenOfficeGenerator, [&](const protocol::RunInputs& run) {
    // The action runs when the run reaches the Histogram stage. It kills the office in the middle
    // of writing.
    GaugesWithAction gauges(run.gauges, protocol::RunStage::Histogram, [&] {
      if (!killAtStage3) return;
      killed = startedOfficePid(OC);
      // A failing ASSERT here leaves only the lambda, not the test.
      ASSERT_GT(killed, 0);
      killOffice(killed);
    });
    // These inputs are the run's own inputs with only the gauges swapped.
    const protocol::RunInputs inputs{run.loggerExport, run.options, run.chart,
                                     gauges,           run.now,     run.mayOpen};
    return (*standard.find(protocol::kOpenOfficeGenerator))(inputs);
  });
  std::vector<std::string> messages;
  RunFrame frame(window, generators, connect,
                 [&](const std::string& message) { messages.push_back(message); });
  auto buttonsBack = [&] {
    return window.control(microsoftOffice).visible && window.control(exit).visible &&
           window.control(openOffice).visible && !window.control(stageGauge).visible;
  };

  // The run must end by throwing. If it returns any outcome, the test fails and prints that
  // outcome as a number.
  try {
    const RunOutcome outcome = frame.openOfficeRun();
    ADD_FAILURE() << "a run whose office died ended without an error: "
                  << static_cast<int>(outcome);
  } catch (const std::exception& error) {
    EXPECT_STRNE(error.what(), "") << "the error says nothing";
  }
  // This confirms the kill actually happened, so the error came from the crash.
  ASSERT_GT(killed, 0);
  EXPECT_TRUE(buttonsBack());
  EXPECT_FALSE(frame.running());
  EXPECT_TRUE(fs::is_empty(folder.path())) << "the failed run left a file";
  // The check after the run already found a new office.
  EXPECT_TRUE(window.control(openOffice).enabled);

  // With the kill off, the same frame must write the .ods named after the export's serial number,
  // plus a non-empty PDF, with no message.
  killAtStage3 = false;
  ASSERT_EQ(frame.openOfficeRun(), RunOutcome::Written);
  EXPECT_TRUE(messages.empty());
  ASSERT_TRUE(frame.lastFiles());
  EXPECT_EQ(frame.lastFiles()->protocol, folder / "2A0000001234AB21.ods");
  EXPECT_GT(fs::file_size(frame.lastFiles()->protocol), 0u);
  ASSERT_TRUE(frame.lastFiles()->pdf);
  EXPECT_GT(fs::file_size(*frame.lastFiles()->pdf), 0u);
  // The running office has a different pid from the killed one, so a new office was started.
  const pid_t second = startedOfficePid(OC);
  EXPECT_GT(second, 0);
  EXPECT_NE(second, killed);
  EXPECT_TRUE(buttonsBack());
}

}  // namespace
}  // namespace korvald::launch
