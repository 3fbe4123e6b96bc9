// The output folder removed, or made read-only, while a run writes its
// sections, for either generator: the run fails naming the folder, neither the
// protocol nor its PDF copy nor a staging file is left in it, and the office
// stays for the next protocol.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "options/MainWindowModel.h"
#include "shell/launch/RunPreparation.h"
#include "shell/launch/StandardGenerators.h"
#include "support/GaugesWithAction.h"
#include "support/OfficePresence.h"
#include "support/ReadOnlyFolder.h"
#include "support/TempFolder.h"
#include "uOpenOffice/TOOCalc.h"

namespace korvald::launch {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The suite is parameterized on the generator name. One TOOCalc serves the whole suite: it is
// built in SetUpTestSuite and destroyed in TearDownTestSuite.
class OutputFolderGone : public ::testing::TestWithParam<const char*> {
 protected:
  static void SetUpTestSuite() {
    uoo::OfficeSettings settings = uoo::OfficeSettings::FromEnvironment();
    // The process id keeps this suite's office pipe apart from other test processes.
    settings.pipeName += "_gone_" + std::to_string(::getpid());
    // A busy machine may take long to start an office.
    settings.answerTimeout = 120s;
    // The TOOCalc is built even without an office, because the Excel case also needs it to
    // register the standard generators.
    calc_ = std::make_unique<uoo::TOOCalc>(settings);
  }
  static void TearDownTestSuite() { calc_.reset(); }

  static std::unique_ptr<uoo::TOOCalc> calc_;
};

std::unique_ptr<uoo::TOOCalc> OutputFolderGone::calc_;

TEST_P(OutputFolderGone, TheRunFailsNamingItAndKeepsNothing) {
  const std::string generatorName = GetParam();
  // Only the OpenOffice case needs a running office, so only it checks for one.
  const bool office = generatorName == protocol::kOpenOfficeGenerator;
  if (office) {
    KORVALD_SKIP_WITHOUT_OFFICE_AT(uoo::OfficeSettings::FromEnvironment().binary);
    calc_->Connect(true);
    ASSERT_TRUE(calc_->Connect()) << "no office answered";
  }
  protocol::GeneratorRegistry generators;
  addStandardGenerators(generators, *calc_);
  const protocol::Generator& generator = *generators.find(generatorName);

  korvald::testing::TempFolder parent;
  const fs::path folder = parent / "out";
  // The first round removes the folder at the Histogram stage; the second makes it read-only at
  // that stage.
  for (const bool removed : {true, false}) {
    SCOPED_TRACE(removed ? "removed" : "read-only");
    // When read-only folders are unsupported, the read-only round is skipped with its reason
    // printed rather than failing the test.
    if (!removed && !korvald::testing::ReadOnlyFolder::unsupportedReason().empty()) {
      std::cerr << "read-only case skipped: "
                << korvald::testing::ReadOnlyFolder::unsupportedReason() << "\n";
      continue;
    }
    // The folder is created again each round, because the removal round deletes it.
    fs::create_directories(folder);
    // The ReadOnlyFolder is created up front, but it is engaged only when the action runs mid-run.
    korvald::testing::ReadOnlyFolder readOnly(folder);
    options::MainWindowModel window;
    RunPreparation run(window);
    run.loadExport(fs::path(KORVALD_TEST_DATA) / "oo-protocol-export.txt");
    run.setOutputFolder(folder);
    run.setPdfCopy(true);
    korvald::testing::GaugesWithAction gauges(protocol::RunStage::Histogram, [&] {
      if (removed)
        fs::remove_all(folder);
      else
        ASSERT_TRUE(readOnly.engage());
    });
    try {
      // The run must throw, and its message must contain the folder's path.
      generator(run.runInputs(gauges, false));
      ADD_FAILURE() << "the run succeeded";
    } catch (const std::exception& error) {
      EXPECT_NE(std::string(error.what()).find(folder.string()), std::string::npos) << error.what();
    }
    // Permissions are restored before the checks, so the folder can be listed and removed.
    readOnly.release();
    if (removed) {
      EXPECT_FALSE(fs::exists(folder));
    } else {
      // In the read-only round the folder remains, and it must be empty: no protocol, PDF copy or
      // staging file.
      EXPECT_TRUE(fs::is_empty(folder));
      fs::remove_all(folder);
    }
  }
  // After both failed rounds, the shared office must still answer.
  if (office) {
    calc_->Connect(true);
    EXPECT_TRUE(calc_->Connect()) << "the office is gone after a failed run";
  }
}

INSTANTIATE_TEST_SUITE_P(BothGenerators, OutputFolderGone,
                         ::testing::Values(protocol::kExcelGenerator,
                                           protocol::kOpenOfficeGenerator));

}  // namespace
}  // namespace korvald::launch
