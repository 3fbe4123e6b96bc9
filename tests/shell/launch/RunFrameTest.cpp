/*
 * Tests RunFrame, which drives a run from the window. Before an Excel run it checks the options;
 * before an OpenOffice run it asks connect. It then swaps the buttons for the gauges, calls the
 * generator from the registry, restores the window, and runs the window's office check. The fake
 * generators record what each run saw and can run a "during" hook inside the run. The fixture
 * counts office checks and connects, and collects the messages shown.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "FakeGenerator.h"
#include "shell/launch/OptionsDigest.h"
#include "shell/launch/RunFrame.h"

namespace korvald::launch {
namespace {

using namespace testing;
using enum options::MainControl;

class RunFrameTest : public ::testing::Test {
 protected:
  // officeChecks is reset after setup, so each test counts only the checks its own runs make.
  RunFrameTest() {
    window.PuskFile(kExport);
    window.setText(outputDirectory, folder.path().string() + "/");
    officeChecks = 0;
  }

  // The window counts as restored when all three buttons are visible and both gauges are hidden.
  bool buttonsBack() const {
    return window.control(microsoftOffice).visible && window.control(exit).visible &&
           window.control(openOffice).visible && !window.control(stageGauge).visible &&
           !window.control(stepGauge).visible;
  }

  TempFolder folder;
  bool officeAnswers = false;
  int officeChecks = 0;
  bool connectAnswers = true;
  int connects = 0;
  // The window's office check counts its calls and returns officeAnswers.
  options::MainWindowModel window{[this] {
    ++officeChecks;
    return officeAnswers;
  }};
  FakeGenerators generators{window};
  std::vector<std::string> messages;
  // The frame's connect counts its calls and returns connectAnswers.
  RunFrame frame{window, generators.registry,
                 [this] {
                   ++connects;
                   return connectAnswers;
                 },
                 [this](const std::string& m) { messages.push_back(m); }};
};

TEST_F(RunFrameTest, ARunLocksTheWindowAndRestoresItAfterwards) {
  officeAnswers = true;
  // Before any run has checked for an office, the OpenOffice button is disabled.
  EXPECT_FALSE(window.control(openOffice).enabled);
  EXPECT_EQ(frame.microsoftOfficeRun(), RunOutcome::Written);

  ASSERT_EQ(generators.runs.size(), 1u);
  const SeenRun& seen = generators.runs[0];
  EXPECT_EQ(seen.generator, "excel");
  EXPECT_TRUE(seen.buttonsHidden);
  EXPECT_TRUE(seen.gaugesShown);
  // seen records the state when the generator started: buttons hidden, gauges shown, stage 1, and
  // the serial number read from the export.
  EXPECT_EQ(seen.stage, 1);
  EXPECT_EQ(seen.serial, "5C000000A1B2C321");
  EXPECT_EQ(connects, 0);  // an Excel run needs no office connection
  // The protocol's record gets the digest of the window's options.
  EXPECT_EQ(seen.optionsSha256, optionsSha256(window));
  EXPECT_EQ(seen.optionsSha256.size(), 64u);

  EXPECT_TRUE(buttonsBack());
  // The run ends with one office check. Its true answer enables the OpenOffice button.
  EXPECT_EQ(officeChecks, 1);
  EXPECT_TRUE(window.control(openOffice).enabled);
  ASSERT_TRUE(frame.lastFiles());
  EXPECT_EQ(frame.lastFiles()->protocol, folder / "5C000000A1B2C321.txt");
  EXPECT_TRUE(messages.empty());
}

// The unreadable coefA does not stop the run, because an OpenOffice run makes no field checks; it
// connects exactly once.
TEST_F(RunFrameTest, OpenOfficeConnectsFirstAndMakesNoChecks) {
  window.setText(coefA, "not a number");
  EXPECT_EQ(frame.openOfficeRun(), RunOutcome::Written);
  EXPECT_EQ(connects, 1);
  ASSERT_EQ(generators.runs.size(), 1u);
  EXPECT_EQ(generators.runs[0].generator, "openoffice");
  EXPECT_TRUE(messages.empty());
}

// When connect fails, the run returns NotConnected with its message and starts no generator. The
// window is still restored and the office check still runs once.
TEST_F(RunFrameTest, OpenOfficeWithoutAnOfficeSaysSoAndGivesTheButtonsBack) {
  connectAnswers = false;
  EXPECT_EQ(frame.openOfficeRun(), RunOutcome::NotConnected);
  EXPECT_EQ(messages, std::vector<std::string>{"Error! Not connected!"});
  EXPECT_TRUE(generators.runs.empty());
  EXPECT_TRUE(buttonsBack());
  EXPECT_EQ(officeChecks, 1);
  EXPECT_EQ(filesIn(folder.path()), 0u);
}

// The generator's exception reaches the caller only after the window is restored and the office is
// checked. No file is left behind, and a later run goes through.
TEST_F(RunFrameTest, AFailingRunRestoresTheWindowLeavesNoFileAndReachesTheCaller) {
  officeAnswers = true;
  generators.during = [](const protocol::RunInputs&) {
    throw std::runtime_error("Excel refused to save");
  };
  EXPECT_THROW(frame.microsoftOfficeRun(), std::runtime_error);
  EXPECT_TRUE(buttonsBack());
  EXPECT_EQ(officeChecks, 1);
  EXPECT_TRUE(window.control(openOffice).enabled);
  EXPECT_FALSE(frame.running());
  EXPECT_EQ(filesIn(folder.path()), 0u);
  // The window is usable again: the next run goes through.
  generators.during = nullptr;
  EXPECT_EQ(frame.microsoftOfficeRun(), RunOutcome::Written);
}

// Failed checks return Refused with one message per bad field. They make no office check and leave
// the window's text as it was.
TEST_F(RunFrameTest, FailedChecksStartNothingAndLeaveTheWindowAsItWas) {
  window.setText(minExcursionMinutes, "x");
  window.setText(coefB, "y");
  EXPECT_EQ(frame.microsoftOfficeRun(), RunOutcome::Refused);
  EXPECT_EQ(messages.size(), 2u);
  EXPECT_TRUE(generators.runs.empty());
  EXPECT_EQ(officeChecks, 0);
  EXPECT_EQ(window.control(coefB).text, "y");
}

TEST_F(RunFrameTest, ASingleSampleExportHasNoTimeRangeToPlot) {
  window.PuskFile(kSingleSampleExport);
  EXPECT_EQ(frame.microsoftOfficeRun(), RunOutcome::Refused);
  EXPECT_EQ(messages, std::vector<std::string>{"Пожалуйста, введите корректный диапазон времени."});
}

// Both run calls made inside the generator are refused, so only the outer run reaches a generator.
TEST_F(RunFrameTest, NoSecondRunStartsWhileOneIsUnderWay) {
  RunOutcome inner = RunOutcome::Written;
  generators.during = [&](const protocol::RunInputs&) {
    inner = frame.openOfficeRun();
    EXPECT_EQ(frame.microsoftOfficeRun(), RunOutcome::Refused);
  };
  EXPECT_EQ(frame.microsoftOfficeRun(), RunOutcome::Written);
  EXPECT_EQ(inner, RunOutcome::Refused);
  EXPECT_EQ(generators.runs.size(), 1u);
}

TEST_F(RunFrameTest, GaugesFollowTheGenerator) {
  generators.during = [&](const protocol::RunInputs& run) {
    EXPECT_EQ(window.control(stageGauge).position, 2);
    EXPECT_EQ(window.control(stageGauge).maximum, 8);
    run.gauges.setRowMaximum(40);
    run.gauges.setRow(7);
    EXPECT_EQ(window.control(stepGauge).position, 7);
    EXPECT_EQ(window.control(stepGauge).maximum, 40);
  };
  EXPECT_EQ(frame.microsoftOfficeRun(), RunOutcome::Written);
}

// The directory box shows the folder a run writes into with its trailing
// separator, for either generator, from the moment the generator starts.
TEST_F(RunFrameTest, TheDirectoryBoxTakesItsTrailingSeparatorBeforeTheRun) {
  // The box is set without a separator. The generator must see the trailing '/' both in the window
  // and in run.options, and it stays after the run.
  const std::string folderText = folder.path().string();
  for (const char* generator : {protocol::kExcelGenerator, protocol::kOpenOfficeGenerator}) {
    window.setText(outputDirectory, folderText);
    generators.during = [&](const protocol::RunInputs& run) {
      EXPECT_EQ(window.control(outputDirectory).text, folderText + "/") << generator;
      EXPECT_EQ(run.options.outputDirectory, folderText + "/") << generator;
    };
    EXPECT_EQ(frame.run(generator), RunOutcome::Written) << generator;
    EXPECT_EQ(window.control(outputDirectory).text, folderText + "/") << generator;
  }
  EXPECT_EQ(generators.runs.size(), 2u);
}

// The gauges stand in the buttons' place from the first moment of a run
// (before an office is even asked) and are both full, the buttons still
// away, once the files are written.
TEST_F(RunFrameTest, TheGaugesShowFromTheStartAndStandFullAtTheEnd) {
  // A gauge counts as full when it is visible, has a maximum above 0, and its position equals that
  // maximum.
  auto full = [&](MainControl gauge) {
    const auto& c = window.control(gauge);
    return c.visible && c.maximum > 0 && c.position == c.maximum;
  };
  bool shownAtConnect = false;
  // This frame's connect records whether the gauges were already shown and the OpenOffice button
  // hidden when the office was asked.
  RunFrame watched{window, generators.registry,
                   [&] {
                     shownAtConnect = window.control(stageGauge).visible &&
                                      window.control(stepGauge).visible &&
                                      !window.control(openOffice).visible;
                     return true;
                   },
                   [this](const std::string& m) { messages.push_back(m); }};
  bool fullAtTheEnd = false;
  // The pause runs after the files are written and before the buttons return. It checks that both
  // gauges are full and that the Microsoft Office button is still hidden.
  watched.setFinishedPause([&] {
    fullAtTheEnd = full(stageGauge) && full(stepGauge) && !window.control(microsoftOffice).visible;
  });
  EXPECT_EQ(watched.openOfficeRun(), RunOutcome::Written);
  EXPECT_TRUE(shownAtConnect);
  EXPECT_TRUE(fullAtTheEnd);
  EXPECT_TRUE(buttonsBack());

  // A failing run never reaches the pause, yet the buttons still return.
  generators.during = [](const protocol::RunInputs&) { throw std::runtime_error("failed"); };
  fullAtTheEnd = false;
  EXPECT_THROW(watched.openOfficeRun(), std::runtime_error);
  EXPECT_FALSE(fullAtTheEnd) << "a failed run shows no full gauges";
  EXPECT_TRUE(buttonsBack());
}

}  // namespace
}  // namespace korvald::launch
