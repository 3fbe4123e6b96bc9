/*
 * Tests the worker-batch helpers in three parts. The first part is the one-line text format that
 * carries a worker's outcome back: batchOutcomeLine writes a line, and takeBatchOutcomeLine
 * consumes whole lines from a growing buffer. The second part is that options reach a worker only
 * through a settings template. The WorkerBatchOptions fixture edits a window model over a loaded
 * export. inWorker then rebuilds a fresh model the way a worker does and compares the two control
 * by control. The last part is the command line built for a worker batch.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "FakeGenerator.h"
#include "options/SettingsTemplate.h"
#include "shell/launch/OptionsDigest.h"
#include "shell/launch/RunPreparation.h"
#include "shell/launch/WorkerBatch.h"

namespace korvald::launch {
namespace {

using namespace testing;
using enum options::MainControl;

// The outcomes cover two written paths, a path with a tab, a backslash, a newline and a non-UTF-8
// byte, a reason holding the same kinds of characters, and an empty reason. Reading each one back
// unchanged shows the line format keeps them apart from its own separators.
TEST(WorkerBatchLines, EveryOutcomeReadsBackByteForByte) {
  const std::vector<BatchFileOutcome> outcomes = {
      {{"/out/5C00.xlsx", "/out/5C00.pdf"}, std::nullopt},
      {{"/out/tab\there\\back\nline \xff.xlsx"}, std::nullopt},
      {{}, "файл не прочитан (Cannot open file \"a\tb\\c\nd\": No such file or directory)"},
      {{}, ""},
  };
  std::string received;
  for (const auto& outcome : outcomes) received += batchOutcomeLine(outcome);
  // An unfinished line with no newline yet, as a pipe delivers it. Reading must leave it in the
  // buffer for the next read.
  received += "writ";  // the next line, still on its way
  for (const auto& outcome : outcomes) {
    // takeBatchOutcomeLine consumes from `received` in place, one complete line per call, in the
    // order the lines were written.
    const auto read = takeBatchOutcomeLine(received);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->written, outcome.written);
    // The fourth outcome's reason is an empty string, not nullopt, and it must come back as an
    // empty string.
    EXPECT_EQ(read->reason, outcome.reason);
  }
  // Only "writ" is left, with no newline, so the read gives nullopt rather than throwing.
  EXPECT_FALSE(takeBatchOutcomeLine(received).has_value());
  EXPECT_EQ(received, "writ");
}

// Every line ends in a newline, so each is complete but malformed: a bare tag, "failed" with two
// fields, an unknown tag, an unknown escape "\q", a backslash with nothing after it, and "written"
// with three fields. A bare "failed" is refused while an empty reason round-trips above, so an
// empty reason is not written as a bare tag.
TEST(WorkerBatchLines, ADamagedLineIsRefused) {
  for (std::string line : {"written\n", "failed\n", "failed\ta\tb\n", "done\tx\n",
                           "written\ta\\q\n", "written\ta\\\n", "written\ta\tb\tc\n"}) {
    // A complete but damaged line throws std::runtime_error instead of returning nullopt.
    // Streaming `line` names the case that failed.
    EXPECT_THROW(takeBatchOutcomeLine(line), std::runtime_error) << line;
  }
}

// The window's batch loads each export over the window's state; the workers
// load it over the defaults with the window's template applied. Both must
// give the runs the same options, whatever the user edited.
class WorkerBatchOptions : public ::testing::Test {
 protected:
  // Loads kExport first and then edits titles, minute fields, check boxes, coefficients and chart
  // options. The edits therefore sit over a loaded export, as they would in a user's window.
  WorkerBatchOptions() {
    window.setText(outputDirectory, folder.path().string() + "/");
    window.PuskFile(kExport);  // the window shows an export before the batch
    window.setText(titleLine1, "Склад №3");
    window.setText(titleLine2, "Камера 2");
    window.setText(minExcursionMinutes, "15");
    window.setText(minBinMinutes, "30");
    window.setText(sampleStep, "2");
    window.setChecked(compress, true);
    window.setChecked(pdfCopy, true);
    window.setChecked(valuesShare, true);
    window.setChecked(chartPie, true);
    window.setText(coefA, "1,5");  // kept by an export without coefficients
    window.setText(coefB, "-0,25");
    window.setText(activationEnergy, "80");
    window.chartOptions().axisMax = 25.5;
    window.chartOptions().axisMin = -12;
    window.chartOptions().marker = 3;
    // gridLines is held as text, so the comparison later is against the string "true".
    window.chartOptions().gridLines = "true";
  }

  // What a worker's window holds for `file`.
  options::MainWindowModel inWorker(const std::filesystem::path& file) const {
    // A default model stands for the worker's window. It starts from defaults, not from the
    // window's state.
    options::MainWindowModel worker;
    RunPreparation run(worker);
    // The output folder is set to the current directory while the template is applied. It is
    // replaced by the window's directory text before the export is loaded.
    run.setOutputFolder(std::filesystem::current_path());
    // The template is handed over as a file name with the lines templateLines produces from the
    // window. EXPECT_TRUE records a failure but still lets the comparison run.
    EXPECT_TRUE(run.applyTemplate({"options.ini", options::templateLines(window)}));
    run.setOutputFolder(window.control(outputDirectory).text);
    run.loadExport(file);
    return worker;
  }

  TempFolder folder;
  options::MainWindowModel window;
};

TEST_F(WorkerBatchOptions, AWorkerRunsEachExportWithTheWindowsOptions) {
  // The comparison below only holds for options that survive a template round trip, so the test
  // stops here if they do not.
  ASSERT_TRUE(optionsTravelByTemplate(window));
  // The bare export has no coefficients: the edited ones hold for it.
  for (const auto& file : {kSingleSampleExport, kExport}) {
    const options::MainWindowModel worker = inWorker(file);
    // The window reloads the same file, so both sides have loaded it over their own state before
    // they are compared.
    window.PuskFile(file);
    // Walks every MainControl from 0 to kMainControlCount - 1 and compares both its text and its
    // checked state.
    for (std::size_t k = 0; k < options::kMainControlCount; ++k) {
      const auto id = static_cast<options::MainControl>(k);
      EXPECT_EQ(worker.control(id).text, window.control(id).text)
          << file << " " << options::controlName(id);
      EXPECT_EQ(worker.control(id).checked, window.control(id).checked)
          << file << " " << options::controlName(id);
    }
    EXPECT_EQ(optionsTemplateText(worker), optionsTemplateText(window)) << file;
    EXPECT_EQ(worker.chartOptions().axisMax, 25.5);
    EXPECT_EQ(worker.chartOptions().gridLines, "true");
    // kExport brings its own coefA of "1,01". kSingleSampleExport brings none, so the "1,5" typed
    // in the constructor survives.
    EXPECT_EQ(worker.control(coefA).text, file == kExport ? "1,01" : "1,5");
  }
}

// Each case starts from a model that still travels by template, applies one change, and expects
// optionsTravelByTemplate to turn false.
TEST_F(WorkerBatchOptions, OptionsATemplateWouldChangeStayWithTheWindow) {
  const std::vector<std::pair<std::string, std::function<void(options::MainWindowModel&)>>> cases =
      {
          {"a title past the template line's width",
           [](auto& w) { w.setText(titleLine1, std::string(70, 'x')); }},
          {"an axis end its text does not give back",
           [](auto& w) { w.chartOptions().axisMax = 0.1 + 0.2; }},
      };
  for (const auto& [what, change] : cases) {
    options::MainWindowModel changed;
    changed.PuskFile(kExport);
    EXPECT_TRUE(optionsTravelByTemplate(changed)) << what;
    change(changed);
    EXPECT_FALSE(optionsTravelByTemplate(changed)) << what;
  }
}

TEST(WorkerBatchArguments, FilesAreNeverTakenForOptions) {
  // Jobs 3 becomes the string "3". Generator, template, output folder and jobs come before
  // "--window-batch" and "--". The files come after "--", so a file named "--pdf" is not parsed as
  // an option.
  const auto arguments =
      workerBatchArguments({"/in/a.txt", "--pdf"}, "excel", "/tmp/k/options.ini", "/out/", 3);
  EXPECT_EQ(arguments,
            (std::vector<std::string>{"report", "--generator", "excel", "--template",
                                      "/tmp/k/options.ini", "--out", "/out/", "--jobs", "3",
                                      "--window-batch", "--", "/in/a.txt", "--pdf"}));
}

}  // namespace
}  // namespace korvald::launch
