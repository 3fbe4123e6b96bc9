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
#include "support/TempFolder.h"
#include "uOpenOffice/OfficeConnection.h"
#include "uOpenOffice/OfficeProcess.h"
#include "uOpenOffice/TOOCalc.h"

namespace korvald::launch {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using enum options::MainControl;

bool underCi() {
  const char* ci = std::getenv("CI");
  return ci && std::string(ci) == "true";
}

pid_t officePid(const uoo::TOOCalc& OC) {
  const uoo::OfficeProcess* process = OC.Connection() ? OC.Connection()->StartedProcess() : nullptr;
  if (!process) return 0;
  std::ifstream file(process->RunFolder() / "soffice.pid");
  long pid = 0;
  file >> pid;
  return static_cast<pid_t>(pid);
}

// Forwards to the frame's gauges and runs an action when a stage begins.
class GaugesWithAction : public protocol::ProgressGauges {
 public:
  GaugesWithAction(protocol::ProgressGauges& inner, int stage, std::function<void()> action)
      : inner_(inner), stage_(stage), action_(std::move(action)) {}
  void setStage(int stage) override {
    inner_.setStage(stage);
    if (stage == stage_ && action_) action_();
  }
  void setRowMaximum(int maximum) override { inner_.setRowMaximum(maximum); }
  void setRow(int position) override { inner_.setRow(position); }

 private:
  protocol::ProgressGauges& inner_;
  int stage_;
  std::function<void()> action_;
};

TEST(OfficeCrashRun, TheRunFailsTheWindowComesBackAndTheNextRunStartsANewOffice) {
  uoo::OfficeSettings settings = uoo::OfficeSettings::FromEnvironment();
  if (::access(settings.binary.c_str(), X_OK) != 0 && !underCi())
    GTEST_SKIP() << "no office at " << settings.binary << " (the test runs under CI=true)";
  settings.pipeName += "_crash_" + std::to_string(::getpid());
  // A busy machine may take long to start an office.
  settings.answerTimeout = 120s;
  uoo::TOOCalc OC(settings);
  auto connect = [&OC] {
    OC.Connect(true);
    return OC.Connect();
  };
  ASSERT_TRUE(connect()) << "no office answered";

  korvald::testing::TempFolder folder;
  options::MainWindowModel window{connect};
  window.PuskFile(fs::path(KORVALD_TEST_DATA) / "oo-protocol-export.txt");
  window.setText(outputDirectory, folder.path().string() + "/");
  window.setChecked(pdfCopy, true);
  window.setChecked(openWhenDone, false);

  protocol::GeneratorRegistry standard;
  addStandardGenerators(standard, OC);
  bool killAtStage3 = true;
  pid_t killed = 0;
  protocol::GeneratorRegistry generators;
  generators.add(protocol::kOpenOfficeGenerator, [&](const protocol::RunInputs& run) {
    GaugesWithAction gauges(run.gauges, 3, [&] {
      if (!killAtStage3) return;
      killed = officePid(OC);
      ASSERT_GT(killed, 0);
      ::kill(killed, SIGKILL);
      for (int wait = 0; wait < 100 && ::kill(killed, 0) == 0; ++wait)
        std::this_thread::sleep_for(50ms);
    });
    const protocol::RunInputs inputs{run.loggerExport, run.options, run.chart,  gauges,
                                     run.window,       run.now,     run.mayOpen};
    return (*standard.find(protocol::kOpenOfficeGenerator))(inputs);
  });
  std::vector<std::string> messages;
  RunFrame frame(window, generators, connect,
                 [&](const std::string& message) { messages.push_back(message); });
  auto buttonsBack = [&] {
    return window.control(microsoftOffice).visible && window.control(exit).visible &&
           window.control(openOffice).visible && !window.control(stageGauge).visible;
  };

  try {
    const RunOutcome outcome = frame.openOfficeRun();
    ADD_FAILURE() << "a run whose office died ended without an error: "
                  << static_cast<int>(outcome);
  } catch (const std::exception& error) {
    EXPECT_STRNE(error.what(), "") << "the error says nothing";
  }
  ASSERT_GT(killed, 0);
  EXPECT_TRUE(buttonsBack());
  EXPECT_FALSE(frame.running());
  EXPECT_TRUE(fs::is_empty(folder.path())) << "the failed run left a file";
  // The check after the run already found a new office.
  EXPECT_TRUE(window.control(openOffice).enabled);

  killAtStage3 = false;
  ASSERT_EQ(frame.openOfficeRun(), RunOutcome::Written);
  EXPECT_TRUE(messages.empty());
  ASSERT_TRUE(frame.lastFiles());
  EXPECT_EQ(frame.lastFiles()->protocol, folder / "2A0000001234AB21.ods");
  EXPECT_GT(fs::file_size(frame.lastFiles()->protocol), 0u);
  ASSERT_TRUE(frame.lastFiles()->pdf);
  EXPECT_GT(fs::file_size(*frame.lastFiles()->pdf), 0u);
  const pid_t second = officePid(OC);
  EXPECT_GT(second, 0);
  EXPECT_NE(second, killed);
  EXPECT_TRUE(buttonsBack());
}

}  // namespace
}  // namespace korvald::launch
